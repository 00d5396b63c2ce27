#pragma once

#include <functional>

#include "platform/animation/Motion.h"
#include "platform/scene/Transform.h"

namespace Velmor {

/// A small authored animation of one property, between a minimum and a maximum.
class Tween : public Component {
public:
    using TweenCallbackHandler = Event<>;

    static void Describe(Type<Tween>& type);

    virtual void Play() = 0;
    /// Plays the last tween backwards to its start. One that has completed needs `m_isRewindable`.
    virtual void Rewind();
    /// Leaves the property where it is, and runs no callback.
    virtual void Stop();
    virtual void SetToMinVal() = 0;
    virtual void SetToMaxVal() = 0;

    // These two stay until they are replaced.
    virtual void SetPlayCallback(std::function<void()> action) { m_playCallback = std::move(action); }
    virtual void SetRewindCallback(std::function<void()> action) { m_rewindCallback = std::move(action); }

    bool IsPlaying() const { return m_isPlaying; }
    bool UseCurve() const { return m_ease.KeyCount() > 1; }
    const Motion& GetTween() const { return m_tween; }

    // These two forget their handlers each time they are raised.
    TweenCallbackHandler OnPlayCallback;
    TweenCallbackHandler OnRewindCallback;

    float m_duration = 1;
    /// Negative for ever.
    int m_loop = 1;
    Curve m_ease;

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDestroy() override { Stop(); }

    /// Makes a motion that was just created this component's play.
    void Begin(Motion motion);
    virtual void DoPlayCallback();
    virtual void DoRewindCallback();

    /// The share of a whole play that `left` of the way takes. A way of no length takes no time.
    static float ShareOf(float left, float whole) { return whole > 0 ? left / whole : 0; }

private:
    Routine RunBackwards(Motion motion);

    bool m_playOnEnable = false;
    bool m_playOnAwake = false;
    bool m_isRewindable = false;
    bool m_isPlaying = false;
    Motion m_tween;
    std::function<void()> m_playCallback;
    std::function<void()> m_rewindCallback;
};

/// A tween of a vector or a colour.
template <class V>
class ValueTween : public Tween {
public:
    void SetToMinVal() override { Apply(m_minVal); }
    void SetToMaxVal() override { Apply(m_maxVal); }

    V m_minVal{};
    V m_maxVal{};

protected:
    /// For the `Describe` of a kind of tween.
    template <class Table>
    static Table& DescribeValues(Table& type) {
        return type.template Base<Tween>()
            .Field("m_minVal", &ValueTween::m_minVal)
            .Field("m_maxVal", &ValueTween::m_maxVal);
    }

    virtual void Apply(V value) = 0;

    void Run(V from, V to, float seconds) {
        Begin(Motion::Start(this, seconds, [this, from, to](float t) { Apply(LerpUnclamped(from, to, t)); }));
    }
};

/// One that can also run from its maximum to its minimum.
template <class V>
class FlippableTween : public ValueTween<V> {
public:
    bool m_flipMinMax = false;

protected:
    template <class Table>
    static Table& DescribeValues(Table& type) {
        return ValueTween<V>::DescribeValues(type).Field("m_flipMinMax", &FlippableTween::m_flipMinMax);
    }

    V StartValue() const { return m_flipMinMax ? this->m_maxVal : this->m_minVal; }
    V EndValue() const { return m_flipMinMax ? this->m_minVal : this->m_maxVal; }
};

} // namespace Velmor
