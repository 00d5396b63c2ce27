/*
 * Works out from a save how far a mission has already been fulfilled.
 * SetRetroactiveMissionProgress picks the eligible missions and asks ShownBy, which chooses a
 * helper by mission type. The helpers only read the save and return an optional value; an empty
 * one means that the save proves nothing, and the mission keeps its value. Completed missions are
 * not claimed here, which is left to the caller.
 */
#include "engine/logic/missions/RetroactiveProgress.h"

#include "engine/base/Sequences.h"
#include "engine/data/missions/MissionDescription.h"
#include "engine/save/PlayerSave.h"
#include "engine/state/board/AreaRecords.h"
#include "engine/state/board/DiscoveryBook.h"
#include "engine/state/board/items/Foundation.h"
#include "engine/state/board/items/Mansion.h"
#include "engine/state/city/Alliance.h"
#include "engine/state/craft/RecipeInventory.h"
#include "engine/state/missions/ActiveMission.h"
#include "engine/state/shop/FurnitureInventory.h"
#include "engine/state/trust/UnlockedTrustCharacter.h"

namespace Velmor::MissionLogic {
namespace {

/// The value that the save shows for a mission, or nothing where it is to stay as it is.
using Progress = std::optional<int>;

// For missions where the save can only show done or not done. With a TargetValue of 3 the result
// is 3 or nothing; it is never 0, which would wipe out progress already counted.
Progress CompleteIf(bool achieved, const MissionDescription& mission) {
    return achieved ? Progress(mission.TargetValue) : std::nullopt;
}

// The save lists the areas that are still closed, so an area counts as opened when no record
// carries its id. That also holds for an id that never had a record.
template <class Record>
bool IsOpened(const std::vector<Ref<Record>>& remainingAreas, int areaId) {
    return !Any(remainingAreas, [&](const Ref<Record>& record) { return record->area->Id == areaId; });
}

template <class Test>
bool HasMansion(const GridSaveData& board, Test test) {
    return Any(board.gridTileItems, [&](const auto& entry) {
        const Ptr<const Mansion> mansion = As<Mansion>(entry.second.Get());
        return mansion && test(*mansion);
    });
}

// A foundation on the board gives its own count. Once it is gone, a mansion of the same merge type
// is taken as proof that it was filled. With a TargetValue of 4, a foundation holding 2 houses
// gives 2, a mansion in its place gives 4, and neither leaves the mission unchanged.
Progress HousesOnFoundation(const MissionDescription& mission, const GridSaveData& board) {
    const Ref<GridItem> item = FirstOrDefault(board.gridTileItems.Values(), [&](const Ref<GridItem>& candidate) {
        return candidate->ComponentDataId() == mission.TargetSpecifier;
    });
    if (const Ref<Foundation> foundation = As<Foundation>(item)) {
        return foundation->itemsPlaced;
    }
    const Ptr<const GridItemData> design = GridItemData::GetInstanceOrDefault(mission.TargetSpecifier);
    const auto builtOnIt = [&](const Mansion& mansion) { return mansion.MergeType() == design->mergeType; };
    // The lambda dereferences design, so the null test has to stand before HasMansion.
    return CompleteIf(design && HasMansion(board, builtOnIt), mission);
}

Progress OnTheBoard(const MissionDescription& mission, const GridSaveData& board) {
    const int target = mission.TargetSpecifier;
    switch (mission.MissionType) {
        case MissionType::MergeCreateItem: {
            const Ptr<const GridItemData> design = GridItemData::GetInstanceOrDefault(target);
            return CompleteIf(design && board.discoveryBook->IsDiscoveredOrRedeemed(design), mission);
        }
        case MissionType::MergeLiftClouds: return CompleteIf(IsOpened(board.cloudAreas, target), mission);
        case MissionType::MergeUnlockArea: return CompleteIf(IsOpened(board.lockedAreas, target), mission);
        case MissionType::MergeMansionMaxLevel: {
            // Both must hold for the same mansion: the exact design, and its own highest level.
            const auto finished = [&](const Mansion& mansion) {
                return mansion.ComponentDataId() == target && mansion.currentLevel == mansion.MaxLevels();
            };
            return CompleteIf(HasMansion(board, finished), mission);
        }
        // Of the types that ShownBy sends here, only FoundationAddedHouses is left. Another type
        // added there needs its own case, or it would be read as a foundation.
        default: return HousesOnFoundation(mission, board);
    }
}

bool KnowsRecipeWith(const RecipeInventory& recipes, int resourceId) {
    return Any(recipes.playerCraftRecipes, [&](const Ref<CraftRecipeRecord>& record) {
        return Contains(Select(record->craftRecipe->AllUniqueCosts(), &Resource::Id), resourceId);
    });
}

// A character that is not yet unlocked proves nothing, whatever the mission asks.
Progress InTrust(const MissionDescription& mission, const UnlockedTrustCharacters& characters) {
    const Ref<UnlockedTrustCharacter> character = UnlockedTrustCharacter::Find(characters, mission.TargetSpecifier);
    if (!character) {
        return std::nullopt;
    }
    switch (mission.MissionType) {
        // The level is the evidence here: anything above 1 counts as an order completed.
        case MissionType::TrustOrderComplete: return CompleteIf(character->trustLevel > 1, mission);
        case MissionType::TrustLevelReached: return character->trustLevel;
        case MissionType::TrustStartStoryOrder:
            // The story order of the current level counts only once its chain is in progress. At
            // trust level 3 this gives 3 with a running chain and 2 without.
            return character->storyChainInProgress ? character->trustLevel : character->trustLevel - 1;
        // This serves TrustCharacterUnlock, for which finding the character above is already
        // enough.
        default: return mission.TargetValue;
    }
}

// The save keeps containers in four separate lists, and a design id does not tell which one to
// search, so all four are filtered and joined.
FurnitureInventory::Containers ContainersOfDesign(const FurnitureInventory& furniture, int designId) {
    FurnitureInventory::Containers owned;
    for (const auto* containers :
         {&furniture.potionRacks, &furniture.displayCases, &furniture.bookshelves, &furniture.materialContainers}) {
        Append(owned, Where(*containers,
                            [&](const auto& container) { return container->mainFloorShopObject->Id == designId; }));
    }
    return owned;
}

// The purchase record takes precedence, and owned containers are counted only when there is none.
// Two racks of the design without a record give 2. No containers give nothing instead of 0, so the
// mission's value is not reset.
Progress FurnitureBought(const FurnitureInventory& furniture, int designId) {
    if (const Ref<ShopObjectRecord> record = furniture.furnitureCountDict.GetOr(designId)) {
        return record->BoughtFurniture;
    }
    const int containers = CountOf(ContainersOfDesign(furniture, designId));
    return containers > 0 ? Progress(containers) : std::nullopt;
}

Progress LevelOf(const Ref<UpgradableShopObject>& owned) {
    return owned ? Progress(owned->upgradeLevel) : std::nullopt;
}

// The best container decides: levels 2, 5 and 3 give 5. With none owned there is no maximum, and
// LevelOf turns that into no progress.
Progress ContainerLevel(const FurnitureInventory& furniture, int designId) {
    return LevelOf(MaxByOrDefault(ContainersOfDesign(furniture, designId), &UpgradableShopObject::upgradeLevel));
}

// The workbench is found by furniture type, so the design id serves only to look up that type. An
// unknown id gives nothing.
Progress WorkbenchLevel(const FurnitureInventory& furniture, int designId) {
    const Ptr<const ShopObjectData> design = ShopObjectData::GetInstanceOrDefault(designId);
    return design ? LevelOf(furniture.GetWorkbench(design->GetFurnitureType())) : std::nullopt;
}

Progress InTheCity(const MissionDescription& mission, const Ref<Alliance>& alliance) {
    if (!alliance) {
        return std::nullopt;
    }
    const bool countsTokens = mission.MissionType == MissionType::EarnInvestTokens;
    // A target of 0 means tokens across all investments together. It has to be handled before the
    // cast below, which treats the target as a single building type. The sum runs in 64 bits, so
    // that adding many totals cannot overflow before it is narrowed.
    if (countsTokens && mission.TargetSpecifier == 0) {
        return ToInt(Sum(alliance->investments, [](const Ref<AllianceInvestment>& investment) -> int64_t {
            return investment->investmentState->TotalBuildingTokens();
        }));
    }
    const auto building = alliance->GetInvestmentState(static_cast<InvestmentBuildingType>(mission.TargetSpecifier));
    if (!building) {
        return std::nullopt;
    }
    return countsTokens ? building->TotalBuildingTokens() : building->CurrentLevel();
}

// A type without a case gives nothing, so its missions keep the value they have. The parts of the
// save that a case reads are dereferenced unchecked and have to be present; only the alliance may
// be null.
Progress ShownBy(const PlayerSave& save, const MissionDescription& mission) {
    const int target = mission.TargetSpecifier;
    switch (mission.MissionType) {
        case MissionType::MergeCreateItem:
        case MissionType::MergeLiftClouds:
        case MissionType::MergeUnlockArea:
        case MissionType::MergeMansionMaxLevel:
        case MissionType::FoundationAddedHouses: return OnTheBoard(mission, *save.gridSaveData);
        // One slot is not counted as purchased: three slots give 2.
        case MissionType::PurchaseCraftSlot: return CountOf(save.craftSaveData->craftSlots) - 1;
        case MissionType::UnlockAnyRecipeThatContainsMaterial:
            return CompleteIf(KnowsRecipeWith(*save.craftSaveData->recipeInventory, target), mission);
        case MissionType::TrustOrderComplete:
        case MissionType::TrustLevelReached:
        case MissionType::TrustCharacterUnlock:
        case MissionType::TrustStartStoryOrder:
            return InTrust(mission, save.trustCharacterSaveData->unlockedTrustCharacters);
        case MissionType::PlayerLevelReached: return save.playerData->playerLevel;
        case MissionType::ShopPurchaseFurniture:
            return FurnitureBought(*save.shopGridSaveData->furnitureInventory, target);
        case MissionType::ShopUpgradeContainer:
            return ContainerLevel(*save.shopGridSaveData->furnitureInventory, target);
        case MissionType::ShopUpgradeWorkbench:
            return WorkbenchLevel(*save.shopGridSaveData->furnitureInventory, target);
        case MissionType::CityReachInvestmentLevel:
        case MissionType::EarnInvestTokens: return InTheCity(mission, save.allianceData->alliance);
        default: return std::nullopt;
    }
}

} // namespace

void SetRetroactiveMissionProgress(const std::vector<Ref<ActiveMission>>& missions, const PlayerSave& save) {
    for (const Ref<ActiveMission>& mission : missions) {
        const MissionDescription& description = *mission->Description();
        // Expired missions are left alone, just as the regular updates leave them.
        if (!description.Retroactive || !description.CanSetRetroactiveProgress() ||
            mission->IsExpired(TimeWrapper::UtcNow())) {
            continue;
        }
        if (const Progress progress = ShownBy(save, description)) {
            // The save's figure replaces the value instead of being added to it, so that repeated
            // calls with the same save do not pile up progress. This matters because each claim
            // runs it again over all active missions.
            mission->SetValue(*progress);
        }
    }
}

} // namespace Velmor::MissionLogic
