/*
 * Shows the languages as a list, marks the chosen row and switches when the player confirms. A
 * click on a row only changes m_currentLanguagePair; nothing is stored or loaded before
 * OnConfirmButtonClicked. SetNewLanguage then stores the code, waits for the texts and puts the
 * earlier code back if the load fails. Either way it ends in Finish, which closes the window
 * through the start menu if there is one.
 */
#include "client/ui/text/LanguageWindow.h"

#include "client/frame/input/EventSystemController.h"
#include "client/frame/settings/PlayerSettings.h"
#include "client/frame/start/StartMenu.h"
#include "client/ui/text/Localization.h"
#include "platform/assets/Authoring.h"
#include "platform/scene/Log.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ScrollView.h"

namespace Velmor {
namespace {

// Limits how long input stays disabled during a switch. SetNewLanguage lifts the block as soon as
// the load has ended.
constexpr float LongestSwitchSeconds = 10;
/// Six rows and a half, so that one cut off at the bottom shows that the list goes on.
constexpr float TallestList = 960;

void StoreLanguage(std::string code) {
    PlayerSettings::SetLanguage(std::move(code));
    PlayerSettings::Save();
}

} // namespace

void LanguageWindowDisplay::Describe(Type<LanguageWindowDisplay>& type) {
    type.Base<MenuItemDisplay<>>()
        .Field("m_button", &LanguageWindowDisplay::m_button)
        .Field("m_languageText", &LanguageWindowDisplay::m_languageText)
        .Field("m_chosenMark", &LanguageWindowDisplay::m_chosenMark);
}

void LanguageWindowDisplay::ShowChosen(bool chosen) const {
    // The chosen row cannot be clicked again, and its mark shows why.
    m_button->SetInteractable(!chosen);
    m_chosenMark->SetActive(chosen);
}

void LanguageWindowDisplay::SetItemInternal(const LanguagePair& item) {
    m_languageText->SetText(item.m_displayName);
}

void LanguageWindow::Describe(Type<LanguageWindow>& type) {
    type.Base<OrganizedMenu<>>()
        .Field("m_confirmButton", &LanguageWindow::m_confirmButton)
        .Operation("OnConfirmButtonClicked", &LanguageWindow::OnConfirmButtonClicked);
}

void LanguageWindow::OnShow() {
    OrganizedMenu::OnShow();
    const std::vector<LanguagePair>& rows = LanguageData::Instance().m_languages;
    Setup(rows);
    FitListToRows();
    m_canHideWithFadeBackground = PlayerSettings::HasSetLanguage();
    const auto current = std::ranges::find(rows, PlayerSettings::Language(), &LanguagePair::m_languageCode);
    // A stored code that is not in the table leaves nothing chosen, so UpdateUI disables the
    // confirm button until a row is clicked.
    m_currentLanguagePair = current != rows.end() ? std::optional(*current) : std::nullopt;
    UpdateUI();
}

void LanguageWindow::FitListToRows() const {
    const Handle<UiRect> view = m_scrollRect->Require<UiRect>();
    const Ptr<UiRect> well = view->ParentRect();
    // The rows are measured at the width left inside the margins. With vertical margins of 20 in
    // total, rows of 900 make the well 920 high, while rows of 1000 would need 1020 and are cut to
    // 960.
    const float width = well->PreferredWidth() - view->Margin().Total().x;
    const float rows = m_scrollRect->Content()->PreferredHeight(width);
    well->SetPreferredHeight(std::min(rows + view->Margin().Total().y, TallestList));
}

void LanguageWindow::OnConfirmButtonClicked() {
    // Throws if nothing is chosen, which the disabled confirm button prevents.
    const std::string& code = m_currentLanguagePair.value().m_languageCode;
    if (code != PlayerSettings::Language()) {
        StartRoutine(SetNewLanguage(code));
    } else {
        Finish();
    }
}

int LanguageWindow::SortByIndex(const LanguagePair& row) {
    const std::vector<LanguagePair>& rows = LanguageData::Instance().m_languages;
    // Negated so that earlier rows get the greater value: 0 for the first, -1 for the second, -2
    // for the third.
    return -static_cast<int>(std::ranges::find(rows, row) - rows.begin());
}

void LanguageWindow::SetupSortOptions() {
    m_defaultSortOption.m_intParamFunc = SortByIndex;
}

void LanguageWindow::DisplayClicked(Display& display, const Display::ClickArguments&) {
    m_currentLanguagePair = display.Item();
    UpdateUI();
}

void LanguageWindow::UpdateUI() {
    for (const Handle<Display>& display : m_currentDisplayInstances) {
        // An empty choice equals no item, so no row is marked then.
        Cast<LanguageWindowDisplay>(display)->ShowChosen(display->Item() == m_currentLanguagePair);
    }
    m_confirmButton->SetInteractable(m_currentLanguagePair.has_value());
}

Routine LanguageWindow::SetNewLanguage(std::string code) {
    EventSystemController::StartDisableInputTimer(LongestSwitchSeconds);
    const std::string earlierCode = PlayerSettings::Language();
    // Stored before the load, because Localization reads the stored language when it decides
    // whether to fall back to the default one.
    StoreLanguage(code);
    const Task<> change = Localization::SetLanguage(code);
    // Waits for the end without throwing, so that input is enabled again after a failure too. The
    // error is examined below.
    co_await change.Completion();
    EventSystemController::ClearDisableInputTimer();
    if (change.Error()) {
        // A stored language that cannot be loaded would fail every later start.
        Log::Error(Format("LanguageWindow | Could not switch to {0}: {1}", code, MessageOf(change.Error())));
        StoreLanguage(earlierCode);
        // The failed load may have merged some of its sheets.
        co_await Localization::SetLanguage(Localization::CurrentLanguage());
    }
    Finish();
}

void LanguageWindow::Finish() {
    if (const Handle<StartMenu> startMenu = StartMenu::Instance()) {
        // Called through a copy, which stays alive even if the callback replaces or clears the
        // member.
        if (const std::function<void()> callback = m_languageSetCallback) {
            callback();
        }
        startMenu->HideLanguageWindow();
    } else {
        Hide();
    }
}

} // namespace Velmor
