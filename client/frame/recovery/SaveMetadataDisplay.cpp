/*
 * Fills a panel with the details of one save and passes a tap on to whoever set the action.
 * SetMetadata fixes which save the tap reports, so it belongs before SetSelectedAction, which
 * makes the button usable.
 */
#include "client/frame/recovery/SaveMetadataDisplay.h"

#include "client/ui/text/StringUtility.h"
#include "engine/protocol/responses/PlayerResponses.h"
#include "platform/assets/Authoring.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"

namespace Velmor {
namespace {

// Zero-padded to a fixed width: month 3 and day 7 come out as 03 and 07.
std::string ShortDate(DateTime time) {
    return fmt::format("{:04}-{:02}-{:02}", time.Year(), time.Month(), time.Day());
}

} // namespace

void SaveMetadataDisplay::Describe(Type<SaveMetadataDisplay>& type) {
    type.Base<Component>()
        .Field("SelectedButton", &SaveMetadataDisplay::SelectedButton)
        .Field("m_playerIdText", &SaveMetadataDisplay::m_playerIdText)
        .Field("m_nameText", &SaveMetadataDisplay::m_nameText)
        .Field("m_playerLevelText", &SaveMetadataDisplay::m_playerLevelText)
        .Field("m_accountCreationText", &SaveMetadataDisplay::m_accountCreationText)
        .Field("m_lastLoginText", &SaveMetadataDisplay::m_lastLoginText)
        .Field("m_saveRowVersionText", &SaveMetadataDisplay::m_saveRowVersionText);
}

void SaveMetadataDisplay::SetMetadata(const SaveMetadata& metadata, AccountResolutionSaveType type) {
    // Until this is set the panel would report None, which AccountResolutionHandler logs as an
    // error instead of acting on.
    m_saveType = type;
    m_playerIdText->SetText(std::to_string(metadata.playerId));
    // Escaped so that markup in a name is shown as text and does not change how the label is
    // drawn.
    m_nameText->SetText(StringUtility::EscapeTags(metadata.name));
    m_playerLevelText->SetText(std::to_string(metadata.playerLevel));
    m_accountCreationText->SetText(ShortDate(metadata.accountCreation));
    m_lastLoginText->SetText(ShortDate(metadata.lastLogin));
    m_saveRowVersionText->SetText(std::to_string(metadata.saveRowVersion));
}

void SaveMetadataDisplay::SetSelectedAction(std::function<void(AccountResolutionSaveType)> action) {
    m_selectedCallback = std::move(action);
    // An empty function counts as false, so clearing the action also switches the button off.
    SelectedButton->SetInteractable(static_cast<bool>(m_selectedCallback));
}

void SaveMetadataDisplay::OnStart() {
    SelectedButton->OnClick().Add(this, &SaveMetadataDisplay::OnSelected);
}

void SaveMetadataDisplay::OnSelected() const {
    // A copy, because the call may replace it.
    if (const auto callback = m_selectedCallback) {
        // During this call AccountResolutionHandler clears the action of both panels, this one
        // included.
        callback(m_saveType);
    }
}

} // namespace Velmor
