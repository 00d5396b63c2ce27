/*
 * Shows the missions window as two tabs and fills the regular one from the board's active
 * missions. At each showing the regular tab filters the missions and lays them over a pool of
 * displays that grows but does not shrink. The menu picks the startup tab, and hides the reset
 * text of the daily tab when the window is enabled or another tab is clicked.
 */
#include "client/missions/screens/MissionsMenu.h"

#include "client/merge/grid/Board.h"
#include "client/missions/daily/DailyMissions.h"
#include "client/missions/screens/MissionDisplay.h"
#include "client/missions/screens/MissionPreview.h"
#include "client/ui/sound/SoundManager.h"
#include "core/Lists.h"
#include "engine/state/missions/MissionContainer.h"
#include "platform/assets/Authoring.h"
#include "platform/assets/Instantiate.h"
#include "platform/scene/SceneObject.h"

namespace Velmor {

void MissionsTab::Describe(Type<MissionsTab>& type) {
    type.Base<Tab>()
        .Field("m_displayTemplate", &MissionsTab::m_displayTemplate)
        .Field("m_instanceParent", &MissionsTab::m_instanceParent)
        .Field("m_switchMenuTabSound", &MissionsTab::m_switchMenuTabSound);
}

void MissionsTab::OnShow(bool) {
    UpdateDisplays();
    SoundManager::Play(m_switchMenuTabSound);
}

void MissionsTab::UpdateDisplays() {
    const MissionContainer::Missions missions =
        Where(Board::Missions().activeRegularMissions(),
              [](const Ref<ActiveMission>& mission) { return MissionPreview::IsVisible(*mission); });
    for (int index = 0; index < CountOf(missions); ++index) {
        // The pool grows by one when the index reaches its end. With 5 missions and 3 displays,
        // indices 0 to 2 reuse a display, while 3 and 4 each clone one.
        if (index == CountOf(m_displayInstances)) {
            m_displayInstances.push_back(Clone(m_displayTemplate, m_instanceParent));
        }
        // An earlier, shorter list may have switched this display off.
        m_displayInstances[index]->Owner()->SetActive(true);
        m_displayInstances[index]->SetupFromActiveMission(missions[index], true);
    }
    // Displays past the end of the list are hidden and kept for later: with 2 missions and 5
    // displays, indices 2 to 4 are switched off.
    for (int index = CountOf(missions); index < CountOf(m_displayInstances); ++index) {
        m_displayInstances[index]->Owner()->SetActive(false);
    }
}

void MissionsMenu::Describe(Type<MissionsMenu>& type) {
    type.Base<TabMenu>()
        .Field("m_missionsTab", &MissionsMenu::m_missionsTab)
        .Field("m_dailyMissionsTab", &MissionsMenu::m_dailyMissionsTab);
}

void MissionsMenu::OpenAt(bool dailyMissions) {
    StartupTab = dailyMissions ? Handle<Tab>(m_dailyMissionsTab) : Handle<Tab>(m_missionsTab);
}

void MissionsMenu::SetupSample() {
    OpenAt(false);
}

std::vector<Handle<Tab>> MissionsMenu::SetupMenu() {
    return {m_missionsTab, m_dailyMissionsTab};
}

void MissionsMenu::OnEnable() {
    TabMenu::OnEnable();
    m_dailyMissionsTab->ShowResetText(false);
}

void MissionsMenu::OnTabButtonClicked(Handle<Tab> tab) {
    TabMenu::OnTabButtonClicked(tab);
    if (tab != Handle<Tab>(m_dailyMissionsTab)) {
        m_dailyMissionsTab->ShowResetText(false);
    }
}

} // namespace Velmor
