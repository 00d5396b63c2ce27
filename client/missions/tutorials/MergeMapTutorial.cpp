/*
 * Holds the content of board tutorials and decides whether a step can be played with the items at
 * hand. Tutorials enter a shared list when they register and leave it when they are cleared.
 * CheckStep is the centre: for most goals it looks for an item that meets the objective rule and,
 * where the goal has one, another rule for the drag target. Merge goals are instead judged by
 * counting items of equal type and rank. The result is a text that says why the step fails, and an
 * empty text means that it can go ahead.
 */
#include "client/missions/tutorials/MergeMapTutorial.h"

#include <algorithm>

#include "client/designdata/format/AssetNames.h"
#include "client/designdata/missions/MissionDescriptionScriptable.h"
#include "core/Format.h"
#include "core/Type.h"
#include "engine/data/board/items/BuildingData.h"
#include "engine/state/board/items/Chest.h"
#include "engine/state/board/items/Foundation.h"
#include "engine/state/board/items/GridCollectable.h"
#include "engine/state/board/items/Harvestable.h"
#include "engine/state/board/items/House.h"
#include "engine/state/board/items/IBuildable.h"
#include "engine/state/board/items/InstantWorker.h"
#include "engine/state/board/items/ProductionFarm.h"
#include "engine/state/board/items/TrustCharacterComponent.h"
#include "engine/state/board/items/WildcardItems.h"
#include "platform/assets/Authoring.h"

namespace Velmor {
namespace {

/// An item that a worker can build, and whether it is under construction or done.
const IBuildable* AsBuildable(const GridItem& item) {
    return dynamic_cast<const IBuildable*>(&item);
}

template <class T>
bool IsKind(const GridItem& item) {
    return dynamic_cast<const T*>(&item) != nullptr;
}

/// There must be more than this many items of a kind for a merge.
constexpr int MergeThreshold = 2;

} // namespace

void TutorialTile::Describe(Type<TutorialTile>& type) {
    type.Field("m_label", &TutorialTile::m_label)
        .Field("m_point", &TutorialTile::m_point)
        .Field("m_isObjectiveTile", &TutorialTile::m_isObjectiveTile)
        .Field("m_isTargetTile", &TutorialTile::m_isTargetTile)
        .Field("m_unlocked", &TutorialTile::m_unlocked);
}

void MergeMapTutorialStep::Describe(Type<MergeMapTutorialStep>& type) {
    type.Field("m_goalType", &MergeMapTutorialStep::m_goalType)
        .Field("m_helptText", &MergeMapTutorialStep::m_helptText)
        .Field("m_tiles", &MergeMapTutorialStep::m_tiles)
        .Field("m_blockingMission", &MergeMapTutorialStep::m_blockingMission);
}

// The result points into m_tiles, so it holds only as long as that vector is unchanged. If two
// tiles share a point, the first one is returned.
const TutorialTile* MergeMapTutorialStep::FindTile(Point point) const {
    const auto tile = std::ranges::find(m_tiles, point, &TutorialTile::m_point);
    return tile == m_tiles.end() ? nullptr : &*tile;
}

bool MergeMapTutorialStep::IsObjectiveTile(Point point) const {
    const TutorialTile* tile = FindTile(point);
    return tile && tile->m_isObjectiveTile;
}

void MergeMapTutorial::Describe(Type<MergeMapTutorial>& type) {
    type.Base<BaseDataScriptable>().Field("m_id", &MergeMapTutorial::m_id).Field("m_steps", &MergeMapTutorial::m_steps);
}

void MergeMapTutorial::Register() {
    s_all.push_back(this);
}

void MergeMapTutorial::ClearInitialized() {
    BaseDataScriptable::ClearInitialized();
    // Undoes Register, so that registering again does not list the same tutorial twice.
    std::erase(s_all, this);
}

// The type of the item decides for some goals. Buildables, harvestables and farms must also be in
// the right phase, because the same item serves different goals over time.
bool MergeMapTutorial::MeetsObjectiveRule(MergeTutorialType goal, const GridItem& item) {
    const IBuildable* buildable = AsBuildable(item);
    switch (goal) {
        case MergeTutorialType::CollectMaterial: return IsKind<GridCollectable>(item);
        case MergeTutorialType::CollectTrustCharacter: return IsKind<FinalTrustCharacterComponent>(item);
        case MergeTutorialType::OpenChest: return IsKind<Chest>(item);
        case MergeTutorialType::AssignWorkerToBuildable:
            // Work has neither begun nor ended. Once a worker starts, the item stops matching here
            // and matches FinishBuilding instead.
            return buildable && !buildable->IsBuilding() && !buildable->Built();
        case MergeTutorialType::AssignInstantWorker: return IsKind<InstantWorker>(item);
        case MergeTutorialType::FinishBuilding: return buildable && buildable->IsBuilding() && !buildable->Built();
        case MergeTutorialType::AddHouseToFoundation: return IsKind<House>(item);
        case MergeTutorialType::AssignWorkerToHarvestable: {
            const auto* harvestable = dynamic_cast<const Harvestable*>(&item);
            return harvestable && !harvestable->IsHarvesting();
        }
        case MergeTutorialType::ClaimHarvestable: {
            const auto* harvestable = dynamic_cast<const Harvestable*>(&item);
            return harvestable && harvestable->IsHarvesting();
        }
        case MergeTutorialType::ClaimProductionFarm: {
            const auto* farm = dynamic_cast<const ProductionFarm*>(&item);
            // A farm counts both while it produces and when its harvest lies ready, so the step
            // can begin before there is something to claim.
            return farm && (farm->IsProducingHarvest() || farm->CanCollectHarvest());
        }
        // The merge goals land here because no single item can settle them; CheckStep counts items
        // for those.
        default: return false;
    }
}

// CheckStep must ask this along with MeetsTargetRule, which also answers false for a goal without
// a rule. Without the question, a step such as OpenChest would be refused for want of a target.
bool MergeMapTutorial::HasTargetRule(MergeTutorialType goal) {
    return goal == MergeTutorialType::AssignInstantWorker || goal == MergeTutorialType::AddHouseToFoundation;
}

bool MergeMapTutorial::MeetsTargetRule(MergeTutorialType goal, const GridItem& item) {
    if (goal == MergeTutorialType::AssignInstantWorker) {
        const IBuildable* buildable = AsBuildable(item);
        // Construction may already be running here, unlike for the objective of
        // AssignWorkerToBuildable. Only a finished building is ruled out.
        return buildable && !buildable->Built();
    }
    if (goal == MergeTutorialType::AddHouseToFoundation) {
        const auto* foundation = dynamic_cast<const Foundation*>(&item);
        // A full foundation takes nothing more: with 3 items needed, 2 placed still passes and 3
        // placed does not.
        return foundation && foundation->itemsPlaced < foundation->FoundationData()->amountOfItemsNeeded;
    }
    return false;
}

// The checks run from cheap to costly and the first failure gives the text. The active flag of the
// items matters only for merge goals.
std::string MergeMapTutorial::CheckStep(MergeTutorialType goal, const std::vector<StepItem>& items, int stepIndex) {
    if (items.empty()) {
        return Format("There aren't items left on the map, can't complete step, (step index {0})", stepIndex);
    }
    if (goal != MergeTutorialType::MergeItem && goal != MergeTutorialType::MergeBonus) {
        const auto objective = [goal](const StepItem& entry) { return MeetsObjectiveRule(goal, *entry.item); };
        if (!std::ranges::any_of(items, objective)) {
            return Format(
                "Can't find relevant tutorial item for goalType {0}, go to next step immediately (step index "
                "{1})",
                goal, stepIndex);
        }
        const auto target = [goal](const StepItem& entry) { return MeetsTargetRule(goal, *entry.item); };
        if (HasTargetRule(goal) && !std::ranges::any_of(items, target)) {
            return Format(
                "Can't find the relevant target item that objective item should be dragged to, go to next "
                "step immediately (step index {0})",
                stepIndex);
        }
        return {};
    }
    // Two items can never make a merge, whatever they are, so the grouping is not needed for them.
    if (std::ssize(items) <= MergeThreshold) {
        return Format("There aren't enough items to merge, go to next step immediately (step index {0})", stepIndex);
    }
    std::vector<StepItem> extras;
    // Crystals are gathered apart because they can make up the numbers in a group of another merge
    // type.
    std::ranges::copy_if(items, std::back_inserter(extras),
                         [](const StepItem& entry) { return Is<MagicCrystal>(entry.item); });
    const bool anExtraIsActive = std::ranges::any_of(extras, &StepItem::active);
    // By merge type, then by rank, each in the order of first appearance.
    OrderedMap<std::string, OrderedMap<int, std::vector<StepItem>>> groups;
    for (const StepItem& entry : items) {
        // Items that cannot merge now form no group, though a crystal among them still counts as
        // an extra.
        if (entry.item->Mergable()) {
            groups[entry.item->MergeType()][entry.item->Rank()].push_back(entry);
        }
    }
    for (const auto& [mergeType, ranks] : groups) {
        // Looks through all ranks of the type before any counting, since a crystal at one rank
        // changes the count for the others too.
        bool holdsCrystal = false;
        for (const auto& [rank, members] : ranks) {
            holdsCrystal |=
                std::ranges::any_of(members, [](const StepItem& entry) { return Is<MagicCrystal>(entry.item); });
        }
        // In the crystals' own group they are already members, and adding them again would count
        // them twice. Elsewhere they help: 2 equal items and 1 crystal make 3, which is over the
        // threshold of 2, while 1 item and 1 crystal make 2 and fall short.
        const int extraCount = holdsCrystal ? 0 : static_cast<int>(extras.size());
        for (const auto& [rank, members] : ranks) {
            if (static_cast<int>(members.size()) + extraCount <= MergeThreshold) {
                continue;
            }
            // Enough items are not sufficient, since the player must be able to move one of them.
            // An active crystal will do, but only where crystals were added to the count.
            if (std::ranges::any_of(members, &StepItem::active) || (extraCount > 0 && anExtraIsActive)) {
                return {};
            }
            // The first rank with enough items speaks for its merge type. If none of its items is
            // active, the search goes on with the next type.
            break;
        }
    }
    return Format("Can't find enough of the same item to merge, go to next step immediately (step index {0})",
                  stepIndex);
}

} // namespace Velmor
