// The window that asks for a rating in the store after a milestone mission.
#include "client/frame/KettlewickConfigurationScriptable.h"
#include "client/frame/services/URLUtility.h"
#include "client/frame/settings/PlayerSettings.h"
#include "client/missions/MissionCutscenes.h"
#include "client/missions/screens/MissionScreens.h"
#include "client/missions/screens/MissionScreensShared.h"
#include "client/ui/windows/BackButtonBehaviour.h"
#include "client/ui/windows/QueueInfo.h"
#include "client/ui/windows/WindowManager.h"
#include "engine/data/missions/MissionDescription.h"
#include "platform/assets/Authoring.h"
#include "platform/host/Host.h"
#include "platform/scene/FrameTime.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/controls/Button.h"

namespace Velmor {

using namespace MissionScreensShared;

// Checks completed missions against two milestone names and queues the window on a match, unless
// the review flag is already set or popups are off. Yes stores the flag and opens the store; no
// and the back button just close, so the other milestone can still ask. Setup attaches the click
// handlers and OnHide removes them, while the back button handler lives from OnWake to OnDestroy.
void ReviewRateWindow::Describe(Type<ReviewRateWindow>& type) {
    type.Base<Window>()
        .Field("m_yesButton", &ReviewRateWindow::m_yesButton)
        .Field("m_noButton", &ReviewRateWindow::m_noButton)
        .Field("m_storeUrl", &ReviewRateWindow::m_storeUrl);
}

void ReviewRateWindow::Listen() {
    MissionContainer::OnMissionCompleted.Add(Listener(), QueueReviewRateWindows);
}

void ReviewRateWindow::QueueReviewRateWindows(Ptr<const MissionDescription> completedMission) {
    if (PlayerSettings::HasReviewedGame() > 0 || PopupsAreOff()) {
        return;
    }
    // Matched on the exact mission name, so renaming either mission in the data stops its
    // question.
    if (completedMission->Name == FirstMilestone || completedMission->Name == SecondMilestone) {
        WindowManager::QueueWindow<ReviewRateWindow>([](ReviewRateWindow& window) { window.Setup(); },
                                                     {.priority = QueueInfo::GetPriority<ReviewRateWindow>(),
                                                      .waitForManagerToHide = false,
                                                      .showDelay = _showDelay});
    }
}

void ReviewRateWindow::Setup() {
    m_yesButton->OnClick().Add(this, &ReviewRateWindow::OpenStore);
    m_noButton->OnClick().Add(this, [this] { Hide(); });
}

void ReviewRateWindow::OpenStore() {
    // Set and saved before the page opens, because opening it can take the player out of the game.
    PlayerSettings::SetHasReviewedGame(1);
    PlayerSettings::Save();
    OpenPage(URLUtility::GameStoreLink(Configuration().m_packageIdentifier), m_storeUrl);
    Hide();
}

void ReviewRateWindow::OpenPage(const std::string& appUrl, const std::string& webUrl) {
    const double before = FrameTime::Monotonic();
    if (!appUrl.empty()) {
        World::GetHost().OpenUrl(appUrl);
    }
    // After 0.2 seconds the web page opens too; after 3 seconds it does not. An empty appUrl
    // leaves almost no time between the two readings, so webUrl is used.
    if (FrameTime::Monotonic() - before <= 1 && !webUrl.empty()) {
        World::GetHost().OpenUrl(webUrl);
    }
}

void ReviewRateWindow::OnHide() {
    m_yesButton->OnClick().RemoveAll(this);
    m_noButton->OnClick().RemoveAll(this);
}

void ReviewRateWindow::OnWake() {
    Window::OnWake();
    BackButtonBehaviour::OnBackButtonClicked->Add(this, &ReviewRateWindow::OnBackButtonClicked);
}

void ReviewRateWindow::OnDestroy() {
    BackButtonBehaviour::OnBackButtonClicked->RemoveAll(this);
    Window::OnDestroy();
}

void ReviewRateWindow::OnBackButtonClicked() {
    // The handler outlives the shown state, so presses that come while the window is inactive are
    // ignored here.
    if (Owner()->IsActiveInHierarchy() && !MissionCutscenes::IsPlaying() && m_noButton->Owner()->IsActiveSelf()) {
        Hide();
    }
}

} // namespace Velmor
