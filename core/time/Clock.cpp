/*
 * Reads the device's time as UTC ticks and its zone offset, and holds the pointer behind
 * Clock::Current(), which starts at the system's clock.
 */
#include "core/time/Clock.h"

#include <chrono>
#include <ctime>

namespace Velmor {
namespace {

class SystemClock final : public Clock {
public:
    DateTime UtcNow() const override {
        using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
        const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
        return {DateTime::UnixEpochTicks + sinceEpoch.count(), DateTimeKind::Utc};
    }

    TimeSpan UtcOffset() const override {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        // The field holds seconds east of UTC, daylight saving included. If the conversion fails,
        // the offset is zero.
        return localtime_r(&now, &local) ? TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff)) : TimeSpan();
    }
};

// Both are initialized at compile time, so even static constructors elsewhere can ask for the
// current clock.
constinit const SystemClock systemClock;
constinit const Clock* currentClock = &systemClock;

} // namespace

const Clock& Clock::Current() {
    return *currentClock;
}

ManualClock::ManualClock(DateTime utcNow)
    : m_now(utcNow.WithKind(DateTimeKind::Utc)), m_installed(currentClock, this) {}

} // namespace Velmor
