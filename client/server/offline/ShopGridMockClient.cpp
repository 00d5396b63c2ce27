#include "client/server/ValidationWrapper.h"
#include "client/server/clients/ShopClients.h"
#include "client/server/offline/OfflineBackend.h"
#include "client/server/offline/OfflineClients.h"
#include "core/Format.h"
#include "engine/logic/shop/ShopGridLogic.h"
#include "engine/logic/shop/ShopSkinRules.h"
#include "engine/state/resources/Inventory.h"
#include "engine/state/shop/ShopGrid.h"

namespace Velmor::Offline {
namespace {

using namespace ShopGridLogic;

ShopGrid& PlanOf(const ServerSave& copy) {
    return *copy.save.shopGridSaveData->ShopGrid;
}

FurnitureInventory& FurnitureOf(const ServerSave& copy) {
    return *copy.save.shopGridSaveData->furnitureInventory;
}

/// Checks changes to the shop's rooms, floors and walls. Furniture may go wherever the client allows.
class ShopGridMockClient final : public IShopGridClient {
public:
    RequestTask PlaceShopPlaceable(const Ref<AddShopPlaceableValidationData>& data,
                                   const Reply<BaseResponse>& success) override {
        if (data->placeableType != PlaceableType::Module) {
            return Accept(success);
        }
        return Decide(success, [&](ServerSave& copy) {
            return PlaceModule(copy, PlacedShopObject::CreatePlaceable<PlacedModule>(data->BaseDataId, data->Position,
                                                                                     data->shopOrientation));
        });
    }

    RequestTask RemoveShopPlaceable(const Ref<RemoveShopPlaceableValidationData>& data,
                                    const Reply<BaseResponse>& success) override {
        return Decide(success, [&](ServerSave& copy) {
            return data->placeableType == PlaceableType::Module
                       ? RemoveModule(copy, data->Tile)
                       : BaseResponse(OkIf(PlanOf(copy).CanRemove(data->Tile, data->placeableType)));
        });
    }

    RequestTask MoveShopPlaceable(const Ref<MoveShopPlaceableValidationData>& data,
                                  const Reply<BaseResponse>& success) override {
        if (data->placeableType != PlaceableType::Module) {
            return Accept(success);
        }
        return Decide(success,
                      [&](ServerSave& copy) { return MoveModule(copy, data->from, data->to, data->newOrientation); });
    }

    RequestTask SetFloorSkins(const Ref<SetFloorSkinValidationData>& data,
                              const Reply<BaseResponse>& success) override {
        return Decide(success, [&](ServerSave& copy) -> BaseResponse {
            for (const auto& [skinId, tiles] : data->m_skinChanges) {
                if (!IsFloorSkinUnlocked(skinId, copy.buyables)) {
                    return {
                        Refused,
                        Format("Couldn't apply changes because FloorSkin with Id [{0}] hadn't been unlocked!", skinId)};
                }
                for (const Point tile : tiles) {
                    if (!DoesPointRepresentAvailableTile(tile, PlanOf(copy))) {
                        return {Refused, Format("Couldn't apply changes because you tried to change skin on a point "
                                                "({0}) without a corresponding ShopGridTile",
                                                tile)};
                    }
                }
            }
            ShopGridLogic::SetFloorSkins(data->m_skinChanges, PlanOf(copy));
            return BaseResponse(OK);
        });
    }

    RequestTask SetWallpapers(const Ref<SetWallpapersValdationData>& data,
                              const Reply<BaseResponse>& success) override {
        return Decide(success, [&](ServerSave& copy) -> BaseResponse {
            for (const auto& [wallpaperId, walls] : data->m_wallpaperChanges) {
                if (!IsWallpaperUnlocked(wallpaperId, copy.buyables)) {
                    return {Refused,
                            Format("Couldn't apply changes because Wallpaper with Id [{0}] hadn't been unlocked!",
                                   wallpaperId)};
                }
                for (const RoomWall wall : walls) {
                    if (!DoesWallExist(wall, PlanOf(copy))) {
                        return {Refused, Format("Couldn't apply changes because you tried to change skin on a roomWall "
                                                "({0}) that doesn't exist!",
                                                wall)};
                    }
                }
            }
            ShopGridLogic::SetWallpapers(data->m_wallpaperChanges, PlanOf(copy));
            return BaseResponse(OK);
        });
    }

private:
    static BaseResponse PlaceModule(ServerSave& copy, const Ref<PlacedModule>& room) {
        if (!CanPlaceModule(room, PlanOf(copy))) {
            return {Refused, "Could not place module"};
        }
        if (!CanAffordModule(room, copy.inventory)) {
            return {Refused, "Could not afford floor tiles needed to place module"};
        }
        ShopGridLogic::PlaceModule(room, PlanOf(copy), FurnitureOf(copy), copy.inventory, copy.missions, copy.claim);
        return BaseResponse(OK);
    }

    static BaseResponse RemoveModule(ServerSave& copy, Point tile) {
        ShopGrid& plan = PlanOf(copy);
        if (!CanRemoveModule(tile, plan)) {
            return {Refused, "Can't remove this module from it's position"};
        }
        if (!CanRemoveObjectsOnModule(tile, plan)) {
            return {Refused, "Can't remove this module because of non-removable objects placed on it"};
        }
        if (!GetObjectsOnConnectedModulesExtendingIntoThisModule(plan.moduleGrid->GetRoomModuleOnTile(tile), plan)
                 .empty()) {
            return {Refused, "Can't remove this module because of objects on other modules that are extending into it"};
        }
        ShopGridLogic::RemoveModule(tile, plan, FurnitureOf(copy), copy.inventory);
        return BaseResponse(OK);
    }

    static BaseResponse MoveModule(ServerSave& copy, Point from, Point to, ShopOrientation orientation) {
        ShopGrid& plan = PlanOf(copy);
        const Ref<PlacedModule> room = plan.moduleGrid->GetRoomModuleOnTile(from);
        if (!plan.CanRemove(room, PlaceableType::Module)) {
            return {Refused, "Can't remove this module from it's position to be able to move it later"};
        }
        if (!GetObjectsOnModuleOutOfBounds(room, plan).empty()) {
            return {Refused, "Can't move this module because of objects on it that are extending into other modules"};
        }
        if (!GetObjectsOnConnectedModulesExtendingIntoThisModule(room, plan).empty()) {
            return {Refused, "Can't move this module because of objects on other modules that are extending into it"};
        }
        const auto moved = PlacedShopObject::CreatePlaceable<PlacedModule>(room->BasePlaceableId, to, orientation);
        if (!plan.CanPlace(moved, PlaceableType::Module, room)) {
            return {Refused, "Can't place module on new requested position & orientation"};
        }
        ShopGridLogic::MoveModule(from, to, orientation, plan, FurnitureOf(copy),
                                  *copy.inventory.resourceLimitContainer);
        return BaseResponse(OK);
    }
};

} // namespace

[[maybe_unused]] const bool s_installed[] = {
    OfflineInstalls::Add<IShopGridClient, ShopGridMockClient>(),
};

} // namespace Velmor::Offline
