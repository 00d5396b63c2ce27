#pragma once

#include "platform/scene/Transform.h"

namespace Velmor {

class Image;
class Label;
struct TrustLevelDependency;

/// Another neighbour's portrait, with the trust level that they must reach first. It is grey until they have.
class CharacterMenuQuestDependency final : public Component {
public:
    static void Describe(Type<CharacterMenuQuestDependency>& type);

    void SetActive(bool active) { Owner()->SetActive(active); }
    void Setup(const TrustLevelDependency& dependency);

private:
    void OnDestroy() override;

    Handle<Label> m_levelDependencyLevel;
    Handle<Image> m_levelDependencyPortrait;
};

} // namespace Velmor
