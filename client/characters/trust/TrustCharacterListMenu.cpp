/*
 * Lists the characters as cards, met and unmet alike, and opens the character window from a click.
 * OnShow hands over the full set, the sort option ranks it, and each card looks up its own saved
 * entry to choose between the open and the locked face. Once the cards are built, a target set
 * beforehand gets a prompt on its button.
 */
#include "client/characters/trust/TrustCharacterListMenu.h"

#include "client/characters/trust/CharacterMenu.h"
#include "client/characters/trust/TrustCharacterListButton.h"
#include "client/designdata/trust/TrustCharacterDataScriptable.h"
#include "client/frame/assets/ContentLoader.h"
#include "client/ui/prompts/PromptManager.h"
#include "client/ui/text/GeneralLocalizations.h"
#include "client/ui/text/LocalizationExtensions.h"
#include "client/ui/windows/WindowManager.h"
#include "engine/logic/trust/StoryChainLogic.h"
#include "engine/save/SaveSections.h"
#include "platform/assets/Authoring.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"

namespace Velmor {
namespace {

/// Locked characters sort behind every unlocked one, as long as the Ids stay below it.
constexpr int LockedSortOffset = 50;
constexpr float TargetPromptSeconds = 3;

} // namespace

void TrustCharacterCard::Describe(Type<TrustCharacterCard>& type) {
    type.Base<MenuItemDisplay<>>()
        .Field("m_characterPortrait", &TrustCharacterCard::m_characterPortrait)
        .Field("m_characterName", &TrustCharacterCard::m_characterName)
        .Field("m_token", &TrustCharacterCard::m_token)
        .Field("m_levelIndicator", &TrustCharacterCard::m_levelIndicator)
        .Field("m_lockedCharacterOverlay", &TrustCharacterCard::m_lockedCharacterOverlay)
        .Field("m_trustMenuButton", &TrustCharacterCard::m_trustMenuButton)
        .Field("m_notifImg", &TrustCharacterCard::m_notifImg);
}

// A card may be asked for its name before it has an item.
std::string TrustCharacterCard::ObjectNameSuffix() const {
    return m_item ? m_item->ToString() : "";
}

void TrustCharacterCard::SetItemInternal(const Ptr<const TrustCharacterData>& item) {
    m_targetCharacter = item;
    const UnlockedTrustCharacters& characters = TrustCharacterSaveData::Instance().unlockedTrustCharacters;
    // Null for a character not yet met. Unlocked reads this field, so it must be set before the
    // tests below.
    m_characterSave = UnlockedTrustCharacter::Find(characters, item->Id);
    const Ptr<const TrustCharacterDataScriptable> asset = TrustCharacterDataScriptable::Of(item);
    ContentLoader::SetSprite(asset->m_portraitRef, m_characterPortrait);
    ContentLoader::SetSprite(asset->m_tokenRef, m_token);
    m_lockedCharacterOverlay->SetActive(!Unlocked());
    m_trustMenuButton->SetInteractable(Unlocked());
    if (Unlocked()) {
        m_characterName->SetText(LocalizationExtensions::GetLocalizedName(*item));
        m_levelIndicator->SetText(std::to_string(m_characterSave->trustLevel));
        // The first test clears the dot from every card while a story is under way; the second
        // asks about this character alone.
        m_notifImg->SetActive(TrustCharacterListButton::AnyStoryChainCanStart() &&
                              CustomerLogic::CanStartStoryChain(*m_characterSave, characters));
    } else {
        m_characterName->SetText("???");
        m_levelIndicator->SetText(GeneralLocalizations::Locked());
        m_notifImg->SetActive(false);
    }
}

// Gives back the two sprites that SetItemInternal asked for.
void TrustCharacterCard::OnDestroy() {
    ContentLoader::ReleaseSprite(m_characterPortrait);
    ContentLoader::ReleaseSprite(m_token);
}

void TrustCharacterListMenu::Describe(Type<TrustCharacterListMenu>& type) {
    type.Base<OrganizedMenu<>>();
}

void TrustCharacterListMenu::OnShow() {
    Setup(TrustCharacterData::instances.Values());
    OrganizedMenu::OnShow();
}

bool TrustCharacterListMenu::IsUnlocked(const TrustCharacterData& character) const {
    return UnlockedTrustCharacter::Find(m_unlockedTrustCharacters, character.Id) != nullptr;
}

int TrustCharacterListMenu::IDSortParameter(const Ptr<const TrustCharacterData>& characterData) const {
    // Larger values come first: met Id 3 gives -3, while unmet Ids 2 and 4 give -52 and -54, so
    // the order is 3, 2, 4. A met Id of 60 would give -60 and fall behind them.
    return IsUnlocked(*characterData) ? -characterData->Id : -(characterData->Id + LockedSortOffset);
}

std::string TrustCharacterListMenu::AlphabeticSortParameter(const Ptr<const TrustCharacterData>& characterData) const {
    // The leading digit outweighs the name: a met Z gives 1Z and an unmet A gives 2A, so Z comes
    // first in ascending order.
    return (IsUnlocked(*characterData) ? "1" : "2") + characterData->Name;
}

void TrustCharacterListMenu::SetupSortOptions() {
    // IsUnlocked reads this list and not the save, so it must be filled before the sorting; on a
    // fresh menu all characters would otherwise rank as locked.
    m_unlockedTrustCharacters = TrustCharacterSaveData::Instance().unlockedTrustCharacters;
    m_defaultSortOption.m_intParamFunc = [this](const Ptr<const TrustCharacterData>& character) {
        return IDSortParameter(character);
    };
}

void TrustCharacterListMenu::AfterDisplaysUpdated() {
    if (!m_targetCharacter) {
        return;
    }
    // Taken before the search, so later updates of the list do not prompt again, even if no card
    // was found.
    const Ptr<const TrustCharacterData> target = std::exchange(m_targetCharacter, nullptr);
    // Only a card in view counts; one that is switched off could still hold the same item.
    const Handle<Display> card = FirstOrDefault(m_currentDisplayInstances, [&](const Handle<Display>& display) {
        return display->Owner()->IsActiveInHierarchy() && display->Item() == target;
    });
    if (card) {
        PromptManager::AddPrompt(Cast<TrustCharacterCard>(card)->MenuButton(),
                                 {.parentTransform = card->GetTransform(), .lifeTime = TargetPromptSeconds});
    }
}

// Takes the character from the card at the click, so the window does not depend on the card
// afterwards.
void TrustCharacterListMenu::DisplayClicked(Display& display, const Display::ClickArguments&) {
    WindowManager::Show<CharacterMenu>([character = display.Item()](CharacterMenu& menu) { menu.Setup(character); });
}

} // namespace Velmor
