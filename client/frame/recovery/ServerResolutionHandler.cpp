/*
 * Sends the player to a separate scene when the server causes trouble, and opens the window that
 * fits the reason there. Resolve stores the reason and the scene to come back to outside any scene
 * object, and the handler in the new scene takes each out once it is used.
 */
#include "client/frame/recovery/ServerResolutionHandler.h"

#include "client/frame/recovery/ServerProblemWindows.h"
#include "client/ui/windows/WindowManager.h"
#include "core/Type.h"

namespace Velmor {
namespace {

struct Problem {
    ResolutionReason reason = ResolutionReason::None;
    AssetReference previousScene;
};

PerRun<Problem> s_problem;

} // namespace

void ServerResolutionHandler::Describe(Type<ServerResolutionHandler>& type) {
    type.Base<DetourScene>();
}

void ServerResolutionHandler::Resolve(ResolutionReason reason) {
    const AssetReference& scene = SceneLoader::Instance()->m_serverResolutionSceneRef;
    // A stored reason alone does not block a new call: if no scene change is running, the player
    // can still be sent off.
    const bool isOnItsWay = PendingReason() != ResolutionReason::None && IsChangingScene();
    if (isOnItsWay || SceneLoader::CurrentSceneRef() == scene) {
        return;
    }
    *s_problem = {reason, SceneLoader::CurrentSceneRef()};
    // The problem is stored before leaving, since ShowWindow reads it after the change.
    LeaveFor(scene);
}

ResolutionReason ServerResolutionHandler::PendingReason() {
    return s_problem->reason;
}

void ServerResolutionHandler::GoToPreviousScene() {
    ReturnTo(std::exchange(s_problem->previousScene, {}));
}

void ServerResolutionHandler::OnStart() {
    SceneLoader::OnSceneLoaded->Add(this, &ServerResolutionHandler::ShowWindow);
}

void ServerResolutionHandler::ShowWindow() {
    // The handle is tested because the window may be hidden after the handler is gone.
    const auto goBack = [self = Handle<ServerResolutionHandler>(this)] {
        if (self) {
            self->GoToPreviousScene();
        }
    };
    // Without a stored reason there is nothing to wait for, so the player goes straight back.
    switch (std::exchange(s_problem->reason, ResolutionReason::None)) {
        case ResolutionReason::None: GoToPreviousScene(); break;
        case ResolutionReason::TimeOut: WindowManager::Show<ServerTimeoutWindow>(); break;
        case ResolutionReason::OutdatedVersion: WindowManager::Show<OutdatedVersionWindow>(); break;
        case ResolutionReason::ServerLoginFail:
            WindowManager::Show<LoginRetryWindow>({}, {.hideAction = goBack});
            break;
        case ResolutionReason::ServerMaintenance: WindowManager::Show<ServerMaintenanceWindow>(); break;
    }
}

} // namespace Velmor
