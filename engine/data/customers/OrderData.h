#pragma once

#include <utility>
#include <vector>

#include "core/time/DateTime.h"
#include "engine/data/base/BaseData.h"

namespace Velmor {

/// The order tier of the player levels up to `max`.
struct PlayerTierKeyValuePair {
    static void Describe(Type<PlayerTierKeyValuePair>& type);

    PlayerTierKeyValuePair() = default;
    PlayerTierKeyValuePair(int max, int tier) : tier(tier), max(max) {}

    int tier = 0;
    int max = 0;
};

/// What a big order is worth at the player levels up to `playerLevel`.
struct BigOrderAmount {
    static void Describe(Type<BigOrderAmount>& type);

    std::pair<float, float> range() const { return {min, max}; }

    int playerLevel = 0;
    float min = 0;
    float max = 0;
};

/// The hours of the day from `HourStart` up to, but not including, `HourEnd`.
struct TrustOrderTimeWindow {
    static void Describe(Type<TrustOrderTimeWindow>& type);

    /// The buffer, in seconds, narrows the window at both ends.
    bool WithinTimeWindow(DateTime time, float timedriftBuffer) const;

    int HourStart = 0;
    int HourEnd = 0;
};

/// How customers choose what to order, and when trust characters come.
class OrderData final : public SingletonBaseData<OrderData> {
public:
    static void Describe(Type<OrderData>& type);

    /// A real time of day as a time of the trust-order day, and back.
    static TimeSpan ScaledTime(TimeSpan timeOfDay);
    static TimeSpan UnscaledTime(TimeSpan scaledTimeOfDay);

    int GetTier(int playerLevel) const;
    std::pair<float, float> GetBigOrderAmountRange(int playerLevel) const;

    std::vector<PlayerTierKeyValuePair> playertier;
    std::vector<BigOrderAmount> bigOrderAmounts;

    // The weights of a good in the draw for an order: for each piece in stock, for each time that the player could pay
    // its recipe, if it was crafted lately, and if a mission asks for it.
    int inventoryTickets = 0;
    int canAffordTickets = 0;
    int recentTickets = 0;
    int missionBonusWeight = 0;
    /// The factor on the weight of a good that a trust order or a story chain is waiting for.
    float trustStoryOrderReservedWeight = 0;
    /// The chance that a customer asks only for goods in stock.
    float shareOfCustomersAskFromInventory = 0;

    /// The trust that an order earns, by the number of sub-orders served.
    std::vector<int> trustOrderTokenChain;
    /// Trust orders start with this mission, and have a deadline once it is completed.
    int trustOrderTutorialCompleteMissionId = 0;
    int dailyTrustOrders = 0;
    float trustOrderRewardBonus = 0;
    /// The length of a trust-order day in real minutes.
    float trustOrderMinutesPerDay = 0;
    float trustOrderDurationMinutes = 0;
    float trustCharacterSpawnCooldownMinutes = 0;
    /// At most one trust character comes in each.
    std::vector<TrustOrderTimeWindow> TrustOrderTimeWindows;
};

} // namespace Velmor
