#include "client/server/online/ProgressHttpClients.h"

#include "client/server/online/OnlineClients.h"

// The interfaces' tables of operations are compiled here, beside the online clients that serve them.
namespace Velmor {
namespace {

[[maybe_unused]] const bool s_installed =
    InstallsOnline<MissionHttpClient, PlayerAvatarHttpClient, TutorialHttpClient>();

} // namespace

IMissionClient::~IMissionClient() = default;
IPlayerAvatarClient::~IPlayerAvatarClient() = default;
ITutorialClient::~ITutorialClient() = default;

} // namespace Velmor
