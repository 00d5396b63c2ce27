#include "client/server/ValidationWrapper.h"

#include "client/server/ValidationRequestCallbackHandler.h"

namespace Velmor {

void ValidationWrapperBase::Register(RequestTask task) {
    ValidationRequestCallbackHandler::Instance()->AddRequest(std::move(task));
}

void ValidationWrapperBase::ConstructDispatcher() {
    ValidationRequestCallbackHandler::Construct();
}

} // namespace Velmor
