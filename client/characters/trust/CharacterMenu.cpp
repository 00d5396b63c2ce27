/*
 * Fills the window of one character and the story rows inside it. Setup finds the saved trust
 * entry, writes the labels, lays out one row for each level reached and asks for the model, which
 * a camera draws into a texture. A row compares its own level with the character's trust level to
 * offer replay, play or nothing; starting raises an event, while replaying queues cutscenes. Rows
 * and dependency entries are cloned once and then reused. The model arrives later than the rest,
 * so it is checked against the window's current state before it is kept.
 */
#include "client/characters/trust/CharacterMenu.h"

#include "client/characters/CharacterMenuQuestDependency.h"
#include "client/characters/cutscenes/CutsceneManager.h"
#include "client/characters/models/CharacterModelController.h"
#include "client/designdata/trust/TrustCharacterDataScriptable.h"
#include "client/frame/assets/ContentLoader.h"
#include "client/ui/text/GeneralLocalizations.h"
#include "client/ui/text/Localization.h"
#include "client/ui/text/LocalizationExtensions.h"
#include "client/ui/windows/WindowManager.h"
#include "engine/logic/trust/StoryChainLogic.h"
#include "engine/save/SaveSections.h"
#include "platform/animation/Animator.h"
#include "platform/assets/Assets.h"
#include "platform/assets/Authoring.h"
#include "platform/assets/Instantiate.h"
#include "platform/scene/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "platform/world/Camera.h"

namespace Velmor {
namespace {

// ShowModel works out the height from this width and the shape of the image, so that the character
// is not stretched.
constexpr int RenderTextureWidth = 256;

const UnlockedTrustCharacters& Unlocked() {
    return TrustCharacterSaveData::Instance().unlockedTrustCharacters;
}

// The action holds its own copy of the reference, because it can run after the caller's one has
// gone.
void QueueCutscene(const AssetReference& cutscene) {
    WindowManager::QueueAction([cutscene] { CutsceneManager::PlayCutscene(cutscene); }, "CutsceneManager",
                               QueueInfo::GetPriority<CutsceneManager>(0), false);
}

} // namespace

void CharacterMenuQuestDisplay::Describe(Type<CharacterMenuQuestDisplay>& type) {
    using Row = CharacterMenuQuestDisplay;
    type.Base<Component>()
        .Field("m_dependencyTemplate", &Row::m_dependencyTemplate)
        .Field("m_lockedQuestOverlay", &Row::m_lockedQuestOverlay)
        .Field("m_dependencyParentTransform", &Row::m_dependencyParentTransform)
        .Field("m_dependancyHeader", &Row::m_dependancyHeader)
        .Field("m_questName", &Row::m_questName)
        .Field("m_buttonText", &Row::m_buttonText)
        .Field("m_storyChainButton", &Row::m_storyChainButton)
        .Field("m_questLevelText", &Row::m_questLevelText)
        .Field("m_questLevelShield", &Row::m_questLevelShield)
        .Field("m_levelShield", &Row::m_levelShield)
        .Field("m_nextLevelShield", &Row::m_nextLevelShield)
        .Operation("StoryChainButtonPressed", &Row::StoryChainButtonPressed);
}

// Runs again on a reused row whenever the menu is set up, so what it shows must follow from the
// arguments and not from the row's last use.
void CharacterMenuQuestDisplay::Setup(Ref<UnlockedTrustCharacter> trustCharacter, int questLevel) {
    m_trustCharacter = std::move(trustCharacter);
    m_questLevel = questLevel;
    const UnlockedTrustCharacter& character = *m_trustCharacter;
    // A pointer into the character's data, not a copy: that data must outlive the row's use of it.
    m_requirement = &character.trustCharacter->GetLevelRequirement(questLevel);
    // A story is labelled with the level it leads to: the row of level 3 shows 4.
    m_questLevelText->SetText(std::to_string(questLevel + 1));
    // With a trust level of 3, a row of level 4 is locked, one of level 2 can be replayed, and the
    // row of level 3 is the current story.
    if (character.trustLevel < questLevel) {
        m_buttonText->SetText(GeneralLocalizations::Locked());
        m_storyChainButton->SetInteractable(false);
        m_lockedQuestOverlay->SetActive(true);
        m_questLevelShield->SetEnabled(false);
    } else if (questLevel < character.trustLevel) {
        m_buttonText->SetText(GeneralLocalizations::Replay());
        m_storyChainButton->SetInteractable(true);
        m_lockedQuestOverlay->SetActive(false);
        ContentLoader::SetSprite(m_levelShield, m_questLevelShield);
    } else {
        // Label and click are decided apart: a story already in progress still reads Play, yet the
        // button answers only when a new start is possible.
        const bool canStart = CustomerLogic::CanStartStoryChain(character, Unlocked());
        const bool showPlay = canStart || character.storyChainInProgress;
        m_buttonText->SetText(showPlay ? GeneralLocalizations::Play() : GeneralLocalizations::Locked());
        m_storyChainButton->SetInteractable(canStart);
        ContentLoader::SetSprite(m_nextLevelShield, m_questLevelShield);
    }
    // Only the shop begins a story; where it does not listen, there is no button to begin one.
    m_storyChainButton->Owner()->SetActive(questLevel != character.trustLevel || OnNewStoryChain->HasHandlers());
    // Entries are reused by position. If three exist and one dependency is left, entry 0 is set up
    // again and entries 1 and 2 are switched off below.
    const std::vector<TrustLevelDependency>& dependencies = m_requirement->levelDependencies;
    for (size_t i = 0; i < dependencies.size(); ++i) {
        // The list grows by one exactly when the index reaches its end, so the accesses below stay
        // in range.
        if (i == m_instantiatedDependencies.size()) {
            m_instantiatedDependencies.push_back(Clone(m_dependencyTemplate, m_dependencyParentTransform));
        }
        m_instantiatedDependencies[i]->SetActive(true);
        m_instantiatedDependencies[i]->Setup(dependencies[i]);
    }
    for (size_t i = dependencies.size(); i < m_instantiatedDependencies.size(); ++i) {
        m_instantiatedDependencies[i]->SetActive(false);
    }
    m_dependancyHeader->SetActive(!dependencies.empty());
}

// Compares the levels again at the click, since the trust entry is shared and may have changed
// after Setup. A row above the trust level does nothing.
void CharacterMenuQuestDisplay::StoryChainButtonPressed() {
    if (m_questLevel == m_trustCharacter->trustLevel) {
        StartStoryChain();
    } else if (m_questLevel < m_trustCharacter->trustLevel) {
        ReplayStoryChain();
    }
}

// Only announces the character; the listeners do the starting. The button is then disabled, so a
// second click cannot raise the event again before Setup decides anew.
void CharacterMenuQuestDisplay::StartStoryChain() {
    OnNewStoryChain->Raise(m_trustCharacter->trustCharacter);
    m_storyChainButton->SetInteractable(false);
}

void CharacterMenuQuestDisplay::ReplayStoryChain() const {
    const Ptr<const TrustCharacterDataScriptable> asset =
        TrustCharacterDataScriptable::Of(m_trustCharacter->trustCharacter);
    // Levels count from one, so with four requirements levels 1 to 4 pass, while 0 and 5 are
    // turned away before the lookup.
    if (!asset || m_questLevel < 1 || m_questLevel > CountOf(asset->m_levelRequirements)) {
        return;
    }
    const StoryChainScriptable& chain =
        TrustCharacterDataScriptable::GetLevelRequirementScriptable(m_trustCharacter->trustCharacter, m_questLevel)
            .m_storyChain;
    // Either cutscene may be absent. The opening one is queued before the closing one.
    if (chain.m_startCutscene.IsValid()) {
        QueueCutscene(chain.m_startCutscene);
    }
    if (chain.m_endCutscene.IsValid()) {
        QueueCutscene(chain.m_endCutscene);
    }
}

void CharacterMenu::Describe(Type<CharacterMenu>& type) {
    type.Base<Window>()
        .Field("m_bioText", &CharacterMenu::m_bioText)
        .Field("m_currentLevelText", &CharacterMenu::m_currentLevelText)
        .Field("m_currentLevelText2", &CharacterMenu::m_currentLevelText2)
        .Field("m_nextLevelText", &CharacterMenu::m_nextLevelText)
        .Field("m_experienceFill", &CharacterMenu::m_experienceFill)
        .Field("m_progressText", &CharacterMenu::m_progressText)
        .Field("m_characterHolder", &CharacterMenu::m_characterHolder)
        .Field("m_characterCamera", &CharacterMenu::m_characterCamera)
        .Field("m_characterLookAt", &CharacterMenu::m_characterLookAt)
        .Field("m_characterRawImage", &CharacterMenu::m_characterRawImage)
        .Field("m_storyChainDisplayTemplate", &CharacterMenu::m_storyChainDisplayTemplate)
        .Field("m_storyChainDisplayParent", &CharacterMenu::m_storyChainDisplayParent);
}

void CharacterMenu::Setup(Ptr<const TrustCharacterData> trustCharacterData) {
    m_trustCharacterData = trustCharacterData;
    m_trustCharacter = UnlockedTrustCharacter::Find(Unlocked(), trustCharacterData->Id);
    if (!m_trustCharacter) {
        // Only met characters open here; one that is not in the save shows as just met.
        m_trustCharacter = MakeRef<UnlockedTrustCharacter>(trustCharacterData);
    }
    m_headline->SetText(LocalizationExtensions::GetLocalizedName(*trustCharacterData));
    ShowTrust();
    m_bioText->SetText(Localization::GetString("TrustCharacters", trustCharacterData->Name + "_bio"));
    ShowStoryChains();
    ShowModel();
}

// Uses the first character of the data, so there must be at least one. If it has not been met, an
// entry with level 3 and progress 40 goes into the save section itself, where Setup then finds it.
void CharacterMenu::SetupSample() {
    const Ptr<const TrustCharacterData> character = TrustCharacterData::instances.Values().front();
    if (!UnlockedTrustCharacter::Find(Unlocked(), character->Id)) {
        const auto met = MakeRef<UnlockedTrustCharacter>(character);
        met->trustLevel = 3;
        met->trustProgress = 40;
        TrustCharacterSaveData::Instance().unlockedTrustCharacters.push_back(met);
    }
    Setup(character);
}

void CharacterMenu::ShowTrust() {
    const UnlockedTrustCharacter& character = *m_trustCharacter;
    m_currentLevelText->SetText(std::to_string(character.trustLevel));
    m_currentLevelText2->SetText(std::to_string(character.trustLevel));
    if (character.IsMaxLevel()) {
        // The top level asks for nothing more: the bar stays full.
        m_nextLevelText->SetText(GeneralLocalizations::Max());
        // Returning here also keeps the code below from asking for the requirement of a next level
        // at the top one.
        m_experienceFill->SetFillAmount(1);
        m_progressText->SetText(GeneralLocalizations::Max());
        return;
    }
    const int required = character.CurrentLevelRequirement().requiredExperience;
    m_nextLevelText->SetText(std::to_string(character.trustLevel + 1));
    // Progress 40 of 160 fills a quarter of the bar, and 200 of 160 is capped at full. A
    // requirement of zero counts as full, which avoids dividing by it.
    m_experienceFill->SetFillAmount(
        required > 0 ? std::min(1.0f, static_cast<float>(character.trustProgress) / static_cast<float>(required)) : 1);
    // The text is not capped as the bar is: 200 of 160 reads 200/160.
    m_progressText->SetText(Format("{0}/{1}", character.trustProgress, required));
}

// Shows the levels from 1 up to the trust level, but none beyond the last that leads further. With
// a MaxLevel of 5, trust 3 gives two replays and the current story, and trust 5 gives four
// replays.
void CharacterMenu::ShowStoryChains() {
    const int rows = std::min(m_trustCharacter->trustLevel, m_trustCharacterData->MaxLevel() - 1);
    for (int level = 1; level <= rows; ++level) {
        const size_t row = static_cast<size_t>(level - 1);
        if (row == m_instantiatedStoryChainDisplays.size()) {
            m_instantiatedStoryChainDisplays.push_back(Clone(m_storyChainDisplayTemplate, m_storyChainDisplayParent));
        }
        m_instantiatedStoryChainDisplays[row]->Owner()->SetActive(true);
        m_instantiatedStoryChainDisplays[row]->Setup(m_trustCharacter, level);
    }
    // The clamp matters: a negative count turned into size_t would become huge, and the leftover
    // rows would stay visible.
    for (size_t row = static_cast<size_t>(std::max(rows, 0)); row < m_instantiatedStoryChainDisplays.size(); ++row) {
        m_instantiatedStoryChainDisplays[row]->Owner()->SetActive(false);
    }
}

// The texture is made once per showing, because OnHide drops it. The model is replaced at each
// call.
void CharacterMenu::ShowModel() {
    if (!m_characterRenderTexture) {
        const Vector2 size = m_characterRawImage->GetRect()->Size();
        // An image of 300 by 450 gives a height of 384. An image without width, or a very flat
        // one, gets a height of 1, so that the texture is never empty.
        const int height = size.x > 0 ? static_cast<int>(std::floor(size.y * RenderTextureWidth / size.x)) : 1;
        m_characterRenderTexture = Texture::RenderTarget({RenderTextureWidth, std::max(1, height)});
        m_characterCamera->SetTargetTexture(m_characterRenderTexture);
        m_characterCamera->SetEnabled(true);
        m_characterRawImage->SetTexture(m_characterRenderTexture);
        m_characterRawImage->SetEnabled(true);
    }
    // Comes before the new request: ModelCreated turns a model away while one is held, and a
    // character without a model must not keep the previous one on view.
    ReleaseModel();
    const Ptr<const TrustCharacterDataScriptable> asset = TrustCharacterDataScriptable::Of(m_trustCharacterData);
    if (!asset->m_modelRef.IsValid()) {
        return;
    }
    // The callback holds a handle instead of a bare pointer, as the window may be destroyed while
    // the model loads. It also remembers which character was asked for.
    Assets::InstantiateAsync(asset->m_modelRef, m_characterHolder)
        .Then([self = Handle(this), character = m_trustCharacterData](const Task<Handle<SceneObject>>& created) {
            if (created.IsFaulted()) {
                Log::Error(Format("CharacterMenu | The model cannot be made: {0}", MessageOf(created.Error())));
            }
            const Handle<SceneObject> model = created.IsSucceeded() ? created.Result() : nullptr;
            // With the window gone nobody else would release the new instance.
            if (!self) {
                Assets::ReleaseInstance(model);
                return;
            }
            self->ModelCreated(model, character);
        });
}

// Takes over the new instance: it is either kept through its controller or released here.
void CharacterMenu::ModelCreated(Handle<SceneObject> created, Ptr<const TrustCharacterData> character) {
    if (!created) {
        return;
    }
    const Handle<CharacterMenu> current = WindowManager::GetExistingWindow<CharacterMenu>(true);
    // Rejects a model that comes too late: the window is no longer the current one, another
    // character was set up meanwhile, or a model is already in place. If Setup ran for A and then
    // B, A's model ends here.
    if (current.Get() != this || character != m_trustCharacterData || m_characterModelController) {
        Assets::ReleaseInstance(created);
        return;
    }
    m_characterModelController = created->Find<CharacterModelController>();
    // ReleaseModel reaches the instance through the controller, so one without a controller could
    // not be released later.
    if (!m_characterModelController) {
        Assets::ReleaseInstance(created);
        return;
    }
    if (const Handle<Animator>& animator = m_characterModelController->m_animator) {
        animator->SetController(m_characterModelController->m_cutsceneAnimatorController);
    }
    m_characterModelController->SetNeckLookAt(m_characterLookAt);
}

// Camera and image let go of the texture before it is dropped. ShowModel takes the empty texture
// as the sign to build and connect a new one, so the next showing needs Setup again.
void CharacterMenu::OnHide() {
    m_characterCamera->SetEnabled(false);
    m_characterCamera->SetTargetTexture(nullptr);
    m_characterRawImage->SetEnabled(false);
    m_characterRawImage->SetTexture(nullptr);
    m_characterRenderTexture.reset();
    ReleaseModel();
}

void CharacterMenu::OnDestroy() {
    ReleaseModel();
}

// Clearing the handle makes repeated calls harmless, as when OnHide is followed by OnDestroy.
void CharacterMenu::ReleaseModel() {
    if (m_characterModelController) {
        Assets::ReleaseInstance(m_characterModelController->Owner());
        m_characterModelController = nullptr;
    }
}

} // namespace Velmor
