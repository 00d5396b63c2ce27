/*
 * Lists the alliances that the server returns as cards, and lets the player join one or open their
 * own to others. A search removes the old cards, blocks input, sends the request and builds new
 * cards from the answer; a click on a card leads to OnConfirmJoinClicked. The flag
 * m_isFirstTimeJoin steers the flow: it allows the suggestion request, turns a click on the
 * player's own card into opening it, and makes OnHide load a scene. Server callbacks lift the
 * input block first and then test their handle to the window, which may be gone by then.
 */
#include "client/community/alliance/SearchAlliancePopup.h"

#include "client/community/alliance/AllianceMenu.h"
#include "client/community/alliance/AlliancePopups.h"
#include "client/frame/input/EventSystemController.h"
#include "client/frame/scenes/SceneLoadButton.h"
#include "client/server/wrappers/AllianceValidation.h"
#include "client/ui/text/CatalogueText.h"
#include "client/ui/text/TooltipLocalizations.h"
#include "client/ui/tooltips/TooltipManager.h"
#include "engine/data/city/InvestmentLevels.h"
#include "engine/save/AllianceSaveData.h"
#include "engine/state/city/Alliance.h"
#include "platform/assets/Authoring.h"
#include "platform/assets/Instantiate.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/InputField.h"

namespace Velmor {
namespace {

constexpr float RequestBlockSeconds = 5;
constexpr float RefusedNameSeconds = 2;

const CatalogueText<> SearchLabel{"City", "button_search"};
const CatalogueText<> RefreshLabel{"City", "button_refresh"};

/// In characters, not bytes.
int LengthOf(const std::string& text) {
    // UTF-8 continuation bytes have 10 as their top two bits and are not counted: "é", stored as
    // C3 A9, counts as 1.
    return static_cast<int>(std::ranges::count_if(text, [](char each) { return (each & 0xC0) != 0x80; }));
}

// Looks the alliance up on every call, so a server callback works on the one that the save holds
// when the answer arrives. The save must already hold one.
Alliance& CurrentAlliance() {
    return *AllianceSaveData::Instance().alliance;
}

} // namespace

void JoinAllianceDisplay::Describe(Type<JoinAllianceDisplay>& type) {
    type.Base<MenuItemDisplay<>>()
        .Field("m_allianceName", &JoinAllianceDisplay::m_allianceName)
        .Field("m_allianceSizeText", &JoinAllianceDisplay::m_allianceSizeText)
        .Field("m_button", &JoinAllianceDisplay::m_button);
}

void JoinAllianceDisplay::SetItemInternal(const Ref<Alliance>& alliance) {
    // With 20 of 20 members the card reads "20/20" and has no button; with 19 of 20 it has one.
    // The player's own alliance loses the button for being their own only once it is multiplayer,
    // since the first-time flow uses that button to open it to others.
    const bool full = alliance->currentMembers >= alliance->maxMembers;
    const bool ownMultiplayer = alliance->MultiplayerAlliance() && alliance->Id == CurrentAlliance().Id;
    m_button->Owner()->SetActive(!full && !ownMultiplayer);
    // Only the player's own alliance goes by the player's name before it has one of its own.
    m_allianceName->SetText(alliance->Id == CurrentAlliance().Id ? AllianceDisplayName(*alliance) : alliance->Name);
    m_allianceSizeText->SetText(Format("{0}/{1}", alliance->currentMembers, alliance->maxMembers));
}

void SearchAlliancePopup::Describe(Type<SearchAlliancePopup>& type) {
    type.Base<Window>()
        .Field("m_allianceContentHolder", &SearchAlliancePopup::m_allianceContentHolder)
        .Field("m_joinAllianceDisplay", &SearchAlliancePopup::m_joinAllianceDisplay)
        .Field("m_confirmSearchButton", &SearchAlliancePopup::m_confirmSearchButton)
        .Field("m_searchInputField", &SearchAlliancePopup::m_searchInputField)
        .Field("m_searchButtonText", &SearchAlliancePopup::m_searchButtonText)
        .Operation("OnSearchConfirmClicked", &SearchAlliancePopup::OnSearchConfirmClicked)
        .Operation("SetFirstJoinTimePopup", &SearchAlliancePopup::SetFirstJoinTimePopup)
        .Operation("OnJoinExistingClicked", &SearchAlliancePopup::OnJoinExistingClicked)
        .Operation("OnJoinExistingCancelled", &SearchAlliancePopup::OnJoinExistingCancelled);
}

void SearchAlliancePopup::OnWake() {
    Window::OnWake();
    m_searchInputField->OnChanged.Add(this, &SearchAlliancePopup::UpdateText);
    m_searchInputField->OnChanged.Add(this, &SearchAlliancePopup::OnInputFieldChanged);
}

void SearchAlliancePopup::OnShow() {
    Window::OnShow();
    // The change event covers edits made from now on; these two calls bring label and button in
    // line with text that is already there.
    UpdateText(m_searchInputField->Text());
    OnInputFieldChanged(m_searchInputField->Text());
}

void SearchAlliancePopup::UpdateText(const std::string& text) {
    m_searchButtonText->SetText(text.empty() ? RefreshLabel() : SearchLabel());
}

void SearchAlliancePopup::OnInputFieldChanged(const std::string& text) {
    m_confirmSearchButton->SetInteractable(HasNonSpace(text) && LengthOf(text) <= LongestSearch);
}

void SearchAlliancePopup::OnSearchConfirmClicked() {
    for (const Handle<JoinAllianceDisplay>& card : m_joinAllianceDisplays) {
        // The card objects go before the list is cleared, since the handles in it are what they
        // are reached by.
        card->Owner()->Destroy();
    }
    m_joinAllianceDisplays.clear();
    const Handle<SearchAlliancePopup> popup(this);
    const std::string text = m_searchInputField->Text();
    // Blocks input for up to 5 seconds; the answer ends the block early. It starts before the
    // request, so that even an immediate answer finds a block to clear and none is left behind.
    EventSystemController::StartDisableInputTimer(RequestBlockSeconds);
    // With text in the field, the first-time window runs an ordinary search too, and the player's
    // own alliance is not added to the results.
    if (m_isFirstTimeJoin && text.empty()) {
        AllianceValidationWrapper::FirstTimeGetAllianceSuggestions([popup](const AllianceList& found) {
            EventSystemController::ClearDisableInputTimer();
            if (popup) {
                popup->ShowFirstTimeSuggestions(found.value_or(std::vector<Ref<Alliance>>()));
            }
        });
        return;
    }
    AllianceValidationWrapper::SearchAlliances(text, [popup](const AllianceList& found) {
        EventSystemController::ClearDisableInputTimer();
        if (popup) {
            popup->ShowAlliances(found.value_or(std::vector<Ref<Alliance>>()));
        }
    });
}

void SearchAlliancePopup::ShowFirstTimeSuggestions(std::vector<Ref<Alliance>> alliances) {
    // Two suggestions get the player's own alliance as a third card, while three are shown as they
    // came. A missing answer arrives here as an empty list, so the own alliance is then the sole
    // card.
    if (CountOf(alliances) < FirstTimeSuggestions) {
        const Ref<Alliance> own = CurrentAlliance().DeepClone();
        // Changes a deep clone, so the member counts in the save stay as they are. With a capacity
        // of 10 the card reads "0/10" and is not full, so it keeps its button.
        own->currentMembers = 0;
        own->maxMembers = own->CurrentUpgrade(InvestmentBuildingType::TownHall).CityCapacity;
        alliances.push_back(own);
    }
    ShowAlliances(alliances);
}

void SearchAlliancePopup::ShowAlliances(const std::vector<Ref<Alliance>>& alliances) {
    for (const Ref<Alliance>& alliance : alliances) {
        if (!alliance) {
            continue;
        }
        const Handle<JoinAllianceDisplay> card = Clone(m_joinAllianceDisplay, m_allianceContentHolder);
        card->SetItem(alliance, [popup = Handle<SearchAlliancePopup>(this)](auto& display, const auto& arguments) {
            if (popup) {
                popup->OnConfirmJoinClicked(display, arguments);
            }
        });
        m_joinAllianceDisplays.push_back(card);
    }
}

void SearchAlliancePopup::SetFirstJoinTimePopup() {
    m_isFirstTimeJoin = true;
    OnSearchConfirmClicked();
}

void SearchAlliancePopup::OnJoinExistingClicked() {
    m_allianceContentHolder->Owner()->SetActive(true);
}

void SearchAlliancePopup::OnJoinExistingCancelled() {
    m_allianceContentHolder->Owner()->SetActive(false);
}

void SearchAlliancePopup::OnConfirmJoinClicked(MenuItemDisplay<Ref<Alliance>>& display,
                                               const MenuItemDisplay<>::ClickArguments&) {
    const Ref<Alliance> chosen = display.Item();
    // The own card, recognised by its Id, is opened to others instead of joined, as the player is
    // already in it.
    if (m_isFirstTimeJoin && chosen->Id == CurrentAlliance().Id) {
        OpenToOthers(chosen->Name);
        return;
    }
    EventSystemController::StartDisableInputTimer(RequestBlockSeconds);
    AllianceValidationWrapper::AllianceJoin(
        *chosen,
        [popup = Handle<SearchAlliancePopup>(this)](const BaseResponse&) {
            EventSystemController::ClearDisableInputTimer();
            if (popup) {
                popup->Hide();
            }
        },
        [](const BaseResponse&) { EventSystemController::ClearDisableInputTimer(); });
}

void SearchAlliancePopup::OpenOwnAlliance(const std::string& name) {
    if (name == AllianceDisplayName(CurrentAlliance())) {
        OpenToOthers(CurrentAlliance().Name);
        return;
    }
    EventSystemController::StartDisableInputTimer(RequestBlockSeconds);
    // The opening waits for the new name, so that the alliance that it brings back has it.
    AllianceValidationWrapper::ChangeName(
        name,
        [popup = Handle<SearchAlliancePopup>(this)](const StringResponse& answer) {
            EventSystemController::ClearDisableInputTimer();
            // Takes the name as the server trimmed it, not as typed, and does so even if the
            // window is gone.
            CurrentAlliance().Name = answer.trimmedName;
            if (popup) {
                popup->OpenToOthers(answer.trimmedName);
            }
        },
        [](const StringResponse&) {
            EventSystemController::ClearDisableInputTimer();
            TooltipManager::MenuMessage(TooltipLocalizations::CouldntSetName(), std::nullopt, RefusedNameSeconds);
        });
}

void SearchAlliancePopup::OpenToOthers(const std::string& name) {
    EventSystemController::StartDisableInputTimer(RequestBlockSeconds);
    AllianceValidationWrapper::FirstTimeCreate_OpenAllianceToMultiplayer(
        name,
        [popup = Handle<SearchAlliancePopup>(this)](const BaseResponse&) {
            EventSystemController::ClearDisableInputTimer();
            if (popup) {
                // Cleared before Hide, because OnHide would otherwise load the scene. A plain join
                // leaves the flag set, so in first-time mode it does go on to the scene.
                popup->m_isFirstTimeJoin = false;
                popup->Hide();
            }
        },
        [](const BaseResponse&) { EventSystemController::ClearDisableInputTimer(); });
}

void SearchAlliancePopup::OnHide() {
    Window::OnHide();
    if (m_isFirstTimeJoin) {
        if (const Handle<SceneLoadButton> loader = Owner()->Find<SceneLoadButton>()) {
            loader->LoadSceneFromRef();
        }
    }
}

} // namespace Velmor
