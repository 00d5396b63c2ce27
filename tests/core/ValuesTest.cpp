/*
 * Checks the value types by their texts and limits: dates and time spans, formatting, enum names
 * and number conversion. Parsing is strict and throws or returns nothing on bad text, while
 * arithmetic and conversion stop at the end of the range instead of overflowing.
 */
#include <gmock/gmock.h>

#include "core/Format.h"
#include "core/Text.h"
#include "core/time/Clock.h"
#include "tests/core/Lamps.h"

namespace Velmor {
namespace {

// Left and Right are separate bits, so both together make 3, which prints as "Left, Right". A
// Flame of 3 has no name and prints as the number.
enum class Sides { None = 0, Left = 1, Right = 2 };
BOOST_DESCRIBE_ENUM(Sides, None, Left, Right)
[[maybe_unused]] void IsFlags(Sides) {}

TEST(DateTime, ReadsAndWritesIsoTexts) {
    // A tick is 100 ns, so 99 ns are dropped. An offset is subtracted to reach UTC: 01:00 at
    // +05:30 is 19:30 on the day before. A text without a zone stays without one.
    const std::pair<const char*, const char*> cases[] = {
        {"0001-01-01T00:00:00", "0001-01-01T00:00:00"},
        {"9999-12-31T23:59:59.9999999Z", "9999-12-31T23:59:59.9999999Z"},
        {"2024-02-29T10:20:30.1200Z", "2024-02-29T10:20:30.12Z"},
        {"2024-02-29T10:20:30.000000099Z", "2024-02-29T10:20:30Z"},
        {"2025-01-01T01:00:00+05:30", "2024-12-31T19:30:00Z"},
        {"2025-01-01T01:00:00-0200", "2025-01-01T03:00:00Z"},
        {"2025-01-01", "2025-01-01T00:00:00"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(DateTime::Parse(text).ToString(), expected);
    }
    for (const char* bad : {"", "2025-02-29T00:00:00", "2025-01-01T24:00:00", "0000-01-01", "2025-01-01T00:00:00Zx"}) {
        EXPECT_THROW(DateTime::Parse(bad), FormatException) << bad;
    }
}

TEST(DateTime, ArithmeticStopsAtTheEndsAndIgnoresTheKind) {
    const DateTime noon = DateTime::Utc(2025, 3, 10, 12);
    EXPECT_EQ(noon.AddDays(1e300).Ticks(), DateTime::MaxTicks);
    EXPECT_EQ(noon.AddDays(-1e300), DateTime());
    EXPECT_EQ(noon, noon.WithKind(DateTimeKind::Unspecified));
    EXPECT_EQ(noon.Weekday(), DayOfWeek::Monday);
    // Going back from 12:00:07.8 to midnight of the day before takes 1 day, 12 hours and 7.8
    // seconds. As a double, 0.13f is slightly below 0.13, and that error must not show up in the
    // ticks.
    EXPECT_EQ((DateTime::Utc(2025, 3, 9) - noon.AddMinutes(0.13f)).ToString(), "-1.12:00:07.8000000");
    EXPECT_EQ(TimeSpan::Parse("-1.12:00:07.8").TotalSeconds(), -129607.8);

    ManualClock clock(noon);
    clock.SetUtcOffset(TimeSpan::FromHours(13));
    EXPECT_EQ(Clock::Current().LocalNow().ToString(), "2025-03-11T01:00:00");
}

TEST(Format, PrintsEveryKindOfValue) {
    EXPECT_EQ(Format("{1} {0} {1}", 0.1f, 2.0), "2 0.1 2");
    EXPECT_EQ(Format("{0}|{1}|{2}", Flame::High, static_cast<Flame>(3), Sides::Left | Sides::Right),
              "High|3|Left, Right");
    // An empty optional prints nothing, and a Ref prints the value it holds.
    EXPECT_EQ(Format("[{0}{1}] {2:02}", std::optional<int>(), MakeRef<TimeSpan>(), 7), "[00:00:00] 07");
    EXPECT_THROW(Format("{1}", 0), FormatException);
    EXPECT_EQ(TryParseEnum<Sides>("Right,Left"), Sides::Left | Sides::Right);
    EXPECT_FALSE(TryParseEnum<Flame>("Low, High"));
}

TEST(Numbers, ParseStrictlyAndConvertWithoutOverflow) {
    EXPECT_EQ(Parse<int>(" +12 "), 12);
    // The last text is INT32_MAX + 1.
    for (const char* bad : {"", "1x", "1.0", "+-1", "2147483648"}) {
        EXPECT_FALSE(TryParse<int>(bad)) << bad;
    }
    // ToInt cuts towards zero, clamps to the range and turns NaN into 0. RoundToInt takes a half
    // to the even neighbour.
    EXPECT_EQ(ToInt(-2.9f), -2);
    EXPECT_EQ(ToInt(3e9f), INT32_MAX);
    EXPECT_EQ(ToInt(INT64_MIN), INT32_MIN);
    EXPECT_EQ(ToInt(std::nan("")), 0);
    EXPECT_EQ(RoundToInt(2.5), 2);
}

} // namespace
} // namespace Velmor
