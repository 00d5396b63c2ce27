#pragma once

#include <functional>

#include "platform/animation/Curve.h"
#include "platform/math/Interpolation.h"
#include "platform/scene/Routine.h"

namespace Velmor {

class Object;

enum class LoopKind { Restart, BackAndForth };

/// A tween: a value on its way from one end to the other, moved on once a frame. This is a handle to it; one that is
/// empty, or whose motion has been discarded, ignores everything. A motion is discarded with its target.
class Motion {
public:
    static constexpr int Endless = -1;

    Motion() = default;
    /// `apply` is given the eased progress: 0 at once, and 1 at the end. It may capture the target as a bare pointer.
    static Motion Start(Ptr<const Object> target, float seconds, std::function<void(float)> apply);

    /// Linear at first. A curve of fewer than two keys is linear too; any other is stretched over the duration.
    const Motion& SetEase(Curve ease) const;
    /// How often it plays: 0 counts as 1, and any negative number as Endless.
    const Motion& SetLoops(int count, LoopKind kind = LoopKind::Restart) const;
    const Motion& SetDelay(float seconds) const;
    /// Keeps it once it is complete, so that it can be played backwards.
    const Motion& SetKept(bool kept) const;
    const Motion& OnComplete(std::function<void()> action) const;
    const Motion& OnDiscard(std::function<void()> action) const;

    /// Not yet discarded.
    bool IsAlive() const;
    bool IsPlaying() const;
    /// Ends it where it stands, without completing it.
    void Discard() const;
    /// Jumps to the end and completes, unless it is endless.
    void Complete() const;
    /// From where it stands, within its present loop, back to the start. There it rests, and is not discarded.
    void PlayBackwards() const;

    /// Waits while it plays.
    Wait operator co_await() const;

private:
    friend class MotionSystem;
    struct State;

    template <class Change>
    const Motion& IfAlive(Change change) const;

    std::weak_ptr<State> m_state;
};

/// Moves a number, vector or colour of the target: `Animate(m_icon, &Image::SetColor, from, to, 0.2f)`. The setter is
/// a member function, or takes the target and the value.
template <class Pointer, class Setter, class V>
Motion Animate(const Pointer& target, Setter set, V from, V to, float seconds) {
    auto* object = &*target;
    return Motion::Start(object, seconds, [=](float t) { std::invoke(set, *object, LerpUnclamped(from, to, t)); });
}

} // namespace Velmor
