#pragma once

#include <string>
#include <vector>

#include "core/Errors.h"

/// Chains of errors (`std::throw_with_nested`), flattened for the log.
namespace Velmor::ExceptionExtensions {

struct MessageAndStacktrace {
    std::string message;
    /// Empty: a C++ exception carries none.
    std::string stacktrace;
};

/// The error and those nested in it, without the ones that have no message.
std::vector<MessageAndStacktrace> GetAllInnerExceptionMessagesAndStacktrace(const std::exception& e);
/// The chain of each leaf error, with "ClassName: " before every message.
std::vector<MessageAndStacktrace> GetAllInnerExceptionMessagesAndStacktrace(const AggregateException& ae);

} // namespace Velmor::ExceptionExtensions
