#pragma once

#include "core/Event.h"

namespace Velmor {

/// The one switch over all state events. It is off while rules run on a copy of the save, which no view may hear of.
struct CallEventState {
    static inline bool CallEvents = false;
};

/// An event by which the state tells the client of a change.
template <class... Args>
class StateEvent : public Event<Args...> {
public:
    void Raise(Args... args) const {
        if (CallEventState::CallEvents) {
            Event<Args...>::Raise(args...);
        }
    }
};

} // namespace Velmor
