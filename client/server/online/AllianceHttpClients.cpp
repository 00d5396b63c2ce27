#include "client/server/online/AllianceHttpClients.h"

#include "client/server/online/OnlineClients.h"

namespace Velmor {
namespace {

[[maybe_unused]] const bool s_installed[] = {
    InstallsOnline<AllianceHttpClient>(),
};

} // namespace
} // namespace Velmor
