#pragma once

#include <deque>
#include <span>
#include <vector>

#include "platform/host/HostEvent.h"

namespace Velmor {

/// A finger on the screen, or the mouse with its button held. It is still listed in the frame in which it lifts.
struct Touch {
    int id = 0;
    /// In pixels from the lower left.
    Vector2 position;
    /// Since the last frame.
    Vector2 delta;
    Vector2 start;
    bool began = false;
    bool ended = false;
    /// It ended because the system took it away, so it clicks nothing.
    bool canceled = false;
    /// It came down on an empty screen.
    bool primary = false;
};

/// What the player is doing in this frame, whether or not anything may react to it.
class Pointers {
public:
    void Push(HostEvent event);
    /// Takes in what was pushed. A touch never begins and ends in one frame: the rest waits for the next.
    void NextFrame();

    std::span<const Touch> Touches() const { return m_touches; }
    int TouchCount() const { return static_cast<int>(m_touches.size()); }
    bool HasSecondFinger() const { return TouchCount() > 1; }
    const Touch* Find(int id) const;
    const Touch* Primary() const;

    /// Where the primary touch is, or last was.
    Vector2 Position() const { return m_position; }
    // These three are about the primary touch.
    bool WentDown() const;
    bool IsHeld() const;
    bool WentUp() const;

    /// In notches; positive is away from the player.
    float Wheel() const { return m_wheel; }
    Vector2 WheelPosition() const { return m_wheelPosition; }
    /// How far the mouse was dragged with its right button held in this frame, in pixels up and to the right.
    Vector2 TurnDrag() const { return m_turnDrag; }
    Vector2 TurnPosition() const { return m_turnPosition; }

    bool BackPressed() const;
    /// The Key and Text events of this frame.
    std::span<const HostEvent> Typing() const { return m_typing; }
    /// Hides this frame's typing from whoever looks later.
    void ConsumeTyping() { m_typing.clear(); }

private:
    bool Take(const HostEvent& event);
    bool TakeTouch(const HostEvent& event);

    std::deque<HostEvent> m_waiting;
    std::vector<Touch> m_touches;
    std::vector<HostEvent> m_typing;
    Vector2 m_position;
    float m_wheel = 0;
    Vector2 m_wheelPosition;
    Vector2 m_turnDrag;
    Vector2 m_turnPosition;
};

} // namespace Velmor
