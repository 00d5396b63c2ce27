#include "client/frame/services/PlayModeUtility.h"

#include "platform/scene/World.h"

namespace Velmor::PlayModeUtility {
namespace {

PerRun<bool> isQuitting;

} // namespace

void RestartApplication() {
    World::GetHost().RequestRestart();
}

void ExitApplication() {
    if (!std::exchange(*isQuitting, true)) {
        World::GetHost().RequestQuit();
    }
}

} // namespace Velmor::PlayModeUtility
