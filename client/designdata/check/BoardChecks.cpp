/*
 * Checks the board's design data for mistakes such as a merge without a result, a producer without
 * charges or an area that nothing opens. The DesignCheck methods walk the global instance tables
 * and leave them as they are. Expect ties a condition to the object that must meet it, while Need
 * states what the data as a whole must contain. A method goes on after a failed condition, so
 * later steps repeat the guards they depend on.
 */
#include "client/designdata/board/BuildingScriptables.h"
#include "client/designdata/board/ProducerScriptables.h"
#include "client/designdata/check/DesignCheck.h"
#include "core/Lists.h"
#include "engine/data/board/features/FreeEnergyScratchData.h"
#include "engine/data/board/features/MergeMarketData.h"
#include "engine/data/board/grid/Areas.h"
#include "engine/data/board/grid/GridData.h"
#include "engine/data/board/items/SpecialItemData.h"
#include "engine/data/board/items/TrustComponentData.h"
#include "engine/data/board/spawn/DynamicHouseData.h"
#include "engine/data/board/spawn/DynamicSpawnList.h"
#include "engine/data/board/spawn/DynamicTrustCharacterComponentData.h"
#include "engine/data/buyables/AdReward.h"
#include "engine/data/buyables/BoardBuyables.h"
#include "engine/data/trust/TrustCharacterData.h"
#include "engine/logic/board/SpawnLogic.h"

namespace Velmor {
namespace {

/// How far above its own rank a merge looks for its result.
constexpr int RankReach = 4;
constexpr int LeastScratchPrizes = 5;
/// The screens tell kinds of item by these beginnings of a name.
constexpr std::array ReservedPrefixes{"harvestable", "scrapyard", "mansion", "productionfarm"};

template <class T>
auto ItemsOfKind() {
    return OfType<T>(GridItemData::instances.Values());
}

// Whether an ordinary merge of this item must have a result. The last rank of a chain has none to
// offer, and dynamic items and magic crystals are left out.
bool MergesOn(Ptr<const GridItemData> item) {
    return item->mergable && item->rank != item->mergeMaxRank && !SpawnLogic::IsDynamic(item) &&
           !Is<MagicCrystalData>(item);
}

// Searches both kinds of keepsake, since either may fill the rank. A piece with no character is
// ruled out before its Id is read.
bool HasKeepsake(int characterId, int rank) {
    const auto fits = [&](const auto& piece) {
        return piece->rank == rank && piece->trustCharacter && piece->trustCharacter->Id == characterId;
    };
    return Any(ItemsOfKind<TrustCharacterComponentData>(), fits) ||
           Any(ItemsOfKind<FinalTrustCharacterComponentData>(), fits);
}

// The test for an empty list is needed because a condition on every entry holds when there are
// none. Tickets of 3 and 0 fail: a single entry without tickets is enough.
bool CanBeDrawnFrom(const SpawnGroup& group) {
    return !group.spawnList.empty() &&
           All(group.spawnList, [](const SpawnItemChance& entry) { return entry.chanceTickets > 0; });
}

/// Whether every tier has a charge for each of so many harvests. A single charge serves them all.
bool HasChargesFor(const DynamicSpawnList& list, int harvests) {
    return All(list.dynamicSpawnTiers, [harvests](const DynamicSpawnTier& tier) {
        // For 3 harvests, a tier with 1 or 3 charges passes and a tier with 2 fails.
        return tier.spawnCharges.size() == 1 || CountOf(tier.spawnCharges) >= harvests;
    });
}

// Gives null for a tile under no cloud, and CheckStarterItems relies on that. If clouds
// overlapped, the first in the table would count.
Ptr<const CloudArea> CloudOver(Ptr<const GridTile> tile) {
    return FirstOrDefault(CloudArea::instances.Values(), [tile](const auto& cloud) { return cloud->Contains(tile); });
}

bool IsBlockedOrLocked(Ptr<const GridTile> tile) {
    return Contains(GridData::instance->starterBlockedTiles, tile) ||
           Any(LockedArea::instances.Values(), [tile](const auto& area) { return area->Contains(tile); });
}

} // namespace

void DesignCheck::CheckChains() {
    for (const auto& item : GridItemData::instances.Values()) {
        Expect(item->rank >= 1, *item, "needs a rank of 1 or more");
        // Allows for gaps in a chain: an item of rank 2 may find its follower at rank 3, 4, 5 or
        // 6. The end of iota is exclusive, hence the extra 1.
        const bool hasNext = Any(std::views::iota(item->rank + 1, item->rank + RankReach + 1), [&](int rank) {
            return GridItemData::GetGridItemData(rank, item->mergeType) != nullptr;
        });
        Expect(hasNext || !MergesOn(item), *item, "merges, but no item follows it within {0} ranks", RankReach);
        for (const std::string_view prefix : ReservedPrefixes) {
            Expect(!item->Name.starts_with(prefix), *item, "must not begin with \"{0}\"", prefix);
        }
    }
}

void DesignCheck::CheckPictures() {
    for (const auto& asset : GridItemScriptable::Instances.Values()) {
        const GridItemData& item = *asset->GetItemData();
        if (SpawnLogic::IsDynamic(&item)) {
            continue; // It shows the picture of what it would become.
        }
        Expect(asset->GetAssetReferenceSprite().IsValid() &&
                   All(asset->GetUIAssetReferenceSprites(), &SpriteReference::IsValid),
               item, "lacks a picture for the board or the menus");
        Expect(!item.obstacle || asset->GetObstacleAssetReferenceSprite().IsValid(), item, "needs an obstacleSprite");
    }
    // The recharge sprite belongs to the farm's asset and not to its data, so this goes over the
    // assets and reports against the data behind each.
    for (const auto& farm : ProductionFarmScriptable::Instances.Values()) {
        Expect(farm->m_spriteRechargeState.IsValid(), *farm->m_baseData, "needs a rechargeSprite");
    }
}

void DesignCheck::CheckProducers() {
    for (const auto& list : DynamicSpawnList::instances.Values()) {
        const auto& tiers = list->dynamicSpawnTiers;
        // The empty test comes first because front() needs an element. A list without tiers fails
        // here and is let through by the next check, so it's reported once.
        Expect(!tiers.empty() && !tiers.front().requiredMission && !tiers.front().spawnCharges.empty(), *list,
               "needs charges that wait for no mission");
        Expect(tiers.empty() || HasChargesFor(*list, list->MaxSpawnCharges()), *list,
               "has a tier with fewer charges than its first");
        for (const DynamicSpawnTier& tier : tiers) {
            // Goes down three levels: the charges of a tier, the groups of a charge and the
            // entries of a group.
            Expect(All(tier.spawnCharges,
                       [](const SpawnCharge& charge) { return All(charge.spawnGroups, CanBeDrawnFrom); }),
                   *list, "needs items with weights above 0 in every group");
        }
    }
    for (const auto& yard : ItemsOfKind<ScrapyardData>()) {
        // A yard with no list, or with one that has no tiers, is passed over, as it has no charge
        // count to compare with.
        if (yard->spawnList && !yard->spawnList->dynamicSpawnTiers.empty()) {
            const int charges = yard->spawnList->MaxSpawnCharges();
            // The match is exact: for 4 charges, 5 harvestDatas are as wrong as 3.
            Expect(CountOf(yard->harvestDatas) == charges, *yard, "needs harvestDatas for {0} charges", charges);
        }
    }
}

void DesignCheck::CheckBuildings() {
    for (const auto& house : ItemsOfKind<HouseData>()) {
        // A chain is found by mergeType alone, so the foundation and the mansion must share the
        // house's.
        const auto chain = GridItemData::GetGridItemsOfMergeType(house->mergeType);
        Expect(!OfType<FoundationData>(chain).empty() && !OfType<MansionData>(chain).empty(), *house,
               "needs a foundation and a mansion in its chain");
    }
    for (const auto& foundation : ItemsOfKind<FoundationData>()) {
        const auto houses = OfType<HouseData>(GridItemData::GetGridItemsOfMergeType(foundation->mergeType));
        // A house below its mergeMaxRank doesn't count, so a chain whose houses all stop short of
        // it is reported.
        Expect(Any(houses, [](const auto& house) { return house->rank == house->mergeMaxRank; }), *foundation,
               "takes no house: none of its chain has the rank mergeMaxRank");
    }
    for (const auto& mansion : ItemsOfKind<MansionData>()) {
        const size_t levels = mansion->dynamicSpawnLists.size();
        // The four lists run in parallel, indexed by level: with 3 spawn lists, the others need 3
        // entries each. A mansion with no levels fails too.
        const bool isFull = levels > 0 && mansion->xpNeededToLevelups.size() == levels &&
                            mansion->refreshTimes.size() == levels && mansion->stepHarvestDatas.size() == levels;
        Expect(isFull, *mansion, "needs an entry for each level in each of its lists");
        // With isFull in the condition, no level is read when the lists differ in length, which
        // keeps the index valid for each of them.
        for (size_t level = 0; isFull && level < levels; ++level) {
            const int harvests = CountOf(mansion->stepHarvestDatas[level].harvestDataSteps);
            // A level with 5 harvests needs 5 charges in every tier, or a tier with just one.
            // Levels count from 0 here and from 1 in the message.
            Expect(harvests > 0 && HasChargesFor(*mansion->dynamicSpawnLists[level], harvests), *mansion,
                   "needs harvests at level {0}, and a charge for each", level + 1);
        }
    }
}

void DesignCheck::CheckStandIns() {
    for (const auto& item : Where(GridItemData::instances.Values(), SpawnLogic::IsDynamic)) {
        // The rank must match exactly: a dynamic item of rank 3 isn't served by gold of rank 2.
        Expect(GridItemData::GetGridItemData(item->rank, "gold") != nullptr, *item,
               "needs gold of rank {0} to fall back on", item->rank);
    }
    const auto keepsakes = ItemsOfKind<DynamicTrustCharacterComponentData>();
    // Without this, an empty list would skip the loops below and pass unnoticed.
    Need(!keepsakes.empty(), "a DynamicTrustCharacterComponent");
    for (const auto& item : keepsakes) {
        // Every item is paired with every character, so a new character needs a keepsake for each
        // rank that occurs among these items.
        for (const auto& character : TrustCharacterData::instances.Values()) {
            Expect(HasKeepsake(character->Id, item->rank), *item, "finds no keepsake of its rank for {0}",
                   character->Name);
        }
    }
}

void DesignCheck::CheckAreas() {
    const auto clouds = CloudArea::instances.Values();
    const auto areas = LockedArea::instances.Values();
    Need(CountIf(clouds, &CloudArea::startAccessible) <= 1, "no more than one cloud to be accessible at the start");
    for (const auto& cloud : clouds) {
        Expect(HasKeepsake(cloud->trustCharacterId, 1), *cloud, "needs a neighbour who has a keepsake of rank 1");
        // The link is stored on the cloud that opens another, so finding what opens this one means
        // searching them all.
        const auto opensIt = [&](const auto& other) { return other->m_cloudAreaIdToUnlock == cloud->Id; };
        Expect(cloud->startAccessible || Any(clouds, opensIt), *cloud, "never becomes accessible");
    }
    for (const auto& area : areas) {
        const auto cloudOpensIt = [&](const auto& cloud) { return Contains(cloud->m_lockedAreaIdsToUnlock, area->Id); };
        const auto areaOpensIt = [&](const auto& other) { return Contains(other->m_areaIdsToUnlock, area->Id); };
        // Either route will do: a cloud that lists the area, which counts only if the area has
        // unlockedByCloud set, or an area that lists it.
        Expect((area->unlockedByCloud && Any(clouds, cloudOpensIt)) || Any(areas, areaOpensIt), *area,
               "never becomes accessible");
        Expect(area->buyable != nullptr, *area, "needs a buyable");
    }
}

void DesignCheck::CheckStarterItems() {
    const GridData& board = *GridData::instance;
    // Shared by all items of the board, so an overlap shows up at whichever item comes second.
    GridTileSet taken;
    for (const auto& [point, id] : board.starterGridItems) {
        const Ptr<const GridItemData> item = GridItemData::instances[id];
        // The cloud over the item's own point sets the rule for its whole footprint: the other
        // tiles must lie under that same cloud, or under none if it has none.
        const Ptr<const CloudArea> cloud = CloudOver(GridTile::GetTile(point));
        for (const Point offset : item->GetDefaultPositionOffset()) {
            const Ptr<const GridTile> tile = GridTile::GetTile(point + offset);
            // The order matters. The tile is tested before use, and insert runs last, so a tile is
            // marked as taken only if it exists and has the right cloud. A tile already in the set
            // makes second false.
            Expect(tile && CloudOver(tile) == cloud && taken.insert(tile).second, board,
                   "puts {0} at {1} across a coast, a cloud's edge or another item", item->Name, point);
            // A tile that doesn't exist was reported just above and passes here. Under a cloud,
            // blocked or locked ground is allowed.
            Expect(!tile || cloud || !IsBlockedOrLocked(tile), board,
                   "puts {0} at {1} on closed ground under no cloud, where it would never appear", item->Name, point);
        }
    }
}

void DesignCheck::CheckBoardOffers() {
    const MergeMarketData& market = *MergeMarketData::instance;
    Expect(market.refreshTimeInHours > 0 && !market.containers.empty(), market,
           "needs a period above 0 and a container");
    for (const auto& stall : MergeMarketContainer::MergeMarketSubContainer::instances.Values()) {
        Expect(All(stall->mergeMarketBuyables, [](const auto& offer) { return offer.tickets > 0; }), *stall,
               "needs tickets above 0 for every offer");
    }

    const auto buyables = Buyable::instances.Values();
    const auto energy = OfType<MergeEnergyBuyable>(buyables);
    // Tests the resource before reading its name, so a cost without one matches nothing.
    const auto costs = [](const auto& buyable, std::string_view name) {
        return buyable->baseCost.resource && buyable->baseCost.resource->Name == name;
    };
    Need(Any(OfType<MergeMarketBuyable>(buyables), [](const auto& offer) { return offer->baseCost.amount == 0; }),
         "a free offer in the market");
    // One offer must meet both conditions: a silver offer at a flat price and a rising one for
    // gems don't add up to it.
    Need(Any(energy, [&](const auto& offer) { return costs(offer, ResourceNames::Silver) && offer->IsIncremental(); }),
         "energy for silver at a rising price");
    Need(Any(energy, [&](const auto& offer) { return costs(offer, ResourceNames::Gem); }), "energy for gems");
    Need(FreeEnergyScratchData::instances.Count() >= LeastScratchPrizes,
         Format("{0} scratch prizes", LeastScratchPrizes));
    // Each type is looked for on its own, so two energy rewards don't make up for a missing
    // butterfly one.
    for (const AdRedeemType type : {AdRedeemType::Energy, AdRedeemType::Butterfly}) {
        Need(Any(AdReward::instances.Values(), [type](const auto& reward) { return reward->redeemType == type; }),
             Format("an ad reward of the type {0}", type));
    }
}

} // namespace Velmor
