/*
 * Sends each message to one place: the handlers of OnMessage if there are any, otherwise the
 * standard error stream, if the filter or the default rule lets it through. Caught turns an
 * exception into such a message, naming the class of its source if one is given.
 */
#include "platform/scene/Log.h"

#include <array>
#include <cstdio>

#include "core/Format.h"
#include "platform/scene/PerRun.h"

namespace Velmor {
namespace {

bool (*outputFilter)(LogLevel, std::string_view) = nullptr;

std::string_view PrefixOf(LogLevel level) {
    // The order must follow the enumerators of LogLevel, whose value is the index.
    constexpr std::array Prefixes{"info", "warning", "error", "exception"};
    return Prefixes.at(static_cast<std::size_t>(level));
}

} // namespace

void Log::Caught(const std::exception_ptr& error, const Object* source) {
    const std::string message = MessageOf(error);
    Write(LogLevel::Exception, source ? Format("{0} (in {1})", message, source->ClassName()) : message);
}

void Log::Write(LogLevel level, std::string_view message) {
    if (OnMessage().HasHandlers()) {
        OnMessage().Raise(level, message);
    } else if (outputFilter ? outputFilter(level, message) : level != LogLevel::Info) {
        std::fputs(Format("{0}: {1}\n", PrefixOf(level), message).c_str(), stderr);
    }
}

void Log::SetOutputFilter(bool (*passes)(LogLevel, std::string_view)) {
    outputFilter = passes;
    // A plain static would carry the filter into the next run, so its reset is registered here.
    AtEndOfRun([] { outputFilter = nullptr; });
}

Event<LogLevel, std::string_view>& Log::OnMessage() {
    static Event<LogLevel, std::string_view> event;
    return event;
}

std::string MessageOf(const std::exception_ptr& error) {
    // Rethrowing a null exception_ptr is undefined, so it gives an empty message.
    if (!error) {
        return {};
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    }
}

} // namespace Velmor
