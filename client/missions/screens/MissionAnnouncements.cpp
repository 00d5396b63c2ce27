#include "client/missions/screens/MissionAnnouncements.h"

#include "client/frame/scenes/SceneLoader.h"
#include "client/missions/daily/DailyMissions.h"
#include "client/missions/screens/LevelUp.h"
#include "client/missions/screens/MissionScreens.h"
#include "platform/scene/PerRun.h"

namespace Velmor::MissionAnnouncements {
namespace {

PerRun<bool> s_listening;

} // namespace

void Listen() {
    // The first day's set arrives as the first scene opens, and must not go unnoticed.
    DailyMissionsTab::Listen();
    SceneLoader::OnSceneLoadedPermanent->Add(nullptr, [] {
        if (std::exchange(*s_listening, true)) {
            return;
        }
        MissionCompleteScreen::Listen();
        NewMissionScreen::Listen();
        ReviewRateWindow::Listen();
        LevelUpScreen::Listen();
    });
}

} // namespace Velmor::MissionAnnouncements
