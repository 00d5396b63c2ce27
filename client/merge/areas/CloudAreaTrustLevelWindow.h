#pragma once

#include "client/ui/windows/Window.h"

namespace Velmor {

class CharacterMenuQuestDependency;
class Image;
class TextLocalizer;
class TrustCharacterData;
class UnlockedTrustCharacter;

/// Shows how far a neighbour's trust is from the level that a cloud needs, and whose trust must come first.
class CloudAreaTrustLevelWindow final : public Window {
public:
    static void Describe(Type<CloudAreaTrustLevelWindow>& type);

    /// The player must have met the character.
    void SetUp(Ptr<const TrustCharacterData> trustCharacterData, int requiredLevel);
    void SetupSample() override;

private:
    void ShowTrust(int requiredLevel);
    void ShowDependencies(int requiredLevel);

    Handle<TextLocalizer> m_descriptionText;
    Handle<Label> m_currentLevelText;
    Handle<Label> m_nextLevelText;
    Handle<Image> m_experienceFill;
    Handle<Label> m_progressText;
    Handle<CharacterMenuQuestDependency> m_dependencyTemplate;
    Handle<Transform> m_dependencyParent;
    Handle<SceneObject> m_dependancyHeader;

    Ref<UnlockedTrustCharacter> m_trustCharacter;
    std::vector<Handle<CharacterMenuQuestDependency>> m_instantiatedDependencies;
    Ptr<const TrustCharacterData> m_trustCharacterData;
};

} // namespace Velmor
