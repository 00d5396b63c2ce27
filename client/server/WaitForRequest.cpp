#include "client/server/WaitForRequest.h"

#include "engine/protocol/BaseResponse.h"

namespace Velmor {

Task<> ReleaseQueueAfter(RequestTask task) {
    // Unlike the task itself, this wait ends in the frame in which the routines see it, and after them. So a save that
    // was waited for is installed before the next request takes its row version.
    co_await task.Completion();
    const Ref<RequestCallback<>> callback = task.IsSucceeded() ? task.Result() : nullptr;
    if (!callback) {
        co_return;
    }
    const Ref<BaseResponse> answer = callback->GetResponse<BaseResponse>();
    if (!answer || answer->status == ResponseStatus::OK) {
        callback->SetRequestCallbackSuccess();
    } else {
        callback->SetRequestCallbackFailed();
    }
}

} // namespace Velmor
