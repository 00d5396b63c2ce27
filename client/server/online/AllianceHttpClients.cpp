#include "client/server/online/AllianceHttpClients.h"

#include "client/server/online/OnlineClients.h"

// The interfaces' tables of operations are compiled here, beside the online clients that serve them.
namespace Velmor {
namespace {

[[maybe_unused]] const bool s_installed = InstallsOnline<AllianceHttpClient>();

} // namespace

IAllianceClient::~IAllianceClient() = default;

} // namespace Velmor
