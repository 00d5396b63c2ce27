/*
 * Queues host events as they arrive and turns them, once per frame, into a picture that holds
 * still until the next: touches, typing, wheel and turning. NextFrame drops the touches that ended
 * in the last frame, resets what counts per frame, and takes events in order until one has to
 * wait. That one and everything behind it stay queued, whatever their kind, so the order of events
 * is kept.
 */
#include "platform/input/Pointers.h"

#include <algorithm>

#include "core/Lists.h"

namespace Velmor {

void Pointers::Push(HostEvent event) {
    m_waiting.push_back(std::move(event));
}

void Pointers::NextFrame() {
    std::erase_if(m_touches, [](const Touch& touch) { return touch.ended; });
    for (Touch& touch : m_touches) {
        touch.began = false;
        touch.delta = {};
    }
    m_typing.clear();
    m_wheel = 0;
    m_turnDrag = {};
    while (!m_waiting.empty() && Take(m_waiting.front())) {
        m_waiting.pop_front();
    }
    if (const Touch* primary = Primary()) {
        m_position = primary->position;
    }
}

const Touch* Pointers::Find(int id) const {
    const auto found = std::ranges::find(m_touches, id, &Touch::id);
    return found == m_touches.end() ? nullptr : &*found;
}

const Touch* Pointers::Primary() const {
    // There is at most one, since only a touch that joins an empty list is marked. A finger that
    // outlasts it is not promoted: the next primary touch comes only after all have lifted.
    const auto found = std::ranges::find_if(m_touches, &Touch::primary);
    return found == m_touches.end() ? nullptr : &*found;
}

bool Pointers::WentDown() const {
    return Primary() && Primary()->began;
}

bool Pointers::IsHeld() const {
    return Primary() && !Primary()->ended;
}

bool Pointers::WentUp() const {
    return Primary() && Primary()->ended;
}

bool Pointers::BackPressed() const {
    return Any(m_typing,
               [](const HostEvent& event) { return event.kind == HostEvent::Kind::Key && event.key == HostKey::Back; });
}

/// False if the event has to wait for the next frame.
bool Pointers::Take(const HostEvent& event) {
    using enum HostEvent::Kind;
    switch (event.kind) {
        case PointerDown:
        case PointerMove:
        case PointerUp:
        case PointerCancel: return TakeTouch(event);
        case Wheel:
            // Notches add up over the frame, while the position is that of the last event.
            m_wheel += event.wheel;
            m_wheelPosition = event.position;
            return true;
        case Turn:
            m_turnDrag += event.delta;
            m_turnPosition = event.position;
            return true;
        case Key:
        case Text: m_typing.push_back(event); return true;
        // Other kinds count as taken, or they would hold up the queue for good.
        default: return true;
    }
}

bool Pointers::TakeTouch(const HostEvent& event) {
    const auto touch = std::ranges::find(m_touches, event.pointer, &Touch::id);
    if (touch == m_touches.end()) {
        // A move or lift of an unknown pointer is swallowed. If it waited, the press that could
        // make the pointer known would be stuck behind it.
        if (event.kind != HostEvent::Kind::PointerDown) {
            return true;
        }
        if (Any(m_touches, &Touch::ended)) {
            return false; // Otherwise one tap after another would count as two fingers.
        }
        m_touches.push_back({.id = event.pointer,
                             .position = event.position,
                             .start = event.position,
                             .began = true,
                             .primary = m_touches.empty()});
        return true;
    }
    // A touch changes no further in the frame in which it began or ended. If down, move and up
    // arrive together, the first frame shows only the beginning, and the second both the movement
    // and the end.
    if (touch->began || touch->ended) {
        return false;
    }
    if (event.kind == HostEvent::Kind::PointerMove || event.kind == HostEvent::Kind::PointerUp) {
        // Several moves in one frame add up: from x 10 to 14 and then to 11 leaves a delta of 1.
        touch->delta += event.position - touch->position;
        touch->position = event.position;
    }
    // Anything but a move ends the touch, and anything but a proper lift also marks it as
    // canceled.
    touch->ended = event.kind != HostEvent::Kind::PointerMove;
    touch->canceled = touch->ended && event.kind != HostEvent::Kind::PointerUp;
    // A finger that comes down twice has lifted unseen: this ends the old touch, and the event then starts a new one.
    return event.kind != HostEvent::Kind::PointerDown;
}

} // namespace Velmor
