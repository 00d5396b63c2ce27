/*
 * Passes restart and quit requests on to the host, with a per-run flag that holds back repeated
 * quits.
 */
#include "client/frame/services/PlayModeUtility.h"

#include "platform/scene/World.h"

namespace Velmor::PlayModeUtility {
namespace {

PerRun<bool> s_isQuitting;

} // namespace

void RestartApplication() {
    World::GetHost().RequestRestart();
}

void ExitApplication() {
    if (!std::exchange(*s_isQuitting, true)) {
        World::GetHost().RequestQuit();
    }
}

} // namespace Velmor::PlayModeUtility
