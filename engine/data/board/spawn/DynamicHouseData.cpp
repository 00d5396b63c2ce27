/*
 * Stands in for a house piece when something spawns. CalculateSpawnList gives each spawnable piece
 * of this design's rank a number of tickets, worked out from the missions and from the foundations
 * and mansions on the board. InstantiateNew draws one piece by those tickets and lets it create
 * the item, while GetCurrentHouseComponentSpawned picks the piece with the most. Both turn to gold
 * of the same rank when no piece has a ticket.
 */
#include "engine/data/board/spawn/DynamicHouseData.h"

#include "core/Type.h"
#include "engine/base/EngineMath.h"
#include "engine/base/Sequences.h"
#include "engine/state/board/items/Foundation.h"
#include "engine/state/board/items/Mansion.h"
#include "engine/state/missions/MissionContainer.h"

namespace Velmor {
namespace {

using Candidate = DynamicHouseData::Candidate;

/// How far the board has come with one house chain.
struct ChainProgress {
    // The first mansion found with the goal's design, or null. Its level later lowers the weight.
    Ptr<const Mansion> mansion;
    bool hasFoundation = false;
    bool behindAnother = false;
};

// Gathers everything in one pass over the board. Foundations are matched by merge type, but the
// mansion by the Id of its design, so a mansion of another design does not count.
ChainProgress ProgressOf(const MansionData& goal, const GridTileItems& gridTileItems) {
    ChainProgress progress;
    for (const auto& [tile, item] : gridTileItems) {
        if (const Ptr<Foundation> foundation = As<Foundation>(item.Get())) {
            const Ptr<const MansionData> planned = foundation->ConnectedMansionData();
            progress.hasFoundation |= foundation->MergeType() == goal.mergeType;
            // With a goal of order 5, a foundation planned for order 3 puts the goal behind. An
            // equal order does not, so the goal's own foundation never holds it back. A foundation
            // without a connected mansion is ignored here.
            progress.behindAnother |= planned && planned->progressionUnlockOrder < goal.progressionUnlockOrder;
        } else if (!progress.mansion && item->ComponentDataId() == goal.Id) {
            progress.mansion = Cast<Mansion>(item.Get());
        }
    }
    return progress;
}

// The list also holds pieces with 0 tickets, so a list that is not empty can still offer nothing
// to draw.
bool HasTickets(const std::vector<Candidate>& candidates) {
    return Any(candidates, [](const Candidate& candidate) { return candidate.tickets > 0; });
}

} // namespace

void DynamicHouseData::Describe(Type<DynamicHouseData>& type) {
    type.Base<GridItemData>()
        .Namespace("Velmor.KettlewickEngine.Data.MergeMap")
        .Field("starterTickets", &DynamicHouseData::starterTickets)
        .Field("discoveredTickets", &DynamicHouseData::discoveredTickets)
        .Field("nextInProgressionTickets", &DynamicHouseData::nextInProgressionTickets)
        .Field("completedTickets", &DynamicHouseData::completedTickets)
        .Field("ticketsPerLevelup", &DynamicHouseData::ticketsPerLevelup);
}

Ref<GridItem> DynamicHouseData::InstantiateNew(const GridTileItems& gridTileItems, const GridTileList& gridTiles,
                                               const MissionContainer& missions,
                                               Ptr<const GridTile> spawningTile) const {
    const std::vector<Candidate> candidates = CalculateSpawnList(missions, gridTileItems);
    const Ptr<const GridItemData> drawn =
        HasTickets(candidates)
            ? GetByWeightedSample(candidates, EngineMath::RandomSamplingPoint(), &Candidate::tickets).piece
            : GetGridItemData(rank, GoldMergeType);
    // Only the gold lookup can lead here with null, when no gold of this rank is found.
    if (!drawn) {
        throw InvalidOperationException(
            Format("{0} has neither a house piece nor gold of rank {1} to spawn", *this, rank));
    }
    // The drawn design creates the item, so the item belongs to that design and raises that
    // design's event.
    return drawn->InstantiateNew(gridTileItems, gridTiles, missions, spawningTile);
}

const std::type_info& DynamicHouseData::ItemClass() const {
    // No item has the type void, so a comparison with the class of a real item never matches.
    return typeid(void);
}

void DynamicHouseData::InitializeExisting(Ref<GridItem> gridItem, Ptr<const GridTile>, bool) const {
    throw ArgumentException(Format("{0} should not be spawned as a {1} but instead a normal {2} or {3}", gridItem,
                                   "DynamicHouseData", "House", "HouseComponent"));
}

std::vector<Candidate> DynamicHouseData::CalculateSpawnList(const MissionContainer& missionContainer,
                                                            const GridTileItems& gridTileItems) const {
    std::vector<Candidate> candidates;
    for (const Ptr<const GridItemData> design : instances) {
        // The rank is compared first, and only designs of this rank are tested for being
        // spawnable.
        if (const auto piece = design->rank == rank ? As<IDynamicHouseSpawnable>(design) : nullptr) {
            candidates.push_back({CalculateSpawnWeight(missionContainer, gridTileItems, *piece), design});
        }
    }
    return candidates;
}

int DynamicHouseData::CalculateSpawnWeight(const MissionContainer& missionContainer, const GridTileItems& gridTileItems,
                                           const IDynamicHouseSpawnable& piece) const {
    const auto mansions = OfType<MansionData>(mergeTypeGroupedGridItemData.GetOr(piece.MergeType()));
    // The first mansion design of the merge type stands for the whole chain. Without one, or
    // before its unlocking mission is completed, the piece gets no tickets.
    if (mansions.empty() || !missionContainer.IsMissionCompleted(mansions.front()->unlockDynamicSpawning)) {
        return 0;
    }

    const ChainProgress progress = ProgressOf(*mansions.front(), gridTileItems);
    // Summed in 64 bits, so that the product of level and tickets cannot overflow an int.
    int64_t tickets = starterTickets;
    if (progress.hasFoundation && !progress.behindAnother) {
        tickets += nextInProgressionTickets;
    }
    if (progress.hasFoundation || progress.mansion) {
        tickets += discoveredTickets;
    }
    if (progress.mansion) {
        // Level 1 takes off nothing beyond completedTickets. With the default values, a level 3
        // mansion without a foundation gives 10 + 10 - 5 - 6 = 9 tickets, while a foundation that
        // is earliest and has no mansion gives 10 + 20 + 10 = 40.
        tickets += completedTickets + ticketsPerLevelup * (int64_t{progress.mansion->currentLevel} - 1);
    }
    // High levels push the sum below zero: at level 7 the defaults give 10 + 10 - 5 - 18 = -3,
    // which becomes 0 and keeps the piece out of the draw.
    return std::max(ToInt(tickets), 0);
}

Ptr<const GridItemData> DynamicHouseData::GetCurrentHouseComponentSpawned(const MissionContainer& missionContainer,
                                                                          const GridTileItems& gridTileItems) const {
    const std::vector<Candidate> candidates = CalculateSpawnList(missionContainer, gridTileItems);
    // Returns null if there is no gold of this rank either, where InstantiateNew throws.
    return HasTickets(candidates) ? MaxBy(candidates, &Candidate::tickets).piece : GetGridItemData(rank, GoldMergeType);
}

} // namespace Velmor
