#pragma once

#include "core/ScopedValue.h"
#include "core/time/DateTime.h"

namespace Velmor {

/// The device's date, time and zone. Nothing else in the game asks the system for them.
class Clock {
public:
    virtual ~Clock() = default;

    /// The system's clock, unless a ManualClock exists.
    static const Clock& Current();

    virtual DateTime UtcNow() const = 0;
    virtual TimeSpan UtcOffset() const = 0;
    DateTime LocalNow() const { return (UtcNow() + UtcOffset()).WithKind(DateTimeKind::Unspecified); }
};

/// A clock that moves only when told to. It is the current one for as long as it exists.
class ManualClock final : public Clock {
public:
    explicit ManualClock(DateTime utcNow);

    DateTime UtcNow() const override { return m_now; }
    TimeSpan UtcOffset() const override { return m_offset; }

    void Set(DateTime utcNow) { m_now = utcNow.WithKind(DateTimeKind::Utc); }
    void Advance(TimeSpan span) { m_now += span; }
    void SetUtcOffset(TimeSpan offset) { m_offset = offset; }

private:
    DateTime m_now;
    TimeSpan m_offset;
    ScopedValue<const Clock*> m_installed;
};

} // namespace Velmor
