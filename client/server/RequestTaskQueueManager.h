#pragma once

#include "client/server/RequestCallback.h"

/// Lets the player's actions reach the server one at a time and in order. A request starts only when the answer before
/// it has been handled, and a failure drops all that wait behind it.
namespace Velmor::RequestTaskQueueManager {

/// Starts nothing. Hand the task to the dispatcher or to a WaitForRequest, or it holds up the queue for good.
RequestTask QueueRequest(std::function<RequestTask()> startRequestFunc);
/// Starts the next request, unless one is running.
void ProcessQueueOnce();
/// From the start of a request until its answer has been handled. Those that only wait do not count.
bool HasRequestQueued();

} // namespace Velmor::RequestTaskQueueManager
