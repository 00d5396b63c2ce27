#pragma once

#include "client/ui/windows/Window.h"
#include "engine/state/trust/UnlockedTrustCharacter.h"
#include "platform/render/Texture.h"

namespace Velmor {

class Button;
class Camera;
class CharacterMenuQuestDependency;
class CharacterModelController;
class Image;
class Label;
class TextureImage;

/// One story of a neighbour: the level that it leads to, what other neighbours it waits for, and a button to begin it,
/// play it again, or none while it is out of reach.
class CharacterMenuQuestDisplay final : public Component {
public:
    using NewStoryChainDelegate = Event<Ptr<const TrustCharacterData>>;

    static void Describe(Type<CharacterMenuQuestDisplay>& type);

    void Setup(Ref<UnlockedTrustCharacter> trustCharacter, int questLevel);
    void StoryChainButtonPressed();
    void StartStoryChain();
    void ReplayStoryChain() const;

    const Handle<Button>& StoryChainButton() const { return m_storyChainButton; }

    /// The shop starts the story that the player asked for.
    static inline PerRun<NewStoryChainDelegate> OnNewStoryChain;

private:
    Handle<CharacterMenuQuestDependency> m_dependencyTemplate;
    Handle<SceneObject> m_lockedQuestOverlay;
    Handle<Transform> m_dependencyParentTransform;
    Handle<SceneObject> m_dependancyHeader;
    Handle<Label> m_questName;
    Handle<Label> m_buttonText;
    Handle<Button> m_storyChainButton;
    Handle<Label> m_questLevelText;
    Handle<Image> m_questLevelShield;
    AssetReference m_levelShield;
    AssetReference m_nextLevelShield;
    int m_questLevel = 0;
    Ref<UnlockedTrustCharacter> m_trustCharacter;
    const TrustLevelRequirement* m_requirement = nullptr;
    std::vector<Handle<CharacterMenuQuestDependency>> m_instantiatedDependencies;
};

/// A neighbour the player has met: their trust, their story so far and what comes next, with the character itself
/// filmed beside it.
class CharacterMenu final : public Window {
public:
    static void Describe(Type<CharacterMenu>& type);

    void Setup(Ptr<const TrustCharacterData> trustCharacterData);
    void SetupSample() override;

    const Handle<CharacterModelController>& Model() const { return m_characterModelController; }
    Ptr<const TrustCharacterData> Character() const { return m_trustCharacterData; }

private:
    void OnHide() override;
    void OnDestroy() override;

    void ShowTrust();
    void ShowStoryChains();
    void ShowModel();
    void ModelCreated(Handle<SceneObject> created, Ptr<const TrustCharacterData> character);
    void ReleaseModel();

    Handle<Label> m_bioText;
    Handle<Label> m_currentLevelText;
    Handle<Label> m_currentLevelText2;
    Handle<Label> m_nextLevelText;
    Handle<Image> m_experienceFill;
    Handle<Label> m_progressText;
    Handle<Transform> m_characterHolder;
    Handle<Camera> m_characterCamera;
    Handle<Transform> m_characterLookAt;
    Handle<TextureImage> m_characterRawImage;
    Handle<CharacterMenuQuestDisplay> m_storyChainDisplayTemplate;
    Handle<Transform> m_storyChainDisplayParent;
    std::vector<Handle<CharacterMenuQuestDisplay>> m_instantiatedStoryChainDisplays;
    Ref<UnlockedTrustCharacter> m_trustCharacter;
    Ptr<const TrustCharacterData> m_trustCharacterData;
    TextureRef m_characterRenderTexture;
    Handle<CharacterModelController> m_characterModelController;
};

} // namespace Velmor
