/*
 * Pins down the edge values of the engine's shared helpers: where a tolerance ends, which bound a
 * draw includes, who wins a tie and what empty input gives. Each test calls the helpers directly
 * and needs no board or player. Several tests write static state, such as the clock drift, the
 * random seed and the event switch, and do not put it back themselves.
 */
#include "engine/base/EngineMath.h"
#include "engine/base/ExceptionExtensions.h"
#include "engine/base/Sequences.h"
#include "engine/base/StateEvent.h"
#include "engine/base/TimeWrapper.h"
#include "engine/save/SaveData.h"
#include "tests/support/engine/RulesTest.h"

namespace Velmor {
namespace {

using testing::ElementsAre;
using EngineBaseTest = RulesTest;

TEST_F(EngineBaseTest, TheClockSubtractsTheDriftAndAllowsTenSeconds) {
    TimeWrapper::TimedriftSeconds = 3.5;
    // The drift is taken off the clock: with 3.5 seconds of drift, the time is 3.5 seconds before
    // Start.
    const DateTime now = Start.AddSeconds(-3.5);
    EXPECT_EQ(TimeWrapper::UtcNow(), now);
    // The tolerance includes its limit: a timer due in exactly 10 seconds counts as completed, one
    // due in 10.001 does not.
    EXPECT_TRUE(TimeWrapper::ServerValidationTimerCompleted(now.AddSeconds(10)));
    EXPECT_FALSE(TimeWrapper::ServerValidationTimerCompleted(now.AddSeconds(10.001)));
    EXPECT_TRUE(TimeWrapper::ServerValidationTimeWithinTreshold(now.AddSeconds(-10)));
    EXPECT_FALSE(TimeWrapper::ServerValidationTimerExpired(now.AddSeconds(-10)));
    EXPECT_FALSE(TimeWrapper::TimeExpired(now.AddSeconds(-5), TimeSpan::FromSeconds(5)));

    // The offset is cut towards zero to whole hours, so -3.5 becomes -3 and not -4.
    clock.SetUtcOffset(TimeSpan::FromHours(-3.5));
    EXPECT_EQ(TimeWrapper::GetLocalUtcOffset(), -3);
    EXPECT_EQ(TimeWrapper::MinValue.ToString(), "0001-01-01T01:00:00Z");
    EXPECT_EQ(TimeWrapper::TimeWithThreshold(TimeWrapper::MaxValue, true).ToString(), "9999-12-31T23:59:59.9999999Z");
}

TEST_F(EngineBaseTest, DrawsCoverTheirRangesAndRepeatWithTheSeed) {
    const auto draw = [] {
        // Seeding inside the lambda starts both runs from the same state, without which they could
        // not be compared.
        EngineMath::Seed(7);
        return Select(std::vector<int>(200),
                      [](int) { return std::pair(EngineMath::Random(-1, 1), EngineMath::Random(2)); });
    };
    const auto draws = draw();
    EXPECT_EQ(draws, draw());
    // The form with two bounds includes the upper one and gives -1, 0 or 1. The form with one
    // bound excludes it and gives 0 or 1. That makes six pairs, and 200 draws are enough to meet
    // them all.
    EXPECT_EQ(std::set(draws.begin(), draws.end()).size(), 3u * 2u);
    EXPECT_EQ(EngineMath::RandomStepwiseRoll(0, 3, 1), 3);
    // The two forms differ when several entries have a chance of 1: pairs give the last such
    // entry, 4, and tuples give the first, 3.
    EXPECT_EQ(EngineMath::RandomTieredRoll<int>(std::vector<std::pair<int, float>>{{3, 1}, {4, 1}, {5, -1}}), 4);
    EXPECT_EQ(EngineMath::RandomTieredRoll<int>(std::vector<std::tuple<int, float, int>>{{3, 1, 9}, {4, 1, 9}}), 3);
    // Halfway from 0 to -5 is -2.5, which rounds to -3 and not to -2.
    EXPECT_EQ(EngineMath::LerpRounded(0, -5, 0.5f), -3);
    EXPECT_EQ(EngineMath::PositiveModulus(-7, 3), 2);
}

TEST_F(EngineBaseTest, SamplesSkipWhatHasNoWeightAndTiesGoToTheFirst) {
    using Entry = std::pair<char, int>;
    const std::vector<Entry> entries{{'a', 0}, {'b', 2}, {'c', 2}, {'d', 0}};
    // The weights add up to 4, so b covers the points below 0.5 and c the rest. Point 1 still
    // gives c, because d has no weight.
    for (const auto& [point, expected] : {std::pair(0.f, 'b'), {0.49f, 'b'}, {0.5f, 'c'}, {1.f, 'c'}}) {
        EXPECT_EQ(GetByWeightedSample(entries, point, &Entry::second).first, expected) << point;
    }
    EXPECT_THROW(GetByWeightedSample(entries, 1.2f, &Entry::second), ArgumentOutOfRangeException);
    EXPECT_THROW(GetByWeightedSample(std::vector{0, 0}, 0, std::identity()), IndexOutOfRangeException);
    EXPECT_EQ(GetByIndexedSample(entries, 0.25f).first, 'b');
    // Four entries at point 1 would give index 4, so the last entry is taken instead.
    EXPECT_EQ(GetByIndexedSample(entries, 1).first, 'd');
    EXPECT_EQ(MaxBy(entries, &Entry::second).first, 'b');
    EXPECT_EQ(MinBy(entries, &Entry::second).first, 'a');
}

TEST_F(EngineBaseTest, SeparatedTextsKeepEmptyParts) {
    EXPECT_EQ(JoinStrings(SplitIntoInts("1, -2,+3"), ";"), "1;-2;3");
    EXPECT_THAT(SplitIntoStrings("a,,b"), ElementsAre("a", "", "b"));
    EXPECT_THAT(SplitIntoInts(""), ElementsAre());
    EXPECT_THROW(SplitIntoInts("1,x"), FormatException);
}

TEST_F(EngineBaseTest, AGroupOfErrorsIsFlattenedChainByChain) {
    std::exception_ptr chain;
    try {
        try {
            throw FormatException("inner");
        } catch (...) {
            // The nesting has to happen inside the handler, where the inner error is still the
            // current one and can be attached.
            std::throw_with_nested(IOException("outer"));
        }
    } catch (...) {
        chain = std::current_exception();
    }
    const AggregateException group({chain, std::make_exception_ptr(ArgumentException("second"))});
    EXPECT_THAT(Select(ExceptionExtensions::GetAllInnerExceptionMessagesAndStacktrace(group),
                       &ExceptionExtensions::MessageAndStacktrace::message),
                ElementsAre("IOException: outer", "FormatException: inner", "ArgumentException: second"));
}

TEST_F(EngineBaseTest, StateEventsObeyTheSwitch) {
    StateEvent<int> changed;
    std::vector<int> heard;
    changed.Add(&listener, [&](int value) { heard.push_back(value); });
    changed.Raise(1);
    CallEventState::CallEvents = false;
    changed.Raise(2);
    EXPECT_THAT(heard, ElementsAre(1));
}

TEST_F(EngineBaseTest, TheFirstSectionStaysCurrent) {
    // A type local to this test has its own current instance, so the first call finds none loaded.
    struct Section : SaveData<Section> {};
    Section first;
    Section second;
    EXPECT_THROW_WITH(Section::Instance(), InvalidOperationException, "hasn't been loaded yet");
    Section::AddInstanceIfNull(&first);
    Section::AddInstanceIfNull(&second);
    EXPECT_EQ(&Section::Instance(), &first);
    // The switch sits on the default SaveData<> and yet governs Section too. It wins even though
    // an instance is loaded.
    SaveData<>::ThrowErrorIfStaticInstanceUsed = true;
    EXPECT_THROW_WITH(Section::Instance(), InvalidOperationException, "on server");
}

} // namespace
} // namespace Velmor
