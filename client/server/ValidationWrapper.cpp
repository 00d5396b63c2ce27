#include "client/server/ValidationWrapper.h"

#include "client/frame/save/SaveManager.h"
#include "client/server/ValidationRequestCallbackHandler.h"

namespace Velmor {

MockSaveSnapshot ValidationWrapperBase::SnapshotForPrediction() {
    return SaveManager::SnapshotMockSave();
}

void ValidationWrapperBase::SendPredicted(const std::function<void()>& send) {
    const int registered = *s_registered;
    send();
    if (*s_registered == registered) {
        throw InvalidOperationException("A prediction was made for a request that was not sent");
    }
}

void ValidationWrapperBase::Register(RequestTask task) {
    ++*s_registered;
    ValidationRequestCallbackHandler::Instance()->AddRequest(std::move(task));
}

void ValidationWrapperBase::ConstructDispatcher() {
    ValidationRequestCallbackHandler::Construct();
}

} // namespace Velmor
