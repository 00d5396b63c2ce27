#include "client/server/clients/ProgressClients.h"

#include "client/server/clients/EnvelopeClass.h"

// The operations of these interfaces are compiled here, with their table, and nowhere else.
namespace Velmor {

IMissionClient::~IMissionClient() = default;
IPlayerAvatarClient::~IPlayerAvatarClient() = default;
ITutorialClient::~ITutorialClient() = default;

} // namespace Velmor
