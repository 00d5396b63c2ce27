#pragma once

#include <string_view>

#include "core/Errors.h"
#include "core/time/TimeSpan.h"

namespace Velmor {

/// Walks the text of a date or a duration, and throws FormatException where it is not as expected.
class TimeScanner {
public:
    explicit TimeScanner(std::string_view text) : m_rest(text) {}

    static void Require(bool condition) {
        if (!condition) {
            throw FormatException("String was not recognized as a valid time.");
        }
    }

    bool AtEnd() const { return m_rest.empty(); }

    bool Skip(char letter) {
        const bool found = m_rest.starts_with(letter);
        m_rest.remove_prefix(found ? 1 : 0);
        return found;
    }

    int Digits(int atLeast, int atMost) {
        int value = 0;
        int count = 0;
        for (; count < atMost && AtDigit(); ++count) {
            value = value * 10 + TakeDigit();
        }
        Require(count >= atLeast);
        return value;
    }

    int TwoDigitsAfter(char separator) {
        Require(Skip(separator));
        return Digits(2, 2);
    }

    /// A fraction of a second, if one follows. What is finer than a tick is dropped.
    TimeSpan Fraction() {
        int64_t ticks = 0;
        if (Skip('.')) {
            Require(AtDigit());
            for (int64_t unit = TimeSpan::TicksPerSecond / 10; AtDigit(); unit /= 10) {
                ticks += TakeDigit() * unit;
            }
        }
        return TimeSpan::FromTicks(ticks);
    }

private:
    bool AtDigit() const { return !AtEnd() && m_rest.front() >= '0' && m_rest.front() <= '9'; }

    int TakeDigit() {
        const int digit = m_rest.front() - '0';
        m_rest.remove_prefix(1);
        return digit;
    }

    std::string_view m_rest;
};

} // namespace Velmor
