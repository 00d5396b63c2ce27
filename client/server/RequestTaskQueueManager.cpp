/*
 * Each start function waits here beside a TaskSource whose task its caller already holds.
 * ProcessQueueOnce hands the front entry to Run, which starts it, publishes the answer through
 * that source and then waits for the report on how it was handled. While that lasts,
 * ongoingRequests is above zero and blocks the next start.
 */
#include "client/server/RequestTaskQueueManager.h"

#include <deque>

#include "platform/scene/Log.h"
#include "platform/scene/PerRun.h"

namespace Velmor::RequestTaskQueueManager {
namespace {

struct QueuedRequest {
    /// Tells whether the answer was handled as a success.
    Task<bool> ExecuteRequest() const {
        const Ref<RequestCallback<>> callback = co_await taskStartingFunction();
        // Taken before the answer is published, because publishing can let a waiter handle it and
        // report at once.
        const Task<bool> handling = callback->RequestCallbackHandlingSuccessStatus();
        requestStatus.SetResult(callback);
        co_return co_await handling;
    }

    void SkipRequest() const { requestStatus.SetResult(nullptr); }

    std::function<RequestTask()> taskStartingFunction;
    TaskSource<Ref<RequestCallback<>>> requestStatus;
};

struct State {
    std::deque<QueuedRequest> requestQueue;
    int ongoingRequests = 0;
};

PerRun<State> s_state;

void SkipWaitingRequests() {
    // The queue is emptied first, so a request that a resumed waiter adds lands in the new queue
    // and is not skipped.
    for (const QueuedRequest& request : std::exchange(s_state->requestQueue, {})) {
        request.SkipRequest();
    }
}

Task<> Run(QueuedRequest request) {
    ++s_state->ongoingRequests;
    bool succeeded = false;
    try {
        succeeded = co_await request.ExecuteRequest();
    } catch (const std::exception& error) {
        Log::Error(error.what());
        request.SkipRequest();
    }
    if (!succeeded) {
        SkipWaitingRequests();
    }
    --s_state->ongoingRequests;
}

} // namespace

RequestTask QueueRequest(std::function<RequestTask()> startRequestFunc) {
    s_state->requestQueue.push_back({std::move(startRequestFunc), {}});
    return s_state->requestQueue.back().requestStatus.GetTask();
}

void ProcessQueueOnce() {
    std::deque<QueuedRequest>& queue = s_state->requestQueue;
    if (HasRequestQueued() || queue.empty()) {
        return;
    }
    QueuedRequest next = std::move(queue.front());
    // Removed before it runs, or a failure would skip the running request along with the waiting
    // ones.
    queue.pop_front();
    Run(std::move(next));
}

bool HasRequestQueued() {
    return s_state->ongoingRequests > 0;
}

} // namespace Velmor::RequestTaskQueueManager
