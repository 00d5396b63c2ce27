/*
 * Keeps an event's handlers in a shared list that is replaced, not edited: a change copies the
 * live handlers, alters the copy and swaps it in. Whoever still holds the old list can therefore
 * finish walking it. Handlers that are no longer live drop out with each such copy.
 */
#include "core/Event.h"

#include <algorithm>

namespace Velmor {
namespace {

std::shared_ptr<const Life> LifeOf(const Object* owner) {
    // No owner gives a null life, which matches the handlers added without an owner.
    return owner ? owner->Watch() : nullptr;
}

} // namespace

bool EventBase::HasHandlers() const {
    return m_handlers && std::ranges::any_of(*m_handlers, &Handler::IsLive);
}

void EventBase::Append(const Object* owner, OperationId operation, std::shared_ptr<const void> function) {
    std::vector<Handler> handlers = LiveHandlers();
    handlers.push_back({LifeOf(owner), operation, std::move(function)});
    m_handlers = std::make_shared<std::vector<Handler>>(std::move(handlers));
}

void EventBase::RemoveLast(const Object* owner, OperationId operation) {
    std::vector<Handler> handlers = LiveHandlers();
    // Searched from the back, so of two equal registrations the later one goes.
    const auto last = std::find_if(handlers.rbegin(), handlers.rend(), [&, life = LifeOf(owner)](const Handler& h) {
        return h.owner == life && h.operation == operation;
    });
    if (last != handlers.rend()) {
        // A reverse iterator's base lies one past its element, hence the step: for the last of
        // three it gives index 2.
        handlers.erase(std::next(last).base());
        m_handlers = std::make_shared<std::vector<Handler>>(std::move(handlers));
    }
}

void EventBase::RemoveAll(const Object* owner) {
    std::vector<Handler> handlers = LiveHandlers();
    std::erase_if(handlers, [life = LifeOf(owner)](const Handler& handler) { return handler.owner == life; });
    m_handlers = std::make_shared<std::vector<Handler>>(std::move(handlers));
}

std::vector<EventBase::Handler> EventBase::LiveHandlers() const {
    std::vector<Handler> live;
    if (m_handlers) {
        // The extra place is for the handler that Append adds.
        live.reserve(m_handlers->size() + 1);
        std::ranges::copy_if(*m_handlers, std::back_inserter(live), &Handler::IsLive);
    }
    return live;
}

} // namespace Velmor
