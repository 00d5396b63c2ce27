/*
 * Switches state events off before a copy is made, and on again once.
 */
#include "client/frame/save/MockSave.h"

#include "engine/base/StateEvent.h"
#include "engine/save/PlayerSave.h"

namespace Velmor {

MockSave::MockSave(Ref<PlayerSave> (*makeCopy)()) : m_restoresEvents(CallEventState::CallEvents) {
    CallEventState::CallEvents = false;
    try {
        m_save = makeCopy();
    } catch (const std::exception&) {
        // No destructor runs for an object whose constructor throws.
        Dispose();
        throw;
    }
}

void MockSave::Dispose() {
    if (std::exchange(m_restoresEvents, false)) {
        CallEventState::CallEvents = true;
    }
}

} // namespace Velmor
