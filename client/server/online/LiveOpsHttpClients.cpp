#include "client/server/online/LiveOpsHttpClients.h"

#include "client/server/online/OnlineClients.h"

namespace Velmor {
namespace {

[[maybe_unused]] const bool s_installed[] = {
    InstallsOnline<ChallengePassHttpClient>(), InstallsOnline<DailyLiveOpsHttpClient>(),
    InstallsOnline<MailBoxHttpClient>(),       InstallsOnline<RedeemCodeHttpClient>(),
    InstallsOnline<AdsHttpClient>(),
};

} // namespace
} // namespace Velmor
