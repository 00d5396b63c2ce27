#pragma once

#include "client/server/RequestCallback.h"

namespace Velmor {

/// Reports to the request queue how a request went that the dispatcher does not know of. It does so when a routine that
/// waits for the task has had its turn, and also if that routine has been stopped.
Task<> ReleaseQueueAfter(RequestTask task);

/// Lets a routine wait for an answer and judge it by itself: no callback runs, and no failure is routed.
///
///     const auto request = CraftValidationWrapper::WaitForCraftItem(recipe);
///     co_await request.WaitForResponse();
///     if (request.Response()->status == ResponseStatus::OK) ...
template <class T>
class WaitForRequest {
public:
    explicit WaitForRequest(RequestTask task) : m_task(std::move(task)) { ReleaseQueueAfter(m_task); }

    bool KeepWaiting() const { return !m_task.IsCompleted(); }
    Wait WaitForResponse() const { return m_task.Completion(); }

    /// Throws the task's error. A request that the queue skipped reads as UNKNOWN_UNHANDLEDERROR.
    Ref<T> Response() const {
        const Ref<RequestCallback<>> callback = m_task.Result();
        return callback ? Cast<RequestCallback<T>>(callback)->GetResponse() : MakeRef<T>();
    }

private:
    RequestTask m_task;
};

} // namespace Velmor
