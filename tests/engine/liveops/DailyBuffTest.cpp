/*
 * Tests daily buffs from their text form to their end. The fixture registers two live buffs over
 * one design in a static list that the tests share, so its constructor fills that list anew. Tests
 * then move the clock and either ask the live data directly or run the state update, which opens
 * and archives buff records. The list tests compare days rather than Ids, since a day can differ
 * while Id and version stay equal.
 */
#include "core/Lists.h"
#include "core/serial/Serializer.h"
#include "engine/data/liveops/DailyBuffData.h"
#include "engine/data/liveops/DailyBuffLiveData.h"
#include "engine/logic/liveops/DailyLiveOpsLogic.h"
#include "engine/state/liveops/DailyLiveOpsState.h"
#include "tests/support/engine/RulesTest.h"

namespace Velmor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A weekly rotation of two buffs, on its first and last days: Thursday and Wednesday. Each starts between 10:00 and
/// 12:00, and lasts an hour.
class DailyBuffs : public RulesTest {
protected:
    static inline const DateTime Thursday = DateTime::Utc(2025, 3, 13);

    DailyBuffs() {
        // The start's date lies after the end's, so the window from 10:00 to 12:00 exists only if
        // the time of day alone counts.
        data.startActivationTime = DateTime::Utc(2001, 1, 2, 10);
        data.endActivationTime = DateTime::Utc(2000, 1, 1, 12);
        data.durationInMinutes = 60;
        data.buffTypeData.FastCrafting = 25;
        DailyBuffLiveData::SetInstancesIfDifferent({Live(1, 0), Live(2, 6)});
    }

    Ref<DailyBuffLiveData> Live(int id, int day, int version = 1) const {
        const auto live = MakeRef<DailyBuffLiveData>(day, &data);
        live->Id = id;
        live->Version = version;
        return live;
    }

    static std::vector<int> Days() {
        return Select(DailyBuffLiveData::AllBuffs(), &DailyBuffLiveData::daysFromStartDate);
    }

    // The update is given no time, so the clock has to be set before the call.
    void UpdateAt(DateTime time) {
        clock.Set(time);
        DailyLiveOpsLogic::UpdateDailyLiveOpsState(state, DailyBuffLiveData::AllBuffs());
    }

    DailyBuffData& data = AddDesign<DailyBuffData>(1, "fast_crafting");
    DailyLiveOpsState state;
};

// The text order is not the enum order: the second number, 2, belongs to the last enum value, and
// FastCrafting is the fifth number. Eight numbers are accepted and leave the ninth at 0, while two
// are refused.
TEST(BuffTypeData, IsWrittenAsOneText) {
    const BuffTypeData amounts = FromJson<BuffTypeData>(R"("1,2,3.5,4,5,6,7,8,0.1")");
    EXPECT_THAT(Select(EnumValues<BuffType>, [&](BuffType type) { return amounts.GetBuffAmount(type); }),
                ElementsAre(1, 3.5F, 4, 5, 6, 7, 8, 0.1F, 2));
    EXPECT_EQ(ToJson(amounts), R"("1,2,3.5,4,5,6,7,8,0.1")");

    EXPECT_EQ(BuffTypeData::Parse("1,2,3,4,5,6,7,8").ToString(), "1,2,3,4,5,6,7,8,0");
    EXPECT_THROW_WITH(BuffTypeData::Parse("1,2"), ArgumentException,
                      "can not parse string with 2 parameters into BuffTypeData");
    EXPECT_EQ(FromJson<BuffTypeData>(R"({"FastCrafting": 25})", {.authored = true}).ToString(), "0,0,0,0,25,0,0,0,0");
}

TEST_F(DailyBuffs, ABuffWhoseLiveDataIsLostIsFinished) {
    const auto lost = MakeRef<DailyBuffState>();
    // Activated just now, so its age cannot be what ends it.
    lost->activationTime = clock.UtcNow();
    state.dailyBuffStates.push_back(lost);
    DailyLiveOpsLogic::UpdateDailyLiveOpsState(state, {});
    EXPECT_TRUE(lost->archived);
    EXPECT_EQ(lost->isDirty, TrackingStatus::DELETED);
}

TEST_F(DailyBuffs, TheRotationTurnsTwoMinutesAfterMidnight) {
    const auto daysOn = [&](DateTime time) {
        clock.Set(time);
        return Select(Where(DailyBuffLiveData::AllBuffs(), &DailyBuffLiveData::IsCorrectDay), &DailyBuffLiveData::Id);
    };
    EXPECT_THAT(daysOn(Thursday.AddMinutes(-1)), ElementsAre(2));
    // At 00:01 Wednesday's buff is over and Thursday's has not begun.
    EXPECT_THAT(daysOn(Thursday.AddMinutes(1)), IsEmpty());
    EXPECT_THAT(daysOn(Thursday.AddMinutes(2)), ElementsAre(1));
    EXPECT_THAT(daysOn(Thursday.AddDays(1.5)), IsEmpty());
    // The clock stands at noon on Friday, yet the start is Thursday's: it belongs to the whole
    // round, not to the current day.
    EXPECT_EQ(DailyBuffLiveData::GetCurrentStartTime(), Thursday.AddMinutes(2));

    DailyBuffLiveData::SetInstancesIfDifferent({});
    EXPECT_THROW(DailyBuffLiveData::GetMaxDays(), InvalidOperationException);
}

TEST_F(DailyBuffs, TheServersListReplacesTheOldOneWhenAnIdOrAVersionDiffers) {
    // Same Ids and versions in another order, so the old list stays, although the days differ.
    DailyBuffLiveData::SetInstancesIfDifferent({Live(2, 3), Live(1, 4)});
    EXPECT_THAT(Days(), ElementsAre(0, 6));
    DailyBuffLiveData::SetInstancesIfDifferent({Live(1, 1), Live(3, 2)});
    EXPECT_THAT(Days(), ElementsAre(1, 2));
    DailyBuffLiveData::SetInstancesIfDifferent({Live(1, 1), Live(3, 5, 2)});
    EXPECT_THAT(Days(), ElementsAre(1, 5));
    // Of two entries with Id 4 the first is kept, hence day 2 and not 3.
    DailyBuffLiveData::SetInstancesIfDifferent({Live(4, 2), Live(4, 3), Live(5, 4)});
    EXPECT_THAT(Days(), ElementsAre(2, 4));

    // The bad entry comes second, yet Id 6 is not registered either: the list changes as a whole
    // or not at all.
    EXPECT_THROW_WITH(DailyBuffLiveData::SetInstancesIfDifferent({Live(6, 0), Live(0, 1)}), Exception,
                      "BaseData Id 0 not allowed");
    EXPECT_THAT(Days(), ElementsAre(2, 4));
}

TEST_F(DailyBuffs, ABuffRunsOnceOnItsDayAndComesRoundAgain) {
    // As read from a save whose buff is no longer registered.
    state.dailyBuffStates.push_back(MakeRef<DailyBuffState>());
    UpdateAt(Thursday.AddHours(10).AddSeconds(-1));
    EXPECT_THAT(state.ActiveBuffs(), IsEmpty());

    UpdateAt(Thursday.AddHours(10));
    EXPECT_EQ(state.ActiveAmount(BuffType::FastCrafting), 25);
    const Ref<DailyBuffState> buff = state.dailyBuffStates.back();

    // The buff ended at 11:00, but the window is open until 12:00. The update must not start it a
    // second time.
    UpdateAt(Thursday.AddHours(11.5));
    EXPECT_THAT(state.ActiveBuffs(), IsEmpty());
    EXPECT_TRUE(buff->archived);
    EXPECT_EQ(buff->isDirty, TrackingStatus::ADDED);

    // The end of the window is inclusive, so 12:00 sharp still starts a buff. The new round also
    // marks last week's record as deleted.
    UpdateAt(Thursday.AddDays(7).AddHours(12));
    EXPECT_EQ(buff->isDirty, TrackingStatus::DELETED);
    EXPECT_EQ(state.ActiveAmount(BuffType::FastCrafting), 25);
}

TEST_F(DailyBuffs, ABuffEndsAtMidnightAtTheLatest) {
    clock.Set(Thursday.AddMinutes(-1));
    EXPECT_TRUE(data.IsActive(Thursday.AddMinutes(-10)));
    // An activation one minute less a second ahead of the clock is not active yet.
    EXPECT_FALSE(data.IsActive(Thursday.AddSeconds(-1)));
    clock.Set(Thursday);
    // Only 10 of the 60 minutes have passed, but the day has changed.
    EXPECT_FALSE(data.IsActive(Thursday.AddMinutes(-10)));
}

} // namespace
} // namespace Velmor
