#pragma once

#include <optional>
#include <vector>

#include "core/OrderedMap.h"
#include "engine/data/resources/Resource.h"
#include "engine/data/shop/ShopObjectData.h"
#include "engine/state/base/EntityState.h"

namespace Velmor {

class PlacedMainFloorShopObject;

/// An owned container or workbench. Only its position ties it to the object that stands on the shop's plan.
class UpgradableShopObject final : public EntityState<> {
public:
    static void Describe(Type<UpgradableShopObject>& type);

    UpgradableShopObject() = default;
    explicit UpgradableShopObject(Ptr<const MainFloorShopObject> design)
        : mainFloorShopObject(design), upgradeLevel(design->startLevel) {}

    Ptr<const MainFloorShopObject> mainFloorShopObject;
    int upgradeLevel = 0;
    bool placed = false;
    /// (0, 0) while it is not placed.
    Point positionOnGrid;
};

/// How many copies of a plain piece of furniture are owned, and how many of those are on the plan.
class ShopObjectRecord final : public EntityState<> {
public:
    static void Describe(Type<ShopObjectRecord>& type);

    Ptr<const ShopObjectData> baseObject;
    int PlacedFurniture = 0;
    int BoughtFurniture = 0;
};

/// The furniture that the player owns: containers and workbenches one by one, and all the rest as counts.
class FurnitureInventory final : public SingletonState {
public:
    enum class PlacedStatus { Placed, NonPlaced, PlacedAndNonPlaced };
    BOOST_DESCRIBE_NESTED_ENUM(PlacedStatus, Placed, NonPlaced, PlacedAndNonPlaced)

    using Containers = std::vector<Ref<UpgradableShopObject>>;

    /// As a filter: any upgrade level.
    static constexpr int upgrade_level_noop = -1;

    static void Describe(Type<FurnitureInventory>& type);

    /// Throws for what is no container type, and so do the filters below.
    const Containers& InternalGetContainers(FurnitureType type) const;
    Containers GetShopContainersOfType(FurnitureType type, PlacedStatus placedPolicy = PlacedStatus::PlacedAndNonPlaced,
                                       int upgradeLevel = upgrade_level_noop) const;
    int ShopContainerCount(FurnitureType type, PlacedStatus placedPolicy = PlacedStatus::PlacedAndNonPlaced,
                           int upgradeLevel = upgrade_level_noop) const;
    Containers GetShopContainersOfCraftCategory(Resource::CraftCategory craftCategory,
                                                PlacedStatus placedPolicy = PlacedStatus::PlacedAndNonPlaced,
                                                int upgradeLevel = upgrade_level_noop) const;
    Ref<UpgradableShopObject> GetHighestLevelShopContainer(FurnitureType type, PlacedStatus placedType) const;
    /// Looks at the placed containers of the type, or of all types.
    Ref<UpgradableShopObject> GetContainerOnPosition(std::optional<FurnitureType> type, Point position) const;
    /// None for plain furniture.
    Ref<UpgradableShopObject> GetUpgradableShopObject(const PlacedMainFloorShopObject& placed) const;
    /// What the placed containers of the type hold together.
    int GetContainerCapacity(FurnitureType type) const;
    Ref<UpgradableShopObject> AddContainer(Ptr<const MainFloorShopObject> mainFloorShopObject);

    static FurnitureType GetResourceWorkbenchType(Ptr<const Resource> resource);
    /// None while it is not owned.
    Ref<UpgradableShopObject> GetWorkbench(FurnitureType type) const;
    int GetWorkbenchTier(FurnitureType furnitureType) const;
    Ref<UpgradableShopObject> AddWorkbench(Ptr<const MainFloorShopObject> workbench);

    /// The containers of that very design, or the workbench of its type.
    Containers GetOwnedCopies(const ShopObjectData& shopObject) const;
    int BoughtCount(Ptr<const ShopObjectData> shopObject) const;
    int PlacedCount(Ptr<const ShopObjectData> shopObject) const;
    /// Owned, and not on the plan.
    int InventoryCount(Ptr<const ShopObjectData> shopObject) const;

    // For plain furniture, carpets, wall decorations and outdoor objects.
    void AddFurniture(int shopObjectId);
    void PlaceFurniture(int shopObjectId);
    /// Counts a copy as taken off the plan. It stays owned.
    void RemoveFurniture(int shopObjectId);
    int FurnitureAmountPlaceable(int shopObjectId) const;
    bool CanPlaceFurniture(int shopObjectId) const { return FurnitureAmountPlaceable(shopObjectId) > 0; }

    Containers bookshelves;
    Containers potionRacks;
    Containers displayCases;
    Containers materialContainers;
    Ref<UpgradableShopObject> cauldron;
    Ref<UpgradableShopObject> mageDesk;
    Ref<UpgradableShopObject> tinkererTable;
    OrderedMap<int, Ref<ShopObjectRecord>> furnitureCountDict;
};

} // namespace Velmor
