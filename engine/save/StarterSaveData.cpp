/*
 * Fills a new save with what a player begins with, taken from the design data, which must be
 * loaded by then. The order of the sections matters: missions come before the board, whose items
 * are made with them, and the inventory comes before the shop, which needs its limits. The
 * player's level is set outright, but each other part is filled only where it is still empty, so
 * progress already there is kept. PlayerSave::Init has to follow, as nothing here initialises the
 * sections.
 */
#include "engine/save/StarterSaveData.h"

#include "core/Format.h"
#include "engine/data/avatar/AvatarHairStyle.h"
#include "engine/data/avatar/AvatarSwatch.h"
#include "engine/data/board/features/WorkManagerData.h"
#include "engine/data/board/grid/GridData.h"
#include "engine/data/customers/HaggleData.h"
#include "engine/data/resources/CraftData.h"
#include "engine/data/shop/ShopGridData.h"
#include "engine/logic/areas/LockedTileLogic.h"
#include "engine/logic/board/DiscoveryBookLogic.h"
#include "engine/logic/board/GridLogicHelper.h"
#include "engine/logic/missions/MissionLogic.h"
#include "engine/logic/shop/ShopGridLogic.h"
#include "engine/save/PlayerSave.h"
#include "engine/state/board/AreaRecords.h"
#include "engine/state/board/ButterfliesState.h"
#include "engine/state/craft/CraftSlot.h"
#include "engine/state/craft/RecipeBuffManager.h"
#include "engine/state/customers/HaggleManager.h"
#include "engine/state/missions/MissionContainer.h"
#include "engine/state/player/PlayerAvatar.h"
#include "engine/state/resources/Inventory.h"
#include "engine/state/resources/WorkManager.h"

namespace Velmor::StarterSaveData {
namespace {

// The part's type is repeated beside its Id so that StarterPart can find a garment without looking
// the part up first.
struct StarterGarment {
    AvatarPartType partType;
    int partId;
    int swatchId;
};

// What a new avatar wears. The design data must have these Ids.
constexpr std::array StarterGarments{
    StarterGarment{AvatarPartType::Torso, 54, 243},
    StarterGarment{AvatarPartType::Legs, 34, 91},
    StarterGarment{AvatarPartType::Feet, 52, 83},
};
constexpr int StarterSkinSwatchId = 71;
constexpr int StarterHairStyleId = 3;
constexpr int StarterHairSwatchId = 42;

void StartMissions(MissionContainer& missions) {
    if (missions.ActiveMissionCount() == 0) {
        missions.AddMissions(MissionLogic::GetUnlockedMissions(missions), TimeWrapper::UtcNow(), true);
    }
}

void CoverBoard(GridSaveData& grid) {
    if (grid.blockedTiles.empty()) {
        const GridTileList& blocked = GridData::instance->starterBlockedTiles;
        grid.blockedTiles.insert(blocked.begin(), blocked.end());
    }
    if (grid.lockedAreas.empty()) {
        for (const Ptr<const LockedArea> area : LockedArea::instances) {
            grid.lockedAreas.push_back(MakeRef<LockedAreaRecord>(false, area));
        }
    }
    if (grid.cloudAreas.empty()) {
        for (const Ptr<const CloudArea> area : CloudArea::instances) {
            // The design decides the flag of each cloud area, whereas the locked areas above all
            // begin with false.
            grid.cloudAreas.push_back(MakeRef<CloudAreaRecord>(area->startAccessible, area));
        }
    }
}

// Puts one entry of the starter layout on the board. An entry on covered ground is left out
// without complaint, but one that finds no land is a mistake in the design data and throws.
void PlaceStarterItem(GridSaveData& grid, const GridData::StarterGridItem& entry, int id,
                      const MissionContainer& missions) {
    const Ptr<const GridItemData> design = GridItemData::instances[entry.gridItemId];
    const Ptr<const GridTile> tile = GridTile::GetTile(entry.tilePoint);
    // A missing tile does not count as locked: it passes this test and ends in the throw below.
    if (tile && LockedTileLogic::IsLocked(tile, grid.blockedTiles, grid.lockedAreas, grid.cloudAreas)) {
        return;
    }
    // An item may cover several tiles, which are worked out from the entry's tile and the design's
    // offset. There is no value if the tile is missing or the item does not fit there.
    const auto tiles = tile ? tile->TryGetMultiTilesByOffset(design->GetDefaultPositionOffset()) : std::nullopt;
    if (!tiles) {
        throw InvalidOperationException(Format("There is no land for {0} at {1}", design, entry.tilePoint));
    }
    const Ref<GridItem> item = GridLogicHelper::DebugInstantiateGridItem(grid.gridTileItems, design, *tiles, missions);
    // The Id is the entry's position in the layout, and entries left out still count. If the
    // second of three stands on covered ground, the others get the Ids 0 and 2.
    item->Id = id;
    // An item of two tiles is entered twice. A layout that puts two items on one tile fails at
    // Add, as it would in GridSaveData::Init.
    for (const Ptr<const GridTile> covered : item->gridTiles) {
        grid.gridTileItems.Add(covered, item);
    }
}

void DiscoverItemsInTheOpen(GridSaveData& grid) {
    for (const auto& [tile, item] : grid.gridTileItems) {
        // Goes by the areas of the design and not by the board's records, so an item under a cloud
        // area that starts accessible is not discovered here either. An item on several tiles is
        // tried for each of them, and one open tile is enough.
        const auto covers = [&](const auto& area) { return area->Contains(tile); };
        if (!Any(CloudArea::instances, covers) && !Any(LockedArea::instances, covers)) {
            DiscoveryBookLogic::TryDiscoverItem(item->componentData, *grid.discoveryBook, false);
        }
    }
}

void StartBoard(GridSaveData& grid, const MissionContainer& missions) {
    if (!grid.butterflies) {
        grid.butterflies = MakeRef<ButterfliesState>();
    }
    // A board that has its book has been started: what is empty there, the player has cleared.
    if (grid.discoveryBook) {
        return;
    }
    // Has to come before the items, because PlaceStarterItem consults these covers to decide what
    // to leave out.
    CoverBoard(grid);
    if (grid.gridTileItems.empty()) {
        const std::vector<GridData::StarterGridItem>& entries = GridData::instance->starterGridItems;
        for (int position = 0; position < CountOf(entries); ++position) {
            PlaceStarterItem(grid, entries[position], position, missions);
        }
    }
    // The book marks the board as started, so it is made once the items are in place. It must
    // exist before the next call, which writes into it.
    grid.discoveryBook = MakeRef<DiscoveryBook>();
    DiscoverItemsInTheOpen(grid);
}

// Makes a record for each listed resource, which the design data must contain. No amounts are
// passed, so a new player has whatever a fresh record holds. Currencies and materials need
// separate loops because their record types differ.
Ref<Inventory> StarterInventory() {
    using namespace ResourceNames;
    std::vector<Ref<ResourceRecord>> records;
    for (const std::string_view name : {Silver, Gem, Experience, ExpansionOrb, Blueprint}) {
        records.push_back(MakeRef<CurrencyRecord>(Resource::instances[name]));
    }
    for (const std::string_view name : {AlchemyHerbs, Iron, MagePaper}) {
        records.push_back(MakeRef<MaterialRecord>(Resource::instances[name]));
    }
    // StartShop passes this limit container on when it places the first containers, which is why
    // the inventory is made before the shop.
    return Inventory::Create(records, MakeRef<ResourceLimitContainer>());
}

// The layout describes modules, furniture and carpets with the same kind of entry, so the caller
// has to name the placed type that fits the entry's Id.
template <class Placed>
Ref<Placed> PlacedAs(const InitTilePlaceable& entry) {
    return PlacedShopObject::CreatePlaceable<Placed>(entry.m_baseDataID, entry.m_position, entry.m_orientation);
}

// Each branch first adds the piece to what the player owns and then marks it as placed. Setting it
// on the floor grid is common to all three and comes last.
void PlaceStarterFurniture(const InitTilePlaceable& entry, ShopGrid& plan, FurnitureInventory& owned,
                           ResourceLimitContainer& limits) {
    const auto design = Cast<MainFloorShopObject>(ShopObjectData::instances[entry.m_baseDataID]);
    const auto placed = PlacedAs<PlacedMainFloorShopObject>(entry);
    if (ContainerTypeHelpers::IsContainer(design->FurnitureType)) {
        // The level is set between adding and placing, so the container already has it when
        // PlaceContainer receives the limits.
        ShopGridLogic::AddContainer(design, owned)->upgradeLevel = entry.m_startLevel;
        ShopGridLogic::PlaceContainer(placed, plan, owned, limits);
    } else if (ContainerTypeHelpers::IsWorkbench(design->FurnitureType)) {
        ShopGridLogic::AddWorkbench(design, owned)->upgradeLevel = entry.m_startLevel;
        ShopGridLogic::PlaceWorkbench(placed, plan, owned);
    } else {
        owned.AddFurniture(design->Id);
        owned.PlaceFurniture(design->Id);
    }
    plan.mainFloorShopObjectGrid->PlaceMainFloorShopObject(placed, *plan.moduleGrid);
}

void StartShop(ShopGrid& plan, FurnitureInventory& owned, ResourceLimitContainer& limits) {
    // The start module marks the shop as set up. Without this test a second call would hand out
    // the starter furniture again.
    if (plan.moduleGrid->startModule) {
        return;
    }
    const ShopGridData& layout = *ShopGridData::instance;
    // The module has to be there first, since the module grid is passed along when furniture is
    // put on the floor.
    plan.moduleGrid->SetStartModule(PlacedAs<PlacedModule>(layout.m_startModule), *plan.wallGrid);
    for (const InitTilePlaceable& entry : layout.m_startMainFloorShopObjects) {
        PlaceStarterFurniture(entry, plan, owned, limits);
    }
    for (const InitTilePlaceable& entry : layout.m_startCarpets) {
        ShopGridLogic::AddFurniture(ShopObjectData::instances[entry.m_baseDataID], owned);
        ShopGridLogic::PlaceFurniture(PlacedAs<PlacedCarpetShopObject>(entry), plan, owned);
    }
}

SwatchSetup PlainSwatch(int swatchId) {
    return {.baseSwatch = AvatarSwatch::instances[swatchId]};
}

/// Without a part if there is none for a human.
ChosenAvatarPart StarterPart(AvatarPartType partType, const std::vector<Ptr<const AvatarPart>>& parts) {
    // These garments are fixed, whatever `parts` holds: for Legs the result is part 34 with swatch
    // 91.
    for (const StarterGarment& garment : StarterGarments) {
        if (garment.partType == partType) {
            return {AvatarPart::instances[garment.partId], PlainSwatch(garment.swatchId)};
        }
    }
    // An empty list of presets means that the part suits every animal. The first match in the
    // list's order wins, whether or not it starts unlocked.
    const Ptr<const AvatarPart> part = FirstOrDefault(parts, [](Ptr<const AvatarPart> candidate) {
        return candidate->applicableAnimalPresets.empty() ||
               Contains(candidate->applicableAnimalPresets, AnimalPreset::Human);
    });
    // Only a part that starts unlocked is given a swatch, namely the first one that matches it in
    // both type and target.
    if (part && part->startUnlocked) {
        for (const Ptr<const AvatarSwatch> swatch : AvatarSwatch::instances) {
            if (swatch->PartType() == part->partType && swatch->targetPart == part->Id) {
                return {part, SwatchSetup{.baseSwatch = swatch}};
            }
        }
    }
    // Also reached with a null part, which StarterAvatar then leaves out, and with a part that
    // starts locked or has no swatch of its own.
    return {part};
}

Ref<PlayerAvatar> StarterAvatar() {
    // Hair is chosen as a whole style further down, so its parts are not picked one by one.
    constexpr std::array HairParts{AvatarPartType::Bangs, AvatarPartType::MainHair, AvatarPartType::ExtraHair};
    const Ref<PlayerAvatar> avatar = MakeRef<PlayerAvatar>();
    avatar->animalType = AnimalPreset::Human;
    for (const auto& [partType, parts] : AvatarPart::CustomizationTypeIndexedAvatarParts) {
        if (Contains(HairParts, partType)) {
            continue;
        }
        if (const ChosenAvatarPart chosen = StarterPart(partType, parts); chosen.avatarPart) {
            // Filed under the chosen part's own type, not under the type that the loop is at.
            avatar->chosenParts[chosen.avatarPart->partType] = chosen;
        }
    }
    avatar->skinSwatch = PlainSwatch(StarterSkinSwatchId);
    avatar->hair = AvatarHairStyle::instances[StarterHairStyleId];
    avatar->hairSwatch = PlainSwatch(StarterHairSwatchId);
    avatar->headType = avatar->torsoType = avatar->legType = BodyType::Feminine;
    return avatar;
}

Ref<WorkManager> RestedWorkManager() {
    const Ref<WorkManager> workManager = MakeRef<WorkManager>();
    workManager->energy = static_cast<float>(WorkManagerData::instance->BaseMaxEnergy);
    // Belongs to the energy above: it is the moment at which the full amount holds, and later
    // calculations start from it.
    workManager->lastEnergyCalculation = TimeWrapper::UtcNow();
    return workManager;
}

void StartCrafting(CraftSaveData& craft) {
    if (craft.craftSlots.empty()) {
        for (const CraftSlotDefinition& definition : CraftData::instance->craftSlotDefinitions) {
            // Takes only the slots that are free from the start. A needed level above 0 or a
            // positive cost keeps a slot out, while a missing cost counts as none.
            if (definition.playerLevelNeeded <= 0 && (!definition.normalCost || definition.normalCost->amount <= 0)) {
                craft.craftSlots.push_back(MakeRef<CraftSlot>());
                // Counted after the slot is added, so the Ids run from 1 without gaps. If the
                // first and third of three definitions are free, their slots get the Ids 1 and 2.
                craft.craftSlots.back()->Id = CountOf(craft.craftSlots);
            }
        }
    }
    if (!craft.recipeBuffManager) {
        craft.recipeBuffManager = MakeRef<RecipeBuffManager>();
    }
}

void StartHaggling(HaggleManager& haggle) {
    // The minimum time means that the energy was never calculated. Testing the time and not the
    // energy keeps a player who has used it all up from being refilled.
    if (haggle.lastHaggleEnergyCalculation == TimeWrapper::MinValue) {
        haggle.haggleEnergy = HaggleData::instance->InitialMaxHaggleEnergy;
        haggle.lastHaggleEnergyCalculation = TimeWrapper::UtcNow();
    }
}

} // namespace

void SetStarterPlayerData(PlayerSave& playerSave) {
    MissionContainer& missions = *playerSave.missionSaveData->MissionContainer;
    ResourceSaveData& resources = *playerSave.resourceSaveData;
    ShopGridSaveData& shop = *playerSave.shopGridSaveData;

    StartMissions(missions);
    StartBoard(*playerSave.gridSaveData, missions);
    if (!resources.inventory) {
        resources.inventory = StarterInventory();
    }
    // The inventory is present by now, whether it was there before or was made just above.
    StartShop(*shop.ShopGrid, *shop.furnitureInventory, *resources.inventory->resourceLimitContainer);
    SetPlayerAvatarData(playerSave);
    playerSave.playerData->playerLevel = 1;
    if (!resources.workManager) {
        resources.workManager = RestedWorkManager();
    }
    StartCrafting(*playerSave.craftSaveData);
    // The haggle manager is not made here, so the customer section must already hold one.
    StartHaggling(*playerSave.customerSaveData->haggleManager);
}

void SetPlayerAvatarData(PlayerSave& playerSave) {
    // StarterAvatar looks up fixed Ids among both the parts and the swatches, so it is not called
    // unless there are some of each. Both members then stay as they are.
    if (AvatarPart::instances.Count() == 0 || AvatarSwatch::instances.Count() == 0) {
        return;
    }
    PlayerAvatarSaveData& section = *playerSave.playerAvatarSaveData;
    if (!section.playerAvatar) {
        section.playerAvatar = StarterAvatar();
    }
    if (!section.avatarUnlockState) {
        section.avatarUnlockState = MakeRef<AvatarUnlockState>();
    }
}

} // namespace Velmor::StarterSaveData
