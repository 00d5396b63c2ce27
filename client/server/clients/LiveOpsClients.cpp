#include "client/server/clients/LiveOpsClients.h"

#include "client/server/clients/EnvelopeClass.h"

// The operations of these interfaces are compiled here, with their table, and nowhere else.
namespace Velmor {

IChallengePassClient::~IChallengePassClient() = default;
IDailyLiveOpsClient::~IDailyLiveOpsClient() = default;
IMailBoxClient::~IMailBoxClient() = default;
IRedeemCodeClient::~IRedeemCodeClient() = default;
IAdsClient::~IAdsClient() = default;

} // namespace Velmor
