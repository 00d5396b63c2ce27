/*
 * Makes an operation left to the base throw at once, naming its path.
 */
#include "client/server/clients/ServiceClient.h"

#include "core/Format.h"

namespace Velmor {

RequestTask ServiceClient::Serve(EndpointCall call) {
    throw NotImplementedException(Format("Nothing answers {0} here", call.endpoint.Path()));
}

} // namespace Velmor
