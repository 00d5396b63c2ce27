#include "client/server/clients/AllianceClients.h"

#include "client/server/clients/EnvelopeClass.h"

// The operations of these interfaces are compiled here, with their table, and nowhere else.
namespace Velmor {

IAllianceClient::~IAllianceClient() = default;

} // namespace Velmor
