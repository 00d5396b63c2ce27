#pragma once

#include "client/frame/scenes/SceneLoader.h"

namespace Velmor {

/// A button of the HUD that takes the player to another scene: from the board to the shop, and back.
class TravelButton final : public Component {
public:
    static void Describe(Type<TravelButton>& type);

    void Travel();

private:
    SceneReference m_scene;
};

} // namespace Velmor
