/*
 * Tracks the furniture a player owns in two ways: containers and workbenches are kept as single
 * objects with their own level and placed state, while other pieces are only counted per ID as
 * bought and placed. Two lookup helpers turn a furniture type into the member that stores it, and
 * queries and additions alike go through them. The counting queries pick between the two ways by
 * the object's furniture type. For counted furniture a copy has to be added before it can be
 * placed, and placed before it can be removed.
 */
#include "engine/state/shop/FurnitureInventory.h"

#include "core/Numbers.h"
#include "core/Type.h"
#include "engine/base/Sequences.h"
#include "engine/data/shop/ShopContainerData.h"
#include "engine/state/shop/PlacedShopObject.h"

namespace Velmor {
namespace {

using ContainerTypeHelpers::IsContainer;
using ContainerTypeHelpers::IsNone;
using ContainerTypeHelpers::IsWorkbench;

// The lists searched by GetContainerOnPosition when no type is given. Each entry needs a case in
// ContainerListOf, or that search throws; a container type left out here would not be found by it.
constexpr std::array ContainerTypes{FurnitureType::ContainerArcana, FurnitureType::ContainerAlchemy,
                                    FurnitureType::ContainerTrinket, FurnitureType::ContainerMaterial};

// Yields a pointer to member rather than a reference, so the const InternalGetContainers and the
// modifying AddContainer can share one switch.
FurnitureInventory::Containers FurnitureInventory::* ContainerListOf(FurnitureType type) {
    switch (type) {
        case FurnitureType::ContainerArcana: return &FurnitureInventory::bookshelves;
        case FurnitureType::ContainerAlchemy: return &FurnitureInventory::potionRacks;
        case FurnitureType::ContainerTrinket: return &FurnitureInventory::displayCases;
        case FurnitureType::ContainerMaterial: return &FurnitureInventory::materialContainers;
        default: throw ArgumentException(Format("Unsupported Container Type {0}!", type));
    }
}

// Pairs the member that holds a workbench with the name AddWorkbench puts in its error message.
struct WorkbenchSlot {
    Ref<UpgradableShopObject> FurnitureInventory::* member;
    std::string_view name;
};

// Throws only for a type that is no workbench. Whether the slot is filled is left to the caller to
// test.
WorkbenchSlot WorkbenchSlotOf(FurnitureType type) {
    switch (type) {
        case FurnitureType::WorkbenchArcana: return {&FurnitureInventory::mageDesk, "mageDesk"};
        case FurnitureType::WorkbenchAlchemy: return {&FurnitureInventory::cauldron, "cauldron"};
        case FurnitureType::WorkbenchTrinket: return {&FurnitureInventory::tinkererTable, "tinkererTable"};
        default: throw ArgumentException(Format("Furniture type {0} is not a workbench type!", type));
    }
}

} // namespace

// The member mainFloorShopObject is registered as "baseShopObject", so anything that looks the
// field up by name has to use that key.
void UpgradableShopObject::Describe(Type<UpgradableShopObject>& type) {
    type.Base<EntityState>()
        .Field("upgradeLevel", &UpgradableShopObject::upgradeLevel)
        .Field("placed", &UpgradableShopObject::placed)
        .Field("positionOnGrid", &UpgradableShopObject::positionOnGrid)
        .Field("baseShopObject", &UpgradableShopObject::mainFloorShopObject);
}

void ShopObjectRecord::Describe(Type<ShopObjectRecord>& type) {
    type.Base<EntityState>()
        .Field("baseObject", &ShopObjectRecord::baseObject)
        .Field("PlacedFurniture", &ShopObjectRecord::PlacedFurniture)
        .Field("BoughtFurniture", &ShopObjectRecord::BoughtFurniture);
}

void FurnitureInventory::Describe(Type<FurnitureInventory>& type) {
    type.Field("bookshelves", &FurnitureInventory::bookshelves)
        .Field("potionRacks", &FurnitureInventory::potionRacks)
        .Field("displayCases", &FurnitureInventory::displayCases)
        .Field("materialContainers", &FurnitureInventory::materialContainers)
        .Field("cauldron", &FurnitureInventory::cauldron)
        .Field("mageDesk", &FurnitureInventory::mageDesk)
        .Field("tinkererTable", &FurnitureInventory::tinkererTable)
        .Field("furnitureCountDict", &FurnitureInventory::furnitureCountDict);
}

const FurnitureInventory::Containers& FurnitureInventory::InternalGetContainers(FurnitureType type) const {
    return this->*ContainerListOf(type);
}

// Both filters must hold, and each has a value that turns it off. The level is matched exactly,
// not as a minimum: Placed with level 2 drops a placed container of level 3. The result is a
// separate list, but its entries are the owned objects themselves, so changing one changes the
// inventory.
FurnitureInventory::Containers FurnitureInventory::GetShopContainersOfType(FurnitureType type,
                                                                           PlacedStatus placedPolicy,
                                                                           int upgradeLevel) const {
    return Where(InternalGetContainers(type), [&](const Ref<UpgradableShopObject>& container) {
        const PlacedStatus status = container->placed ? PlacedStatus::Placed : PlacedStatus::NonPlaced;
        return (placedPolicy == PlacedStatus::PlacedAndNonPlaced || placedPolicy == status) &&
               (upgradeLevel == upgrade_level_noop || upgradeLevel == container->upgradeLevel);
    });
}

int FurnitureInventory::ShopContainerCount(FurnitureType type, PlacedStatus placedPolicy, int upgradeLevel) const {
    return CountOf(GetShopContainersOfType(type, placedPolicy, upgradeLevel));
}

// A craft category without containers of its own gives an empty list instead of an exception.
// Material containers can't be reached this way, since no category maps to them.
FurnitureInventory::Containers FurnitureInventory::GetShopContainersOfCraftCategory(CraftCategory craftCategory,
                                                                                    PlacedStatus placedPolicy,
                                                                                    int upgradeLevel) const {
    switch (craftCategory) {
        case CraftCategory::Alchemy:
            return GetShopContainersOfType(FurnitureType::ContainerAlchemy, placedPolicy, upgradeLevel);
        case CraftCategory::Arcana:
            return GetShopContainersOfType(FurnitureType::ContainerArcana, placedPolicy, upgradeLevel);
        case CraftCategory::Jewelry:
            return GetShopContainersOfType(FurnitureType::ContainerTrinket, placedPolicy, upgradeLevel);
        default: return {};
    }
}

// Passes no level filter, so containers of all levels compete.
Ref<UpgradableShopObject> FurnitureInventory::GetHighestLevelShopContainer(FurnitureType type,
                                                                           PlacedStatus placedType) const {
    return MaxByOrDefault(GetShopContainersOfType(type, placedType), &UpgradableShopObject::upgradeLevel);
}

// Goes through one list or all container lists and gathers the matches before judging them, so a
// clash between two different types is noticed too.
Ref<UpgradableShopObject> FurnitureInventory::GetContainerOnPosition(std::optional<FurnitureType> type,
                                                                     Point position) const {
    Containers matches;
    // A given type is viewed as a span of one element, which lets both cases share the loop. The
    // span points into the parameter, so it must not outlive this call.
    for (const FurnitureType listed : type ? std::span(&*type, 1) : std::span<const FurnitureType>(ContainerTypes)) {
        Append(matches, Where(InternalGetContainers(listed), [&](const Ref<UpgradableShopObject>& container) {
                   // The placed test can't be dropped: containers in storage have position (0, 0)
                   // and would otherwise match a query for that tile.
                   return container->placed && container->positionOnGrid == position;
               }));
    }
    // Two placed containers on one position break the plan's rules, so this throws rather than
    // pick one of them.
    if (matches.size() > 1) {
        throw InvalidOperationException("Sequence contains more than one matching element");
    }
    return matches.empty() ? nullptr : matches.front();
}

// Containers are found by type and position, because a type can have many. The position must equal
// the stored one; another tile covered by the same container doesn't match. A workbench is found
// by type alone, as there is one slot for each.
Ref<UpgradableShopObject> FurnitureInventory::GetUpgradableShopObject(const PlacedMainFloorShopObject& placed) const {
    const FurnitureType type = placed.BaseShopObject()->FurnitureType;
    if (IsContainer(type)) {
        return GetContainerOnPosition(type, placed.Position());
    }
    return IsWorkbench(type) ? GetWorkbench(type) : nullptr;
}

// Adds up the capacity of each placed container at its own level; those in storage count for
// nothing. With capacities {10, 20, 30}, placed containers of levels 0 and 2 give 10 + 30 = 40.
// With none placed the result is 0.
int FurnitureInventory::GetContainerCapacity(FurnitureType type) const {
    int capacity = 0;
    for (const Ref<UpgradableShopObject>& container : GetShopContainersOfType(type, PlacedStatus::Placed)) {
        const std::vector<int>& levels = *ShopContainerData::instance->GetCapacityLevels(type);
        // The level is used directly as a zero-based index, so it has to be checked against the
        // table first.
        if (!HasIndex(levels, container->upgradeLevel)) {
            throw ArgumentOutOfRangeException(
                Format("{0} has no capacity at level {1}.", type, container->upgradeLevel));
        }
        // A huge total stops at the limit of int instead of overflowing.
        capacity = SaturatingAdd(capacity, levels[container->upgradeLevel]);
    }
    return capacity;
}

// Each call adds one more copy, even of a design already owned. The new container starts at the
// design's start level and is not placed.
Ref<UpgradableShopObject> FurnitureInventory::AddContainer(Ptr<const MainFloorShopObject> mainFloorShopObject) {
    if (!IsContainer(mainFloorShopObject->FurnitureType)) {
        throw ArgumentException(Format("Tried to add shop object '{0}' that isn't a container to list of containers!",
                                       mainFloorShopObject->Name));
    }
    Containers& containers = this->*ContainerListOf(mainFloorShopObject->FurnitureType);
    return containers.emplace_back(MakeRef<UpgradableShopObject>(mainFloorShopObject));
}

// The resource type is tested first, since only crafted items have a workbench. A crafting
// category without one throws as well.
FurnitureType FurnitureInventory::GetResourceWorkbenchType(Ptr<const Resource> resource) {
    if (resource->type != ResourceType::CraftedItem) {
        throw ArgumentException(Format("Resource type {0} is not craftable!", resource->type));
    }
    switch (resource->CraftingCategory()) {
        case CraftCategory::Alchemy: return FurnitureType::WorkbenchAlchemy;
        case CraftCategory::Arcana: return FurnitureType::WorkbenchArcana;
        case CraftCategory::Jewelry: return FurnitureType::WorkbenchTrinket;
        default:
            throw ArgumentException(
                Format("Resource sub type {0} could not be mapped to workbench type.", resource->subType));
    }
}

Ref<UpgradableShopObject> FurnitureInventory::GetWorkbench(FurnitureType type) const {
    return this->*WorkbenchSlotOf(type).member;
}

// Tier 0 can mean either that the workbench isn't owned or that it is at level 0. Use GetWorkbench
// to tell the two apart.
int FurnitureInventory::GetWorkbenchTier(FurnitureType furnitureType) const {
    const Ref<UpgradableShopObject> workbench = GetWorkbench(furnitureType);
    return workbench ? workbench->upgradeLevel : 0;
}

// Holds ownership to one workbench per type: a filled slot throws, so an upgraded workbench is
// never replaced by a fresh one.
Ref<UpgradableShopObject> FurnitureInventory::AddWorkbench(Ptr<const MainFloorShopObject> workbench) {
    const WorkbenchSlot slot = WorkbenchSlotOf(workbench->FurnitureType);
    if (this->*slot.member) {
        throw InvalidOperationException(Format("{0} has already been added!", slot.name));
    }
    return this->*slot.member = MakeRef<UpgradableShopObject>(workbench);
}

// Furniture of type None is counted by ID in furnitureCountDict, and an ID without a record counts
// as 0. Other types are counted from the owned objects, so AddFurniture has no effect on their
// number.
int FurnitureInventory::BoughtCount(Ptr<const ShopObjectData> shopObject) const {
    if (!IsNone(shopObject->GetFurnitureType())) {
        return CountOf(GetOwnedCopies(*shopObject));
    }
    const Ref<ShopObjectRecord> record = furnitureCountDict.GetOr(shopObject->Id);
    return record ? record->BoughtFurniture : 0;
}

// Splits by type as BoughtCount does, and must keep doing so, because InventoryCount subtracts one
// from the other.
int FurnitureInventory::PlacedCount(Ptr<const ShopObjectData> shopObject) const {
    if (!IsNone(shopObject->GetFurnitureType())) {
        return CountIf(GetOwnedCopies(*shopObject), &UpgradableShopObject::placed);
    }
    const Ref<ShopObjectRecord> record = furnitureCountDict.GetOr(shopObject->Id);
    return record ? record->PlacedFurniture : 0;
}

int FurnitureInventory::InventoryCount(Ptr<const ShopObjectData> shopObject) const {
    return BoughtCount(shopObject) - PlacedCount(shopObject);
}

// The first purchase of an ID creates its record; later ones only raise the count.
void FurnitureInventory::AddFurniture(int shopObjectId) {
    Ref<ShopObjectRecord> record = furnitureCountDict.GetOr(shopObjectId);
    if (!record) {
        record = MakeRef<ShopObjectRecord>();
        // The design is looked up before the record enters the dictionary, so an exception here
        // leaves no half-filled entry behind.
        record->baseObject = ShopObjectData::GetInstance(shopObjectId);
        furnitureCountDict[shopObjectId] = record;
    }
    record->BoughtFurniture = SaturatingAdd(record->BoughtFurniture, 1);
}

// Together with RemoveFurniture this keeps the placed count between 0 and the bought count.
void FurnitureInventory::PlaceFurniture(int shopObjectId) {
    const Ref<ShopObjectRecord> record = furnitureCountDict.GetOr(shopObjectId);
    if (!record) {
        throw InvalidOperationException(
            Format("Furniture dictionary does not have an instance with ID {0}. Are you "
                   "sure you have bought this item previously?",
                   shopObjectId));
    }
    // With 2 bought and 2 placed nothing is left to place, so a third call throws and the count
    // stays at 2.
    if (!CanPlaceFurniture(shopObjectId)) {
        throw InvalidOperationException(
            Format("All purchased shop objects of id {0} have already been placed.", shopObjectId));
    }
    ++record->PlacedFurniture;
}

void FurnitureInventory::RemoveFurniture(int shopObjectId) {
    const Ref<ShopObjectRecord> record = furnitureCountDict.GetOr(shopObjectId);
    if (!record) {
        throw InvalidOperationException(
            Format("Furniture dictionary does not have an instance with ID {0}. HAre you "
                   "sure you have bought this item previously?",
                   shopObjectId));
    }
    // Tested before the decrement, so a failed call leaves the count as it was.
    if (record->PlacedFurniture <= 0) {
        throw InvalidOperationException(
            Format("Tried to remove placed furnitures with ID {0} below 0. Data is likely desynced.", shopObjectId));
    }
    --record->PlacedFurniture;
}

// An ID that was never bought gives 0, which makes CanPlaceFurniture false for it without an
// exception.
int FurnitureInventory::FurnitureAmountPlaceable(int shopObjectId) const {
    const Ref<ShopObjectRecord> record = furnitureCountDict.GetOr(shopObjectId);
    // Widened to 64 bits so that the subtraction itself can't overflow.
    return record ? ToInt(int64_t{record->BoughtFurniture} - record->PlacedFurniture) : 0;
}

// Accepts container and workbench types only. Type None would make InternalGetContainers throw,
// which is why the callers test for it first.
FurnitureInventory::Containers FurnitureInventory::GetOwnedCopies(const ShopObjectData& shopObject) const {
    const FurnitureType type = shopObject.GetFurnitureType();
    if (IsWorkbench(type)) {
        const Ref<UpgradableShopObject> workbench = GetWorkbench(type);
        return workbench ? Containers{workbench} : Containers();
    }
    // One list holds all designs of a container type, so the copies are told apart by design ID.
    return Where(InternalGetContainers(type), [&](const Ref<UpgradableShopObject>& container) {
        return container->mainFloorShopObject->Id == shopObject.Id;
    });
}

} // namespace Velmor
