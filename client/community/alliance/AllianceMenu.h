#pragma once

#include "client/ui/lists/OrganizedMenu.h"
#include "engine/state/city/AllianceMember.h"

namespace Velmor {

class Alliance;
class AllianceKickPopup;
class AllianceLeavePopup;
class AllianceMenu;
class Image;
class Label;
class TextLocalizer;

/// The name a screen shows for the alliance: its own, or before it has one, that of the player's alliance of one.
std::string AllianceDisplayName(const Alliance& alliance);
/// The building tokens that the member has brought to every building.
int TotalBuildingTokens(const AllianceMember& member);
/// The player's own member, if they are one.
Ref<AllianceMember> OwnMember(const Alliance& alliance);
/// Whether the member may rename the alliance and remove others.
bool RunsAlliance(const Alliance& alliance, const Ref<AllianceMember>& member);

/// One member of the alliance, with what they have invested. An admin sees a button that removes the others.
class AllianceMemberDisplay final : public MenuItemDisplay<Ref<AllianceMember>> {
public:
    static void Describe(Type<AllianceMemberDisplay>& type);

    std::string ObjectNameSuffix() const override { return "AllianceMember"; }
    void ButtonKickMember();

    Handle<AllianceMenu> m_allianceMenu;

private:
    void OnWake() override;
    void SetItemInternal(const Ref<AllianceMember>& member) override;

    Handle<Label> m_memberName;
    Handle<Label> m_memberTotalInvestment;
    /// The label's own text, with {0} for the tokens.
    std::string m_totalInvestmentCompositeString;
    Handle<Image> m_adminImg;
    Handle<SceneObject> m_kickImg;
};

/// The player's alliance: its name and id, and its members, admins first. Admins may rename it and remove members.
class AllianceMenu final : public OrganizedMenu<Ref<AllianceMember>> {
public:
    static void Describe(Type<AllianceMenu>& type);

    void SearchButtonClicked();
    void LeaveButtonClicked();
    void KickButtonClicked(const Ref<AllianceMember>& member);
    bool IsAdmin() const { return m_admin; }
    /// Shows the alliance as the save has it.
    void ShowAlliance();

    void SetupSample() override {}

private:
    void OnShow() override;
    void OnHide() override {}
    void OnDisable() override;
    void SetupFilterGroups() override {}
    void SetupSortOptions() override;
    void DisplayClicked(Display&, const Display::ClickArguments&) override {}
    void OnAllianceUpdated(const Ref<Alliance>& alliance);

    Handle<Label> m_allianceName;
    Handle<TextLocalizer> m_allianceIDText;
    Handle<SceneObject> m_editButton;
    Handle<AllianceLeavePopup> m_allianceLeavePopup;
    Handle<AllianceKickPopup> m_allianceKickPopup;
    Handle<SceneObject> m_leaveButton;
    bool m_admin = false;
};

} // namespace Velmor
