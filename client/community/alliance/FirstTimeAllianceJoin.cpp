/*
 * Invites a solo player into an alliance once a given mission is complete, and carries out the
 * choice made there. The listener queues a cutscene and then the join window, either at start or
 * when the mission is reported complete. From that window the player joins an alliance picked by
 * the server, goes on to the search window, or closes it, which loads a scene instead. The name
 * popup passes its text to the SearchAlliancePopup above it, which does the renaming and opening.
 */
#include "client/community/alliance/FirstTimeAllianceJoin.h"

#include "client/characters/cutscenes/CutsceneManager.h"
#include "client/community/alliance/AllianceMenu.h"
#include "client/community/alliance/AlliancePopups.h"
#include "client/community/alliance/SearchAlliancePopup.h"
#include "client/designdata/missions/MissionDescriptionScriptable.h"
#include "client/frame/scenes/SceneLoadButton.h"
#include "client/server/wrappers/AllianceValidation.h"
#include "client/ui/text/TooltipLocalizations.h"
#include "client/ui/tooltips/TooltipManager.h"
#include "client/ui/windows/QueueInfo.h"
#include "client/ui/windows/WindowManager.h"
#include "engine/save/AllianceSaveData.h"
#include "engine/save/SaveSections.h"
#include "engine/state/city/Alliance.h"
#include "engine/state/missions/MissionContainer.h"
#include "platform/assets/Authoring.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/InputField.h"

namespace Velmor {
namespace {

constexpr float JoinedTooltipSeconds = 4;

Alliance& CurrentAlliance() {
    return *AllianceSaveData::Instance().alliance;
}

} // namespace

void FirstTimeAllianceJoinListener::Describe(Type<FirstTimeAllianceJoinListener>& type) {
    type.Base<Component>()
        .OptionalField("m_joinAllianceCutscene", &FirstTimeAllianceJoinListener::m_joinAllianceCutscene)
        .Field("m_allianceBlockingMission", &FirstTimeAllianceJoinListener::m_allianceBlockingMission);
}

void FirstTimeAllianceJoinListener::OnStart() {
    if (CurrentAlliance().MultiplayerAlliance()) {
        return;
    }
    const Ptr<const MissionDescription> blocking = Cast<MissionDescription>(m_allianceBlockingMission->GetBaseData());
    // A mission finished before this start is not reported again, so it has to be looked up here.
    if (MissionSaveData::Instance().MissionContainer->IsMissionCompleted(blocking)) {
        PlayJoinCutscene();
        ShowFirstTimeJoin();
    } else {
        MissionContainer::OnMissionCompleted.Add(this, &FirstTimeAllianceJoinListener::OnMissionCompleted);
    }
}

void FirstTimeAllianceJoinListener::OnDestroy() {
    // Also runs when OnStart made no subscription or OnMissionCompleted has already ended it, so
    // Remove must accept a listener that is not there.
    MissionContainer::OnMissionCompleted.Remove(this, &FirstTimeAllianceJoinListener::OnMissionCompleted);
}

void FirstTimeAllianceJoinListener::OnMissionCompleted(Ptr<const MissionDescription> mission) {
    if (mission != Cast<MissionDescription>(m_allianceBlockingMission->GetBaseData())) {
        return;
    }
    // Unsubscribing before queueing keeps it to one invitation, even if the mission is reported
    // complete again.
    MissionContainer::OnMissionCompleted.Remove(this, &FirstTimeAllianceJoinListener::OnMissionCompleted);
    PlayJoinCutscene();
    ShowFirstTimeJoin();
}

void FirstTimeAllianceJoinListener::PlayJoinCutscene() const {
    if (!m_joinAllianceCutscene.IsValid()) {
        return;
    }
    // The lambda copies the asset reference, so the queued action does not need this listener to
    // exist when its turn comes.
    WindowManager::QueueAction([cutscene = m_joinAllianceCutscene] { CutsceneManager::PlayCutscene(cutscene); },
                               SimpleName(typeid(CutsceneManager)), QueueInfo::GetPriority<CutsceneManager>(), false);
}

void FirstTimeAllianceJoinListener::ShowFirstTimeJoin() {
    WindowManager::QueueWindow<FirstTimeAllianceJoinMenu>(
        {}, {.priority = QueueInfo::GetPriority<FirstTimeAllianceJoinMenu>()});
}

void FirstTimeAllianceJoinMenu::Describe(Type<FirstTimeAllianceJoinMenu>& type) {
    type.Base<Window>()
        .Operation("ShowSearchWindow", &FirstTimeAllianceJoinMenu::ShowSearchWindow)
        .Operation("ShowFirstTimeSearch", &FirstTimeAllianceJoinMenu::ShowFirstTimeSearch);
}

void FirstTimeAllianceJoinMenu::OnShow() {
    Window::OnShow();
    // Clears the choice of an earlier showing; a leftover true would keep OnHide from loading the
    // scene.
    m_showSearchPopup = false;
}

void FirstTimeAllianceJoinMenu::ShowSearchWindow() {
    // Set before Hide, because OnHide reads it. No search opens on this path, but the flag still
    // stops the scene load.
    m_showSearchPopup = true;
    AllianceValidationWrapper::FirstTimeAutoJoin(CurrentAlliance().Name, [](const BaseResponse& answer) {
        // AllianceDisplayName needs a real alliance, so a null one is caught first; the tooltip
        // appears in both cases.
        const std::string name = answer.alliance ? AllianceDisplayName(*answer.alliance) : "";
        TooltipManager::GlobalMessage(TooltipLocalizations::FirstTimeAllianceJoin(name), std::nullopt,
                                      JoinedTooltipSeconds);
    });
    Hide();
}

void FirstTimeAllianceJoinMenu::ShowFirstTimeSearch() {
    m_showSearchPopup = true;
    WindowManager::Show<SearchAlliancePopup>([](SearchAlliancePopup& popup) { popup.SetFirstJoinTimePopup(); },
                                             {.windowKey = SearchWindowKey});
    Hide();
}

void FirstTimeAllianceJoinMenu::OnHide() {
    Window::OnHide();
    if (!m_showSearchPopup) {
        if (const Handle<SceneLoadButton> loader = Owner()->Find<SceneLoadButton>()) {
            loader->LoadSceneFromRef();
        }
    }
}

void FirstTimeAllianceNamePopup::Describe(Type<FirstTimeAllianceNamePopup>& type) {
    type.Base<Component>()
        .Field("m_inputField", &FirstTimeAllianceNamePopup::m_inputField)
        .Field("m_confirmNameButton", &FirstTimeAllianceNamePopup::m_confirmNameButton)
        .Operation("Show", &FirstTimeAllianceNamePopup::Show)
        .Operation("Hide", &FirstTimeAllianceNamePopup::Hide)
        .Operation("ConfirmButtonPressed", &FirstTimeAllianceNamePopup::ConfirmButtonPressed);
}

void FirstTimeAllianceNamePopup::OnWake() {
    m_inputField->OnChanged.Add(this, &FirstTimeAllianceNamePopup::OnInputFieldChanged);
}

void FirstTimeAllianceNamePopup::Show() {
    Owner()->SetActive(true);
    m_inputField->SetText(AllianceDisplayName(CurrentAlliance()));
    // Called by hand so that the button matches the text even if SetText raises no change event,
    // for instance when the same name is filled in again.
    OnInputFieldChanged(m_inputField->Text());
}

void FirstTimeAllianceNamePopup::OnInputFieldChanged(const std::string& text) {
    m_confirmNameButton->SetInteractable(HasNonSpace(text));
}

void FirstTimeAllianceNamePopup::ConfirmButtonPressed() {
    // This popup has to lie below a SearchAlliancePopup in the scene. It does not close itself, so
    // after a refused name the player can edit the text and confirm again.
    FindInParents<SearchAlliancePopup>()->OpenOwnAlliance(m_inputField->Text());
}

} // namespace Velmor
