/*
 * Describes the settings for customers' orders and answers questions about them. Two lookups turn
 * a player level into an order tier or a range of worth, by way of the same range table search.
 * The rest deals with trust orders: whether a time falls in a window, and how a real time of day
 * maps to a trust-order day of another length. The static conversions read the shared instance, so
 * it must be loaded before they are called.
 */
#include "engine/data/customers/OrderData.h"

#include "core/Type.h"
#include "engine/data/customers/RangeTable.h"
#include "engine/data/missions/MissionDescription.h"

namespace Velmor {
namespace {

// Both lookups by level share this text, so it speaks of a tier even when an order amount was
// asked for.
constexpr std::string_view NoTierError = "Could not find Tier with the level ({0}).";

/// The length of a trust-order day, as a share of a real one.
double DayShare() {
    constexpr float MinutesPerDay = 1440;
    // A day of 720 minutes gives 0.5. The setting must be above 0, since ScaledTime divides by
    // this share.
    return OrderData::instance->trustOrderMinutesPerDay / MinutesPerDay;
}

} // namespace

void PlayerTierKeyValuePair::Describe(Type<PlayerTierKeyValuePair>& type) {
    type.Field("tier", &PlayerTierKeyValuePair::tier).Field("max", &PlayerTierKeyValuePair::max);
}

void BigOrderAmount::Describe(Type<BigOrderAmount>& type) {
    type.Field("playerLevel", &BigOrderAmount::playerLevel)
        .Field("min", &BigOrderAmount::min)
        .Field("max", &BigOrderAmount::max);
}

void TrustOrderTimeWindow::Describe(Type<TrustOrderTimeWindow>& type) {
    type.Field("HourStart", &TrustOrderTimeWindow::HourStart).Field("HourEnd", &TrustOrderTimeWindow::HourEnd);
}

bool TrustOrderTimeWindow::WithinTimeWindow(DateTime time, float timedriftBuffer) const {
    // The time is moved back for the start and forward for the end. For 9 to 17 with a buffer of
    // 60, 09:00:30 counts as hour 8 and 16:59:30 as hour 17, so both are outside. Only hours are
    // compared, so a window must lie within one day: from 22 to 2 without a buffer, no hour passes
    // both tests.
    return time.AddSeconds(-timedriftBuffer).Hour() >= HourStart && time.AddSeconds(timedriftBuffer).Hour() < HourEnd;
}

void OrderData::Describe(Type<OrderData>& type) {
    // The tutorial mission is held as an Id but authored under another name. AuthoredAs belongs to
    // the entry just before it, so the two must stay together.
    type.Base<BaseData<>>()
        .Namespace("Velmor.KettlewickEngine.Data.Shop.Order")
        .Field("playertier", &OrderData::playertier)
        .Field("bigOrderAmounts", &OrderData::bigOrderAmounts)
        .Field("inventoryTickets", &OrderData::inventoryTickets)
        .Field("canAffordTickets", &OrderData::canAffordTickets)
        .Field("recentTickets", &OrderData::recentTickets)
        .Field("missionBonusWeight", &OrderData::missionBonusWeight)
        .Field("trustStoryOrderReservedWeight", &OrderData::trustStoryOrderReservedWeight)
        .Field("shareOfCustomersAskFromInventory", &OrderData::shareOfCustomersAskFromInventory)
        .Field("trustOrderTokenChain", &OrderData::trustOrderTokenChain)
        .IdsOf<MissionDescription>("trustOrderTutorialCompleteMissionId",
                                   &OrderData::trustOrderTutorialCompleteMissionId)
        .AuthoredAs("trustOrderTutorialMission")
        .Field("dailyTrustOrders", &OrderData::dailyTrustOrders)
        .Field("trustOrderRewardBonus", &OrderData::trustOrderRewardBonus)
        .Field("trustOrderMinutesPerDay", &OrderData::trustOrderMinutesPerDay)
        .Field("trustOrderDurationMinutes", &OrderData::trustOrderDurationMinutes)
        .Field("trustCharacterSpawnCooldownMinutes", &OrderData::trustCharacterSpawnCooldownMinutes)
        .Field("TrustOrderTimeWindows", &OrderData::TrustOrderTimeWindows);
}

TimeSpan OrderData::ScaledTime(TimeSpan timeOfDay) {
    // With a share of 0.5, a real 06:00 becomes 12:00. The result is not wrapped at midnight: a
    // real 18:00 becomes 36 hours, which is in the second trust-order day. A result too large for
    // the ticks is held at the limit.
    return TimeSpan::FromTicks(Saturate<int64_t>(static_cast<double>(timeOfDay.Ticks()) / DayShare()));
}

TimeSpan OrderData::UnscaledTime(TimeSpan scaledTimeOfDay) {
    // The inverse of ScaledTime: with a share of 0.5, 36 hours become 18:00 again.
    return TimeSpan::FromTicks(Saturate<int64_t>(static_cast<double>(scaledTimeOfDay.Ticks()) * DayShare()));
}

int OrderData::GetTier(int playerLevel) const {
    // With a row for tier 1 up to level 5 and one for tier 2 up to level 10, level 6 is in tier 2.
    return FindRangeRow(playertier, &PlayerTierKeyValuePair::max, playerLevel, NoTierError).tier;
}

std::pair<float, float> OrderData::GetBigOrderAmountRange(int playerLevel) const {
    return FindRangeRow(bigOrderAmounts, &BigOrderAmount::playerLevel, playerLevel, NoTierError).range();
}

} // namespace Velmor
