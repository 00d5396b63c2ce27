#include "client/server/online/ProgressHttpClients.h"

#include "client/server/online/OnlineClients.h"

namespace Velmor {
namespace {

[[maybe_unused]] const bool s_installed[] = {
    InstallsOnline<MissionHttpClient>(),
    InstallsOnline<PlayerAvatarHttpClient>(),
    InstallsOnline<TutorialHttpClient>(),
};

} // namespace
} // namespace Velmor
