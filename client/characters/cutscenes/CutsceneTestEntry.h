#pragma once

#include "platform/scene/Component.h"

namespace Velmor {

/// Two buttons of a test build that play the cutscene player's test script and its customised scene, so that both
/// can be reached by hand. It is hidden in any other build, and while a cutscene plays.
class CutsceneTestEntry final : public Component {
public:
    static void Describe(Type<CutsceneTestEntry>& type);

    void PlayTestCutscene();
    void PlayTestCustomizedCutscene();

private:
    void OnStart() override;
    void Update() override;

    Handle<SceneObject> m_buttons;
};

} // namespace Velmor
