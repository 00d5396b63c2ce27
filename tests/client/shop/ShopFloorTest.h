/*
 * Base for tests on the shop floor, which starts the game and goes to the shop before a test body
 * runs. The helpers look up the manager, the save's grid and the furniture at the time of the
 * call, and dereference what they find without a check, so they need SetUp to have run.
 */
#pragma once

#include "client/shop/furniture/TilePlaceableControllerMB.h"
#include "client/shop/furniture/TilePlaceableMB.h"
#include "client/shop/grid/ShopGridManagerMB.h"
#include "client/shop/modules/RoomModuleControllerMB.h"
#include "engine/data/shop/ShopObjectData.h"
#include "engine/save/SaveSections.h"
#include "engine/state/shop/FurnitureInventory.h"
#include "engine/state/shop/ShopGrid.h"
#include "tests/support/client/GameTest.h"

namespace Velmor {

/// The real game, in its shop.
class ShopFloorTest : public GameTest {
protected:
    void SetUp() override {
        StartGame();
        GoToShop();
    }

    static ShopGridManagerMB& Manager() { return *World::Find<ShopGridManagerMB>(); }
    static TilePlaceableControllerMB& Furniture() { return *Manager().TilePlaceableController(); }
    static ShopGrid& Grid() { return *SaveData<ShopGridSaveData>::Instance().ShopGrid; }
    static FurnitureInventory& Inventory() { return *SaveData<ShopGridSaveData>::Instance().furnitureInventory; }

    // Compares the design's name, not the placed piece's id, so with two pieces of one design the
    // first in the controller's list is returned. No match gives null.
    static Handle<TilePlaceableMB> ViewOf(std::string_view designName) {
        for (const Handle<TilePlaceableMB>& view : Furniture().TilePlaceableMBs()) {
            if (BaseData<ShopObjectData>::GetInstance(view->LogicPlaceable->BasePlaceableId)->Name == designName) {
                return view;
            }
        }
        return nullptr;
    }

    /// Picks the piece up and sets it down there, without the server.
    static void MoveInHand(const Handle<TilePlaceableMB>& view, Point to) {
        Furniture().SelectPlaceable(view);
        // Cleared after the selection and before the move, so that no offset from picking the
        // piece up is in force when the position is set.
        Furniture().SelectOffset = {};
        Furniture().SetPlaceablePos(to);
    }
};

} // namespace Velmor
