/*
 * Flattens nested and grouped errors into lists of messages, the outer error before its causes.
 * Both overloads follow a chain through WalkChain; the one for a group first opens each member by
 * rethrowing it, as an exception_ptr cannot be read directly.
 */
#include "engine/base/ExceptionExtensions.h"

#include <functional>

#include "core/Lists.h"

namespace Velmor::ExceptionExtensions {
namespace {

void WalkChain(const std::exception& error, const std::function<void(const std::exception&)>& visit) {
    visit(error);
    try {
        // Does nothing when no error is nested, which ends the recursion.
        std::rethrow_if_nested(error);
    } catch (const std::exception& inner) {
        // The recursion stays inside the handler because `inner` is only certain to live that
        // long.
        WalkChain(inner, visit);
    }
}

/// The library throws a nesting error as a class of its own, `Wrapper<TheClass>`.
std::string ClassNameOf(const std::exception& error) {
    std::string name = SimpleName(typeid(error));
    if (dynamic_cast<const std::nested_exception*>(&error) && name.ends_with('>')) {
        name.pop_back();
        // "Wrapper<Velmor::JsonException" is cut after its last ':' or '<', leaving
        // "JsonException". If neither occurs, npos + 1 is 0 and nothing is erased.
        name.erase(0, name.find_last_of(":<") + 1);
    }
    return name;
}

} // namespace

std::vector<MessageAndStacktrace> GetAllInnerExceptionMessagesAndStacktrace(const std::exception& e) {
    std::vector<MessageAndStacktrace> entries;
    WalkChain(e, [&](const std::exception& error) { entries.push_back({error.what()}); });
    std::erase_if(entries, [](const MessageAndStacktrace& entry) { return entry.message.empty(); });
    return entries;
}

std::vector<MessageAndStacktrace> GetAllInnerExceptionMessagesAndStacktrace(const AggregateException& ae) {
    std::vector<MessageAndStacktrace> entries;
    for (const std::exception_ptr& inner : ae.InnerExceptions()) {
        try {
            std::rethrow_exception(inner);
        } catch (const AggregateException& group) {
            // A group within a group adds its leaves in place, and its own message is not listed.
            Append(entries, GetAllInnerExceptionMessagesAndStacktrace(group));
        } catch (const std::exception& leaf) {
            WalkChain(leaf, [&](const std::exception& error) {
                entries.push_back({ClassNameOf(error) + ": " + error.what()});
            });
        }
    }
    return entries;
}

} // namespace Velmor::ExceptionExtensions
