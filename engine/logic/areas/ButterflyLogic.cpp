/*
 * Decides when butterflies come, fills them with random items, and hands those items out when they
 * are caught. The server draws a flight and sets the next time; the client takes such results over
 * as they are. Everything is kept in ButterfliesState, where nextSpawn holds back the next flight
 * and lastAdButterflySpawn the next ad butterfly. SpawnButterfliesServer does not check the time
 * itself, so CanSpawnButterfliesServer has to be asked first.
 */
#include "engine/logic/areas/ButterflyLogic.h"

#include "core/Numbers.h"
#include "engine/base/EngineMath.h"
#include "engine/base/Sequences.h"
#include "engine/data/board/features/ButterflyData.h"
#include "engine/data/board/spawn/DynamicSpawnList.h"
#include "engine/data/city/InvestmentLevels.h"
#include "engine/data/liveops/BuffTypeData.h"
#include "engine/save/SaveSections.h"
#include "engine/state/board/ButterfliesState.h"
#include "engine/state/board/GridItemBubble.h"
#include "engine/state/city/InvestmentBuildingState.h"
#include "engine/state/liveops/DailyLiveOpsState.h"

namespace Velmor::ButterflyLogic {
namespace {

constexpr int ServerToleranceSeconds = 15;

// The least number decides: a level with a minimum of 0 sends nothing, even if its maximum is
// higher. An open list is needed too, since DrawIndex throws without one.
bool HasAnyToSend(const InvestmentBuildingState& lighthouse, const MissionContainer& missions) {
    return lighthouse.CurrentLevelData()->Reward.ButterflySpawnAmountMin > 0 &&
           !ButterflyData::instance->GetCurrentSpawnLists(missions).empty();
}

int DrawIndex(const std::vector<ButterflySpawnList>& lists) {
    if (lists.empty()) {
        throw InvalidOperationException("No butterfly spawn list is open.");
    }
    return EngineMath::Random(0, CountOf(lists) - 1);
}

// The result may be empty, so callers test it before they take the first item.
GridItemDataList Roll(const ButterflySpawnList& list, const MissionContainer& missions) {
    return SpawnLogic::SetSpawnRandomItems(list.spawnList->GetActiveSpawnGroups(missions, 1), nullptr);
}

// The butterfly starts without items, and its time to live runs from this moment.
Ref<Butterfly> MakeButterfly(int id, int spawnListIndex) {
    const DateTime expiration = TimeWrapper::UtcNow().AddMinutes(ButterflyData::instance->butterflyExpirationMinutes);
    return MakeRef<Butterfly>(id, spawnListIndex, std::vector<GridItemReward>(), expiration);
}

// Ids are unique only among the butterflies still in the list: if 7 is gone and 5 is the highest
// left, the next is 6. The first one in an empty list gets 1.
int NextButterflyId(const ButterfliesState& state) {
    const Ref<Butterfly> newest = MaxByOrDefault(state.butterflies, &Butterfly::ButterflyId);
    return newest ? SaturatingAdd(newest->ButterflyId, 1) : 1;
}

void AddFlight(ButterfliesState& state, int count, const MissionContainer& missions) {
    const std::vector<ButterflySpawnList> open = ButterflyData::instance->GetCurrentSpawnLists(missions);
    std::vector<ButterflySpawnList> drawn;
    while (CountOf(drawn) < count) {
        // The open lists stay complete between draws, so one list can be drawn several times in a
        // flight.
        drawn.push_back(open[DrawIndex(open)]);
    }
    for (const ButterflySpawnList& list : drawn) {
        // The index kept is that in the full list, not among the open ones, which change with the
        // missions. If entries 1 and 3 are open, drawing the second stores 3.
        const int index = IndexOf(ButterflyData::instance->butterflySpawnLists, list);
        const Ref<Butterfly> butterfly = MakeButterfly(NextButterflyId(state), index);
        if (const GridItemDataList items = Roll(list, missions); !items.empty()) {
            butterfly->gridItems.push_back({.gridItem = items.front(), .amount = 1});
        }
        // The butterfly joins even when its roll gave nothing. It must be in the list before the
        // next round, or NextButterflyId would give the same Id again.
        state.butterflies.push_back(butterfly);
    }
}

void AddAdButterflyIfDue(ButterfliesState& state, const MissionContainer& missions) {
    const ButterflyData& settings = *ButterflyData::instance;
    std::vector<ButterflySpawnList> open = settings.GetCurrentAdSpawnLists(missions);
    // With a cooldown of 4 hours and a last visit at 10:00, the next can come from 14:00 on.
    if (open.empty() ||
        state.lastAdButterflySpawn.AddHours(settings.adButterflyCooldownHours) > TimeWrapper::UtcNow()) {
        return;
    }
    std::vector<ButterflySpawnList> drawn;
    // Each drawn list is taken out, so the rewards come from different entries. If 3 are wanted
    // and only 2 are open, the loop ends with 2.
    while (!open.empty() && CountOf(drawn) < settings.adButterflyRewardAmount) {
        const auto pick = open.begin() + DrawIndex(open);
        drawn.push_back(*pick);
        open.erase(pick);
    }
    const Ref<Butterfly> butterfly = MakeButterfly(AdButterflyId, 0);
    for (const ButterflySpawnList& list : drawn) {
        if (const GridItemDataList items = Roll(list, missions); !items.empty()) {
            // The first item stands for the whole roll, and the number of items rolled becomes its
            // amount.
            butterfly->gridItems.push_back({.gridItem = items.front(), .amount = CountOf(items)});
        }
    }
    // An ad butterfly that was not claimed is replaced, and the cooldown starts anew.
    state.adButterfly = butterfly;
    state.lastAdButterflySpawn = TimeWrapper::UtcNow();
}

// The ad butterfly is kept outside this list, so its Id is not found here.
Ref<Butterfly> FindButterfly(const ButterfliesState& state, int id) {
    return First(state.butterflies, [id](const Ref<Butterfly>& butterfly) { return butterfly->ButterflyId == id; });
}

GridItemDataList ItemsOf(const std::vector<GridItemReward>& rewards) {
    GridItemDataList items;
    for (const GridItemReward& reward : rewards) {
        // Two of A and one of B become A, A, B. A negative amount counts as 0, because as an
        // unsigned count it would become huge.
        items.insert(items.end(), std::max(reward.amount, 0), reward.gridItem);
    }
    return items;
}

} // namespace

bool CanSpawnButterflies(const ButterfliesState& butterfliesState, const InvestmentBuildingState& lighthouse,
                         const MissionContainer& missionContainer) {
    return TimeWrapper::UtcNow() > butterfliesState.nextSpawn && HasAnyToSend(lighthouse, missionContainer);
}

bool CanSpawnButterfliesServer(const ButterfliesState& butterfliesState, const InvestmentBuildingState& lighthouse,
                               const MissionContainer& missionContainer) {
    // If the next flight is due at 12:00:00, a request is accepted from 11:59:45.
    return butterfliesState.nextSpawn <= TimeWrapper::UtcNow().AddSeconds(ServerToleranceSeconds) &&
           HasAnyToSend(lighthouse, missionContainer);
}

void SpawnButterfliesServer(ButterfliesState& butterfliesState, const DailyLiveOpsSaveData& dailyLiveOpsSaveData,
                            const InvestmentBuildingState& lighthouse, const MissionContainer& missionContainer) {
    const CityUpgrade& reward = lighthouse.CurrentLevelData()->Reward;
    const int extra = GetCurrentDailyLiveOpsButterflyAmount(dailyLiveOpsSaveData);
    // The buff moves both bounds: with 2 extra, a level's range of 1 to 3 becomes 3 to 5.
    const int count = EngineMath::Random(SaturatingAdd(extra, reward.ButterflySpawnAmountMin),
                                         SaturatingAdd(extra, reward.ButterflySpawnAmountMax));
    AddFlight(butterfliesState, count, missionContainer);
    // The expired go only after the flight is added, so their Ids still count when the new ones
    // are chosen.
    std::erase_if(butterfliesState.butterflies, [](const Ref<Butterfly>& butterfly) { return butterfly->Expired(); });

    // A reduction of 0.25 gives a pace of 0.75, which turns a wait of 40 to 60 minutes into 30 to
    // 45.
    const float pace = 1 - GetCurrentDailyLiveOpsButterflyCooldownReduction(dailyLiveOpsSaveData);
    const float waitMinutes = EngineMath::Random(pace * reward.ButterflySpawnCooldownMinutesMin,
                                                 pace * reward.ButterflySpawnCooldownMinutesMax);
    // The wait counts from now, not from the old time, so missed flights are not made up for.
    butterfliesState.nextSpawn = TimeWrapper::UtcNow().AddMinutes(waitMinutes);
    // The ad butterfly is looked at only when a flight comes, so it can arrive later than its
    // cooldown alone would allow.
    AddAdButterflyIfDue(butterfliesState, missionContainer);
}

// Replaces the whole state instead of adding to it, and draws nothing at random.
void SpawnButterfliesClient(ButterfliesState& butterfliesState, std::vector<Ref<Butterfly>> butterflies,
                            DateTime butterflySpawnTime, Ref<Butterfly> adButterfly, DateTime lastAdButterflySpawn) {
    butterfliesState.butterflies = std::move(butterflies);
    butterfliesState.nextSpawn = butterflySpawnTime;
    butterfliesState.adButterfly = std::move(adButterfly);
    butterfliesState.lastAdButterflySpawn = lastAdButterflySpawn;
}

SpawnLogic::SpawnedItems ClaimButterflyItemServer(int butterflyId, ButterfliesState& butterflies,
                                                  Ptr<const GridTile> nearGridTile, GridTileItems& gridTileItems,
                                                  const GridTileSet& lockedGridTiles,
                                                  MissionContainer& missionContainer,
                                                  const ClaimMissionRewardParameters& claimParameters,
                                                  DiscoveryBook& discoveryBook) {
    const Ref<Butterfly> butterfly = FindButterfly(butterflies, butterflyId);
    SpawnLogic::SpawnedItems result =
        SpawnLogic::SpawnItemsServer(nearGridTile, ItemsOf(butterfly->gridItems), gridTileItems, lockedGridTiles,
                                     missionContainer, claimParameters, discoveryBook);
    // Absent leftovers mean that everything found a place; only then is the butterfly removed.
    if (!result.unspawnedItems) {
        RemoveFirst(butterflies.butterflies, butterfly);
    }
    return result;
}

// Follows the same rule as the server's claim, but works from a point and the items already
// spawned instead of a real tile and the locked ones.
std::optional<GridItemDataList> ClaimButterflyItemClient(int butterflyId, ButterfliesState& butterflies,
                                                         Point animatePoint, const GridItemList& alreadySpawnedItems,
                                                         GridTileItems& gridTileItems,
                                                         MissionContainer& missionContainer,
                                                         const ClaimMissionRewardParameters& claimParameters,
                                                         DiscoveryBook& discoveryBook) {
    const Ref<Butterfly> butterfly = FindButterfly(butterflies, butterflyId);
    std::optional<GridItemDataList> unspawnedItems =
        SpawnLogic::SpawnItemsClient(GridTile::Unregistered(animatePoint), ItemsOf(butterfly->gridItems), gridTileItems,
                                     alreadySpawnedItems, missionContainer, claimParameters, discoveryBook);
    if (!unspawnedItems) {
        RemoveFirst(butterflies.butterflies, butterfly);
    }
    return unspawnedItems;
}

bool ClaimAdButterfly(int requestedGridItemId, ButterfliesState& butterfliesState,
                      std::vector<Ref<GridItemBubble>>& gridItemBubbles) {
    if (!butterfliesState.adButterfly) {
        return false;
    }
    const GridItemReward chosen = FirstOrDefault(butterfliesState.adButterfly->gridItems, [&](const auto& reward) {
        return reward.gridItem->Id == requestedGridItemId;
    });
    // When no reward matches, the default one has no item, and the butterfly stays for another
    // choice.
    if (!chosen.gridItem) {
        return false;
    }
    // The amount is spelled out in the bubble: a reward of 3 puts the item in three times.
    gridItemBubbles.push_back(
        GridItemBubble::InstantiateNew(GridItemBubble::NextBubbleId(gridItemBubbles), ItemsOf({chosen})));
    butterfliesState.adButterfly = nullptr;
    return true;
}

int GetCurrentDailyLiveOpsButterflyAmount(const DailyLiveOpsSaveData& dailyLiveOpsSaveData) {
    return ToInt(dailyLiveOpsSaveData.dailyLiveOpsState->ActiveAmount(BuffType::ExtraButterflyAmount));
}

// SpawnButterfliesServer subtracts this from 1, so it has to stay at or below 1; a higher value
// would put the next flight in the past.
float GetCurrentDailyLiveOpsButterflyCooldownReduction(const DailyLiveOpsSaveData& dailyLiveOpsSaveData) {
    return dailyLiveOpsSaveData.dailyLiveOpsState->ActiveAmount(BuffType::FastButterflyPercentageCooldown);
}

} // namespace Velmor::ButterflyLogic
