/*
 * Passes each message to the hook for its kind. The hooks are read at every call, so one set later
 * takes effect from the next message.
 */
#include "engine/base/LogEngine.h"

namespace Velmor {
namespace {

void CallIfSet(const auto& hook, const auto&... arguments) {
    // Calling an empty std::function would throw std::bad_function_call.
    if (hook) {
        hook(arguments...);
    }
}

} // namespace

void LogEngine::DebugLog(const std::string& msg) {
    CallIfSet(logFunc, msg);
}

void LogEngine::DebugLogWarning(const std::string& msg) {
    CallIfSet(logWarningFunc, msg);
}

void LogEngine::DebugLogError(const std::string& msg) {
    CallIfSet(logErrorFunc, msg);
}

void LogEngine::TooltipMessage(const std::string& msg, std::optional<LogColor> logColor, float duration,
                               bool showBackground) {
    CallIfSet(logUITooltip, msg, logColor, duration, showBackground);
}

} // namespace Velmor
