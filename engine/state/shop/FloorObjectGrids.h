#pragma once

#include "engine/state/shop/GridValidation.h"
#include "engine/state/shop/PlacedShopObject.h"

// The two layers over the room's floor. Nothing overlaps within a layer, but a carpet may lie under furniture.
namespace Velmor {

class ModuleGrid;

/// For each room module, the objects with at least one tile on it.
template <class Placed>
using ObjectsByModule = OrderedMap<Ref<PlacedModule>, OrderedSet<Ref<Placed>>>;

class CarpetGrid final {
public:
    static void Describe(Type<CarpetGrid>& type);

    bool CanPlaceCarpet(const PlacedCarpetShopObject& carpet, const ModuleGrid& moduleGrid,
                        Ptr<const PlacedShopObject> ignoreCarpet = nullptr) const;
    /// A carpet that is placed already keeps its place in the list.
    void PlaceCarpet(Ref<PlacedCarpetShopObject> carpetToPlace, const ModuleGrid& moduleGrid);
    void RemoveCarpet(Ref<PlacedCarpetShopObject> carpetToRemove);
    void ModuleRemoved(const Ref<PlacedModule>& module, PlacedShopObjects& removedPlaceables);
    Ref<PlacedCarpetShopObject> GetCarpetOnTile(Point tile) const;

    GridValidationState ValidateGrid(const ModuleGrid& moduleGrid) const;
    void RecalculateCachedData(const ModuleGrid& moduleGrid);

    std::vector<Ref<PlacedCarpetShopObject>> placedCarpets;
    /// Not saved.
    ObjectsByModule<PlacedCarpetShopObject> moduleCarpetDict;
};

class MainFloorShopObjectGrid final {
public:
    static void Describe(Type<MainFloorShopObjectGrid>& type);

    bool CanPlaceMainFloorShopObject(const PlacedMainFloorShopObject& mainFloorShopObject, const ModuleGrid& moduleGrid,
                                     Ptr<const PlacedShopObject> ignoreShopObject = nullptr) const;
    /// An object that is placed already keeps its place in the list.
    void PlaceMainFloorShopObject(Ref<PlacedMainFloorShopObject> shopObjectToPlace, const ModuleGrid& moduleGrid);
    void RemoveMainFloorShopObject(Ref<PlacedMainFloorShopObject> shopObjectToRemove);
    void ModuleRemoved(const Ref<PlacedModule>& module, PlacedShopObjects& removedPlaceables);
    Ref<PlacedMainFloorShopObject> GetMainFloorShopObjectOnTile(Point tile) const;

    GridValidationState ValidateGrid(const ModuleGrid& moduleGrid) const;
    void RecalculateCachedData(const ModuleGrid& moduleGrid);

    std::vector<Ref<PlacedMainFloorShopObject>> placedMainFloorShopObjects;
    /// Not saved.
    ObjectsByModule<PlacedMainFloorShopObject> moduleShopObjectDict;
};

} // namespace Velmor
