/*
 * Places, removes and checks carpets and main floor objects on the shop's modules. Both grids run
 * the same templates, each on two structures: the list of placed objects, which is the source, and
 * an index from module to the objects standing on it, which can be rebuilt from that list. Placing
 * and removing update both together, and removing a module uses the index to find what must go
 * with it. Each grid looks only at its own list, so a carpet does not block a floor object.
 */
#include "engine/state/shop/FloorObjectGrids.h"

#include "core/Type.h"
#include "engine/state/shop/Layer.h"
#include "engine/state/shop/ModuleGrid.h"

namespace Velmor {
namespace {

template <class Placed>
bool Fits(const std::vector<Ref<Placed>>& layer, const Placed& object, const ModuleGrid& moduleGrid,
          Ptr<const PlacedShopObject> ignored) {
    // Each occupied tile must pass the module grid's check before the layer is asked for room, so
    // one tile off the floor is enough to refuse the object.
    return All(object.GlobalOccupiedGridTiles(), [&](Point tile) { return moduleGrid.TileOverlapCheck(tile); }) &&
           Layer::HasRoomFor(layer, object, ignored);
}

template <class Placed>
GridValidationState Validate(const std::vector<Ref<Placed>>& layer, const ModuleGrid& moduleGrid) {
    // Applies the placement rule again to what is already placed. An empty layer is valid.
    return ValidIf(All(layer, [&](const Ref<Placed>& object) { return Fits(layer, *object, moduleGrid, nullptr); }));
}

/// A saved object may have a tile off the floor. That is for the validation to report.
template <class Placed>
void Link(ObjectsByModule<Placed>& byModule, const Ref<Placed>& object, const ModuleGrid& moduleGrid) {
    for (const Point tile : object->GlobalOccupiedGridTiles()) {
        if (const Ref<PlacedModule> module = moduleGrid.GetRoomModuleOnTile(tile)) {
            // An object that spans two modules is filed under both. Several of its tiles on the
            // same module still make one entry.
            byModule[module].insert(object);
        }
    }
}

template <class Placed>
void Unlink(ObjectsByModule<Placed>& byModule, const Ref<Placed>& object) {
    // Searches the whole index instead of the object's tiles, because the object may have moved
    // since it was linked and its present tiles would miss the old modules. Modules left without
    // objects keep their empty entry.
    for (const Ref<PlacedModule>& module : byModule.Keys()) {
        byModule.At(module).erase(object);
    }
}

template <class Placed>
void Relink(const std::vector<Ref<Placed>>& layer, ObjectsByModule<Placed>& byModule, const ModuleGrid& moduleGrid) {
    // Clearing first drops links to modules that are gone or that the objects no longer touch.
    byModule.clear();
    for (const Ref<Placed>& object : layer) {
        Link(byModule, object, moduleGrid);
    }
}

template <class Placed>
void Put(std::vector<Ref<Placed>>& layer, ObjectsByModule<Placed>& byModule, const Ref<Placed>& object,
         const ModuleGrid& moduleGrid) {
    // Placing an object again after a move must remove its old links first, or it would stay filed
    // under a module it has left. The test below keeps it in the layer once.
    Unlink(byModule, object);
    Link(byModule, object, moduleGrid);
    if (!Contains(layer, object)) {
        layer.push_back(object);
    }
}

template <class Placed>
void Take(std::vector<Ref<Placed>>& layer, ObjectsByModule<Placed>& byModule, const Ref<Placed>& object) {
    Unlink(byModule, object);
    RemoveFirst(layer, object);
}

template <class Placed>
void TakeAllOn(std::vector<Ref<Placed>>& layer, ObjectsByModule<Placed>& byModule, const Ref<PlacedModule>& module,
               PlacedShopObjects& taken) {
    for (const Ref<Placed>& object : byModule.GetOr(module)) {
        taken.push_back(object);
        // Removes the object from the layer and from its other modules too. An object across
        // modules A and B goes when A is removed, and is not reported again when B follows.
        Take(layer, byModule, object);
    }
    // Taking the objects out leaves the module's key behind, so it is erased here.
    byModule.erase(module);
}

} // namespace

void CarpetGrid::Describe(Type<CarpetGrid>& type) {
    type.Field("placedCarpets", &CarpetGrid::placedCarpets);
}

bool CarpetGrid::CanPlaceCarpet(const PlacedCarpetShopObject& carpet, const ModuleGrid& moduleGrid,
                                Ptr<const PlacedShopObject> ignoreCarpet) const {
    return Fits(placedCarpets, carpet, moduleGrid, ignoreCarpet);
}

void CarpetGrid::PlaceCarpet(Ref<PlacedCarpetShopObject> carpetToPlace, const ModuleGrid& moduleGrid) {
    // Tested before anything changes, so the exception leaves the list and the index as they were.
    if (!CanPlaceCarpet(*carpetToPlace, moduleGrid)) {
        throw ArgumentException("Carpet is either not inside room or overlaps with another carpet.");
    }
    Put(placedCarpets, moduleCarpetDict, carpetToPlace, moduleGrid);
}

void CarpetGrid::RemoveCarpet(Ref<PlacedCarpetShopObject> carpetToRemove) {
    Take(placedCarpets, moduleCarpetDict, carpetToRemove);
}

void CarpetGrid::ModuleRemoved(const Ref<PlacedModule>& module, PlacedShopObjects& removedPlaceables) {
    // Appends to the caller's list without clearing it, so one list can collect the objects of
    // several grids.
    TakeAllOn(placedCarpets, moduleCarpetDict, module, removedPlaceables);
}

Ref<PlacedCarpetShopObject> CarpetGrid::GetCarpetOnTile(Point tile) const {
    return Layer::ObjectOnTile(placedCarpets, tile);
}

GridValidationState CarpetGrid::ValidateGrid(const ModuleGrid& moduleGrid) const {
    return Validate(placedCarpets, moduleGrid);
}

void CarpetGrid::RecalculateCachedData(const ModuleGrid& moduleGrid) {
    // Only the list of carpets is described, not the index, so the index has to be rebuilt from it
    // after a load.
    Relink(placedCarpets, moduleCarpetDict, moduleGrid);
}

void MainFloorShopObjectGrid::Describe(Type<MainFloorShopObjectGrid>& type) {
    type.Field("placedMainFloorShopObjects", &MainFloorShopObjectGrid::placedMainFloorShopObjects);
}

bool MainFloorShopObjectGrid::CanPlaceMainFloorShopObject(const PlacedMainFloorShopObject& mainFloorShopObject,
                                                          const ModuleGrid& moduleGrid,
                                                          Ptr<const PlacedShopObject> ignoreShopObject) const {
    return Fits(placedMainFloorShopObjects, mainFloorShopObject, moduleGrid, ignoreShopObject);
}

void MainFloorShopObjectGrid::PlaceMainFloorShopObject(Ref<PlacedMainFloorShopObject> shopObjectToPlace,
                                                       const ModuleGrid& moduleGrid) {
    // Compares with other main floor objects only. Carpets under the object play no part.
    if (!CanPlaceMainFloorShopObject(*shopObjectToPlace, moduleGrid)) {
        throw ArgumentException(
            "MainFloorShopObject is either not inside room or overlaps with another mainFloorShopObject.");
    }
    Put(placedMainFloorShopObjects, moduleShopObjectDict, shopObjectToPlace, moduleGrid);
}

void MainFloorShopObjectGrid::RemoveMainFloorShopObject(Ref<PlacedMainFloorShopObject> shopObjectToRemove) {
    Take(placedMainFloorShopObjects, moduleShopObjectDict, shopObjectToRemove);
}

void MainFloorShopObjectGrid::ModuleRemoved(const Ref<PlacedModule>& module, PlacedShopObjects& removedPlaceables) {
    TakeAllOn(placedMainFloorShopObjects, moduleShopObjectDict, module, removedPlaceables);
}

Ref<PlacedMainFloorShopObject> MainFloorShopObjectGrid::GetMainFloorShopObjectOnTile(Point tile) const {
    return Layer::ObjectOnTile(placedMainFloorShopObjects, tile);
}

GridValidationState MainFloorShopObjectGrid::ValidateGrid(const ModuleGrid& moduleGrid) const {
    return Validate(placedMainFloorShopObjects, moduleGrid);
}

void MainFloorShopObjectGrid::RecalculateCachedData(const ModuleGrid& moduleGrid) {
    // Call this again when the module layout changes by another way than ModuleRemoved, as the
    // links are computed from the modules present at the time.
    Relink(placedMainFloorShopObjects, moduleShopObjectDict, moduleGrid);
}

} // namespace Velmor
