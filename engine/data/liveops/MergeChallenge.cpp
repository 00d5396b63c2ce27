/*
 * Scores a merge by the kind and rank of the first item in its chain and by how many items the
 * merge yields. RowOf chooses a row of the point table from the item's class, and RowOfChain
 * refines that by merge type for plain items and collectables. TryCompleteChallenge then reads the
 * row by rank and multiplies. Where the table has no answer, it logs a warning and earns nothing.
 */
#include "engine/data/liveops/MergeChallenge.h"

#include "core/Format.h"
#include "core/Lists.h"
#include "core/Type.h"
#include "engine/base/LogEngine.h"
#include "engine/data/board/items/ProducerData.h"
#include "engine/logic/board/MergeGridLogic.h"
#include "engine/state/board/items/Chest.h"
#include "engine/state/board/items/ConsumableFarm.h"
#include "engine/state/board/items/GridCollectable.h"
#include "engine/state/board/items/House.h"
#include "engine/state/board/items/ProductionFarm.h"
#include "engine/state/board/items/Scrapyard.h"
#include "engine/state/board/items/TrustCharacterComponent.h"
#include "engine/state/board/items/WildcardItems.h"

namespace Velmor {
namespace {

using Row = std::vector<int>;

const Row& RowOfChain(const MergeChallengePointTable& table, const std::string& mergeType) {
    if (mergeType == GridItemData::GoldMergeType) {
        return table.goldComponents;
    }
    if (mergeType == "gem") {
        return table.gemComponents;
    }
    if (mergeType == "expansionorb") {
        return table.expansionOrbComponents;
    }
    // The items of a chain may be plain while its last rank is a scrapyard, so the data of the
    // highest rank decides. Other chains count as material.
    return Is<ScrapyardData>(GridItemData::GetGridItemDataMaxRank(mergeType)) ? table.scrapyardSeedComponents
                                                                              : table.materialComponents;
}

/// None for a kind of item that the table does not cover.
Ptr<const Row> RowOf(const MergeChallengePointTable& table, const GridItem& item) {
    // The typeid test matches GridItem itself and no derived class, so that the special kinds
    // reach their own tests below. An Is test here would catch them all.
    if (typeid(item) == typeid(GridItem) || Is<GridCollectable>(&item)) {
        return &RowOfChain(table, item.MergeType());
    }
    if (Is<ProductionFarm>(&item) || Is<ConsumableFarm>(&item) || Is<Scrapyard>(&item)) {
        return &table.materialComponents;
    }
    if (Is<House>(&item) || Is<HouseComponent>(&item)) {
        return &table.houseComponents;
    }
    if (Is<TrustCharacterComponent>(&item) || Is<FinalTrustCharacterComponent>(&item)) {
        return &table.trustCharacterComponents;
    }
    if (Is<Chest>(&item)) {
        return &table.chestComponentents;
    }
    if (Is<MagicCrystal>(&item)) {
        return &table.magicCrystalComponents;
    }
    // This kind is told by its merge type, not by a class. Null makes the caller log the item as
    // not covered.
    return item.MergeType() == "instantworker" ? &table.instantWorkerComponents : nullptr;
}

} // namespace

void MergeChallengePointTable::Describe(Type<MergeChallengePointTable>& type) {
    type.Field("materialComponents", &MergeChallengePointTable::materialComponents)
        .Field("houseComponents", &MergeChallengePointTable::houseComponents)
        .Field("goldComponents", &MergeChallengePointTable::goldComponents)
        .Field("trustCharacterComponents", &MergeChallengePointTable::trustCharacterComponents)
        .Field("chestComponentents", &MergeChallengePointTable::chestComponentents)
        .Field("magicCrystalComponents", &MergeChallengePointTable::magicCrystalComponents)
        .Field("instantWorkerComponents", &MergeChallengePointTable::instantWorkerComponents)
        .Field("scrapyardSeedComponents", &MergeChallengePointTable::scrapyardSeedComponents)
        .Field("expansionOrbComponents", &MergeChallengePointTable::expansionOrbComponents)
        .Field("gemComponents", &MergeChallengePointTable::gemComponents);
}

void MergeChallenge::Describe(Type<MergeChallenge>& type) {
    type.Base<ChallengePassChallenge>()
        .Namespace("Velmor.KettlewickEngine.Data.LiveOps")
        .Field("mergeChallengePointTable", &MergeChallenge::mergeChallengePointTable);
}

std::optional<int> MergeChallenge::TryCompleteChallenge(const ChallengePassChallengeParameters& parameters) const {
    const GridItemList& chain = parameters.gridItemMergeChain;
    // No chain means that the action was not a merge, which is ordinary and needs no warning.
    if (chain.empty()) {
        return std::nullopt;
    }
    const GridItem& item = *chain.front();
    const Ptr<const Row> row = RowOf(mergeChallengePointTable, item);
    // A rank below 1 would give a negative index further down, and an empty row has no last entry
    // to fall back on.
    if (!row || row->empty() || item.Rank() < 1) {
        // The merge has happened by now, and a gap in the table must not break it.
        LogEngine::DebugLogWarning(Format(
            "MergeChallenge has not defined points for merge {0} should a generic merge point be added for gridItems?",
            item.ClassName()));
        return std::nullopt;
    }
    // Ranks count from 1, and those beyond the row take its last entry. With a row of 1, 3, 5,
    // rank 2 gives 3 and rank 6 gives 5.
    const int basePoints = (*row)[std::min(item.Rank(), CountOf(*row)) - 1];
    // The points are paid for each new item, so a base of 3 with two new items earns 6. A 0 in the
    // row is returned as 0 points, not as no result.
    return basePoints * MergeGridLogic::GetSpawnAmount(CountOf(chain)).newItems;
}

} // namespace Velmor
