#pragma once

#include "client/frame/Singleton.h"

namespace Velmor {

/// The ticks that counters and pollers run on: about every second, and about every tenth. They drift late.
class Timer final : public SingletonComponent<Timer> {
public:
    static void Describe(Type<Timer>& type);

    // These two are emptied at the start of every scene change.
    static inline PerRun<Event<>> OnTimerTick;
    static inline PerRun<Event<>> OnTimerTickFast;
    static inline PerRun<Event<>> OnTimerTickPermanent;

private:
    void OnInit() override;
    void LateUpdate() override;

    float m_regularTimerTick = 1;
    float m_fastTimerTick = 0.1f;
    float m_regularTimer = 0;
    float m_fastTimer = 0;
};

} // namespace Velmor
