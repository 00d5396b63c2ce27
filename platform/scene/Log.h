#pragma once

#include <exception>
#include <string_view>

#include "core/Event.h"

namespace Velmor {

enum class LogLevel { Info, Warning, Error, Exception };

/// The game's diary. While nobody listens to OnMessage, all but Info goes to the standard error stream.
class Log {
public:
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    /// `source` is the object whose code threw, if that is known.
    static void Caught(const std::exception_ptr& error, const Object* source = nullptr);
    static void Write(LogLevel level, std::string_view message);

    /// For the rest of the run, `passes` chooses the lines that go to the standard error stream.
    static void SetOutputFilter(bool (*passes)(LogLevel level, std::string_view message));
    /// Outlasts the run; a handler ends with its owner.
    static Event<LogLevel, std::string_view>& OnMessage();
};

std::string MessageOf(const std::exception_ptr& error);

/// Runs `step`, and logs what it throws in place of passing it on.
template <class Step>
void Guarded(const Object* source, Step&& step) {
    try {
        step();
    } catch (const std::exception&) {
        Log::Caught(std::current_exception(), source);
    }
}

} // namespace Velmor
