/*
 * Sends predicted requests against the save as it was before the prediction, and counts
 * registrations to prove that one was really sent. Both the immediate and the deferred path end in
 * SendPredicted, and the wrapper called by `send` reaches Register, which raises the count.
 */
#include "client/server/ValidationWrapper.h"

#include "client/frame/save/SaveManager.h"
#include "client/server/ValidationRequestCallbackHandler.h"

namespace Velmor {

MockSaveSnapshot ValidationWrapperBase::SnapshotForPrediction() {
    return SaveManager::SnapshotMockSave();
}

void PredictedRequest::Send() const {
    // Cleared before sending, so a nested or later call finds nothing, even if this one throws.
    if (const std::function<void()> send = std::exchange(m_pending->send, nullptr)) {
        ValidationWrapperBase::SendPredicted(std::exchange(m_pending->before, {}), send);
    }
}

PredictedRequest ValidationWrapperBase::PredictForLater(const Prediction& predict, std::function<void()> send) {
    const Ref<PredictedRequest::Pending> pending = MakeRef<PredictedRequest::Pending>();
    pending->before = SnapshotForPrediction();
    predict();
    pending->send = std::move(send);
    return PredictedRequest(pending);
}

void ValidationWrapperBase::SendPredicted(const MockSaveSnapshot& before, const std::function<void()>& send) {
    const int registered = *s_registered;
    SaveManager::SendOnSnapshot(before, send);
    // If the count was 4 and is still 4, `send` registered nothing.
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
