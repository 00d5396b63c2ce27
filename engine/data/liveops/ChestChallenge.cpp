/*
 * Scores the opening or merging of chests from a table of points. TryCompleteChallenge picks the
 * chest that the action concerns, and PointsOf finds the table entry by the chest's merge type
 * and, for world and biome chests, its rank.
 */
#include "engine/data/liveops/ChestChallenge.h"

#include "core/Type.h"
#include "engine/state/board/items/Chest.h"

namespace Velmor {
namespace {

// Returns both scores of the entry, and the caller takes open or merge.
ChestChallengePoint PointsOf(const ChestChallengePointTable& table, const Chest& chest) {
    const auto bySize = [&](ChestChallengePoint small, ChestChallengePoint medium, ChestChallengePoint large) {
        // Rank 1 is small and rank 2 medium; any other rank counts as large, so a chest of rank 4
        // scores like one of rank 3.
        return chest.Rank() == 1 ? small : chest.Rank() == 2 ? medium : large;
    };
    if (chest.MergeType() == "adchest") {
        return table.adChest;
    }
    if (chest.MergeType() == "dailychest") {
        return table.dailyChest;
    }
    if (chest.MergeType() == "worldchest") {
        return bySize(table.worldChestSmall, table.worldChestMedium, table.worldChestLarge);
    }
    // Every merge type not named above is scored as a biome chest, so a new kind of chest needs
    // its own test before this line.
    return bySize(table.biomeChestSmall, table.biomeChestMedium, table.biomeChestLarge);
}

} // namespace

void ChestChallengePoint::Describe(Type<ChestChallengePoint>& type) {
    type.Field("open", &ChestChallengePoint::open).Field("merge", &ChestChallengePoint::merge);
}

void ChestChallengePointTable::Describe(Type<ChestChallengePointTable>& type) {
    type.Field("adChest", &ChestChallengePointTable::adChest)
        .Field("dailyChest", &ChestChallengePointTable::dailyChest)
        .Field("biomeChestSmall", &ChestChallengePointTable::biomeChestSmall)
        .Field("biomeChestMedium", &ChestChallengePointTable::biomeChestMedium)
        .Field("biomeChestLarge", &ChestChallengePointTable::biomeChestLarge)
        .Field("worldChestSmall", &ChestChallengePointTable::worldChestSmall)
        .Field("worldChestMedium", &ChestChallengePointTable::worldChestMedium)
        .Field("worldChestLarge", &ChestChallengePointTable::worldChestLarge);
}

void ChestChallenge::Describe(Type<ChestChallenge>& type) {
    type.Base<ChallengePassChallenge>()
        .Namespace("Velmor.KettlewickEngine.Data.LiveOps")
        .Field("chestChallengePointTable", &ChestChallenge::chestChallengePointTable);
}

std::optional<int> ChestChallenge::TryCompleteChallenge(const ChallengePassChallengeParameters& parameters) const {
    const GridItemList& chain = parameters.gridItemMergeChain;
    int points = 0;
    // An opened chest takes precedence, and a merge chain given along with it is not scored.
    // Otherwise the first item of the chain decides, and the score does not grow with the length
    // of the chain.
    if (parameters.openedChest) {
        points = PointsOf(chestChallengePointTable, *parameters.openedChest).open;
    } else if (const Ref<Chest> merged = chain.empty() ? nullptr : As<Chest>(chain.front())) {
        points = PointsOf(chestChallengePointTable, *merged).merge;
    }
    // An entry of 0 means that the action does not count, so it is reported as no result rather
    // than as 0 points.
    return points != 0 ? std::optional(points) : std::nullopt;
}

} // namespace Velmor
