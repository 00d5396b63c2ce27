#include "client/server/online/LiveOpsHttpClients.h"

#include "client/server/online/OnlineClients.h"

// The interfaces' tables of operations are compiled here, beside the online clients that serve them.
namespace Velmor {
namespace {

[[maybe_unused]] const bool s_installed = InstallsOnline<ChallengePassHttpClient, DailyLiveOpsHttpClient,
                                                         MailBoxHttpClient, RedeemCodeHttpClient, AdsHttpClient>();

} // namespace

IChallengePassClient::~IChallengePassClient() = default;
IDailyLiveOpsClient::~IDailyLiveOpsClient() = default;
IMailBoxClient::~IMailBoxClient() = default;
IRedeemCodeClient::~IRedeemCodeClient() = default;
IAdsClient::~IAdsClient() = default;

} // namespace Velmor
