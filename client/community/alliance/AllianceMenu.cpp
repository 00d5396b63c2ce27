/*
 * Shows the player's alliance and its member list, and decides who may manage it. Showing the menu
 * subscribes to alliance updates and draws the saved alliance at once. Each update then sets the
 * buttons, rebuilds the list and gives every member row a link back to the menu. A row's kick
 * button uses that link to reach the menu, which opens the confirmation popup for that member. The
 * free functions at the top hold the rules for names, token totals and rights that the popups
 * share.
 */
#include "client/community/alliance/AllianceMenu.h"

#include "client/community/alliance/AlliancePopups.h"
#include "client/community/alliance/SearchAlliancePopup.h"
#include "client/frame/settings/PlayerSettings.h"
#include "client/ui/text/TextLocalizer.h"
#include "client/ui/windows/WindowManager.h"
#include "engine/save/AllianceSaveData.h"
#include "engine/state/city/Alliance.h"
#include "platform/assets/Authoring.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Velmor {
namespace {

// The largest 32-bit signed integer. A token total is an int, so no member without the bonus can
// get a higher sort value than an admin whose total is not negative.
constexpr int64_t AdminBonus = 2'147'483'647;

} // namespace

// The fallback is put together at each call and not stored. For a player called Ann, an unnamed
// alliance shows as "Ann Alliance", while its Name stays empty.
std::string AllianceDisplayName(const Alliance& alliance) {
    return alliance.Name.empty() ? PlayerSettings::PlayerName() + " Alliance" : alliance.Name;
}

// Investments that are null or have no state yet count as nothing, so 3 tokens, a missing state
// and 4 tokens give 7.
int TotalBuildingTokens(const AllianceMember& member) {
    int total = 0;
    for (const Ref<PlayerInvestment>& investment : member.playerInvestments) {
        if (investment && investment->investmentState) {
            total += investment->investmentState->TotalBuildingTokens();
        }
    }
    return total;
}

Ref<AllianceMember> OwnMember(const Alliance& alliance) {
    return alliance.GetMember(PlayerSettings::PlayerID());
}

// Without a member the answer is false, even if the alliance has just one.
bool RunsAlliance(const Alliance& alliance, const Ref<AllianceMember>& member) {
    // A player alone in an alliance runs it, whatever the server has recorded.
    return member && (member->accessControll == AllianceMemberStatus::ADMIN || alliance.members.size() == 1);
}

void AllianceMemberDisplay::Describe(Type<AllianceMemberDisplay>& type) {
    type.Base<MenuItemDisplay<>>()
        .Field("m_memberName", &AllianceMemberDisplay::m_memberName)
        .Field("m_memberTotalInvestment", &AllianceMemberDisplay::m_memberTotalInvestment)
        .Field("m_adminImg", &AllianceMemberDisplay::m_adminImg)
        .Field("m_kickImg", &AllianceMemberDisplay::m_kickImg)
        .Operation("ButtonKickMember", &AllianceMemberDisplay::ButtonKickMember);
}

// The label's text doubles as the format, so it has to be read before SetItemInternal writes the
// first number over it. With "{0} tokens", a total of 12 shows as "12 tokens", and the next item
// still finds the {0}.
void AllianceMemberDisplay::OnWake() {
    MenuItemDisplay::OnWake();
    m_totalInvestmentCompositeString = m_memberTotalInvestment->Text();
}

void AllianceMemberDisplay::SetItemInternal(const Ref<AllianceMember>& member) {
    const Ref<Alliance>& alliance = AllianceSaveData::Instance().alliance;
    const Ref<AllianceMember> own = alliance ? OwnMember(*alliance) : nullptr;
    m_adminImg->Owner()->SetActive(member->accessControll == AllianceMemberStatus::ADMIN);
    // The button needs an admin of the saved alliance and is hidden on the player's own row. The
    // lone member whom RunsAlliance also accepts has no other row, so the recorded status is
    // enough here.
    m_kickImg->SetActive(own && own->accessControll == AllianceMemberStatus::ADMIN && own != member);
    m_memberName->SetText(member->playerName);
    m_memberTotalInvestment->SetText(Format(m_totalInvestmentCompositeString, TotalBuildingTokens(*member)));
}

// The link is set by OnAllianceUpdated once the rows exist. Until then a click does nothing.
void AllianceMemberDisplay::ButtonKickMember() {
    if (m_allianceMenu) {
        m_allianceMenu->KickButtonClicked(m_item);
    }
}

void AllianceMenu::Describe(Type<AllianceMenu>& type) {
    type.Base<OrganizedMenu<>>()
        .Field("m_allianceName", &AllianceMenu::m_allianceName)
        .Field("m_allianceIDText", &AllianceMenu::m_allianceIDText)
        .Field("m_editButton", &AllianceMenu::m_editButton)
        .Field("m_allianceLeavePopup", &AllianceMenu::m_allianceLeavePopup)
        .Field("m_allianceKickPopup", &AllianceMenu::m_allianceKickPopup)
        .Field("m_leaveButton", &AllianceMenu::m_leaveButton)
        .Operation("SearchButtonClicked", &AllianceMenu::SearchButtonClicked)
        .Operation("LeaveButtonClicked", &AllianceMenu::LeaveButtonClicked);
}

// The event tells only of later changes, so the saved alliance is drawn by hand once.
void AllianceMenu::OnShow() {
    OrganizedMenu::OnShow();
    AllianceSaveData::OnAllianceUpdated.Add(this, &AllianceMenu::OnAllianceUpdated);
    OnAllianceUpdated(AllianceSaveData::Instance().alliance);
}

void AllianceMenu::OnDisable() {
    OrganizedMenu::OnDisable();
    AllianceSaveData::OnAllianceUpdated.Remove(this, &AllianceMenu::OnAllianceUpdated);
}

void AllianceMenu::SetupSortOptions() {
    m_defaultSortOption.m_longParamFunc = [](const Ref<AllianceMember>& member) {
        // The bonus is 64 bits wide, which makes the whole sum 64 bits wide. An admin with 500
        // tokens gets 2'147'484'147, which would overflow an int.
        return TotalBuildingTokens(*member) + (member->accessControll == AllianceMemberStatus::ADMIN ? AdminBonus : 0);
    };
}

// With no alliance the menu keeps what it last showed.
void AllianceMenu::OnAllianceUpdated(const Ref<Alliance>& alliance) {
    if (!alliance) {
        return;
    }
    // A player alone has no one to leave, so the button is hidden at one member.
    m_leaveButton->SetActive(alliance->members.size() != 1);
    const Ref<AllianceMember> own = OwnMember(*alliance);
    m_admin = RunsAlliance(*alliance, own);
    m_editButton->SetActive(m_admin);
    Setup(alliance->members);
    // This has to follow Setup, which provides the rows for the current members.
    for (const Handle<Display>& display : m_displayInstances) {
        Cast<AllianceMemberDisplay>(display)->m_allianceMenu = this;
    }
    m_allianceIDText->UpdateText(alliance->Id);
    m_allianceName->SetText(AllianceDisplayName(*alliance));
}

// For changes made straight to the saved alliance, such as a new name, which raise no update.
void AllianceMenu::ShowAlliance() {
    OnAllianceUpdated(AllianceSaveData::Instance().alliance);
}

void AllianceMenu::SearchButtonClicked() {
    WindowManager::Show<SearchAlliancePopup>();
}

void AllianceMenu::LeaveButtonClicked() {
    m_allianceLeavePopup->Show();
}

void AllianceMenu::KickButtonClicked(const Ref<AllianceMember>& member) {
    m_allianceKickPopup->Show(member);
}

} // namespace Velmor
