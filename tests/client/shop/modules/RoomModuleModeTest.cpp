/*
 * Takes rooms through module mode: buying, dragging, cancelling and removing them, with the
 * furniture that stands on them. Each piece has two positions: EditPlaceable follows the drag,
 * while LogicPlaceable holds the settled place that changes once a placement goes through.
 * Purchases and removals finish later, so the tests wait until the grid's data or the tile views
 * show the result. Floor tiles are the currency throughout, and the nook costs four of them.
 */
#include "client/designdata/shop/ShopLayoutScriptables.h"
#include "client/frame/state/StateManager.h"
#include "client/shop/modules/PlacedModuleMB.h"
#include "engine/save/ResourceSaveData.h"
#include "engine/state/resources/Inventory.h"
#include "platform/ui/controls/Button.h"
#include "tests/client/shop/ShopFloorTest.h"

namespace Velmor {
namespace {

/// The shop in module mode, with floor tiles to spend.
class RoomModuleModeTest : public ShopFloorTest {
protected:
    // The grid manager's controls come up before those of the module controller, and the test
    // starts only once input is accepted.
    void SetUp() override {
        ShopFloorTest::SetUp();
        Manager().ShowControlsFromUI();
        Modules().ShowControlsFromUI();
        AwaitInput();
    }

    static RoomModuleControllerMB& Modules() { return *Manager().RoomModuleController(); }
    static void GiveFloorTiles(int amount) {
        SaveData<ResourceSaveData>::Instance().inventory->AddResource(
            ResourceAmount(BaseData<Resource>::GetInstanceOrDefaultByString("floortile"), amount));
    }
    static bool Shown(std::string_view name) { return Named(name)->IsActiveInHierarchy(); }
};

TEST_F(RoomModuleModeTest, ANewRoomWaitsForFloorTilesAndIsPlacedWhenTheServerAgrees) {
    const size_t tiles = RoomModuleControllerMB::TileMBs()->size();
    Modules().StartEditingNewModule(RoomModuleScriptable::Instances["nook"]);
    ASSERT_TRUE(Modules().CurrentModuleMB());
    EXPECT_TRUE(StateManager::HasState("EDITING_MODULE"));
    // The panel is refreshed by hand, here and again after the tiles are given, so the checks do
    // not depend on when the game would next do it.
    Manager().UpdateGridVisuals();
    EXPECT_TRUE(Shown("CantAfford"));
    // Buying counts as barred if the button is hidden or if it is shown but inert. The button
    // component is looked up only when the object is active.
    EXPECT_FALSE(Named("Buy")->IsActiveInHierarchy() && Named("Buy")->Find<Button>()->IsInteractable());

    GiveFloorTiles(4);
    Manager().UpdateGridVisuals();
    EXPECT_FALSE(Shown("CantAfford"));
    Modules().BuyCurrent();
    // Waits for the views, which must grow by the nook's four tiles; the grid's own data is then
    // compared with the same number.
    RunUntil([&] { return RoomModuleControllerMB::TileMBs()->size() == tiles + 4; });
    EXPECT_EQ(Grid().moduleGrid->availableTiles.size(), tiles + 4);
    EXPECT_EQ(Grid().moduleGrid->attachedModules.size(), 1u);
    EXPECT_FALSE(StateManager::HasState("EDITING_MODULE"));
    EXPECT_EQ(SaveData<ResourceSaveData>::Instance().inventory->GetAmount(
                  BaseData<Resource>::GetInstanceOrDefaultByString("floortile")),
              0);
}

TEST_F(RoomModuleModeTest, ARoomBeingBoughtCarriesNoFurniture) {
    GiveFloorTiles(4);
    Modules().StartEditingNewModule(RoomModuleScriptable::Instances["nook"]);
    const Handle<PlacedModuleMB> nook = Modules().CurrentModuleMB();
    // Dragged over the counter, and taken up again there, it leaves the counter where it stands.
    Modules().SelectOffset = {};
    // With no offset the room lands exactly on the counter's position, so the two overlap when the
    // room is selected again.
    Modules().SetPlaceablePos(ViewOf("SO_Counter")->LogicPlaceable->Position());
    Modules().SelectExistingModule(nook);
    EXPECT_TRUE(Modules().PlaceablesOnModule().empty());
    const Point counter = ViewOf("SO_Counter")->EditPlaceable->Position();
    Modules().SetPlaceablePos(counter + Point(3, 3));
    EXPECT_EQ(ViewOf("SO_Counter")->EditPlaceable->Position(), counter);
    // Three tiles off in both directions from the counter, the room no longer joins the shop.
    EXPECT_TRUE(Shown("NeedToConnect"));
    Modules().CancelPlace();
    // A room that was never bought is destroyed on cancel, unlike a placed one, which returns to
    // its old spot. The frames let that happen before the handle is tested.
    RunFrames();
    EXPECT_FALSE(nook);
    EXPECT_FALSE(Modules().CurrentModuleMB());
}

TEST_F(RoomModuleModeTest, ARoomCarriesItsFurnitureAndGivesItBackWhenTakenAway) {
    GiveFloorTiles(4);
    Modules().StartEditingNewModule(RoomModuleScriptable::Instances["nook"]);
    const Handle<PlacedModuleMB> nook = Modules().CurrentModuleMB();
    Modules().BuyCurrent();
    RunUntil([&] { return Grid().moduleGrid->attachedModules.size() == 1; });
    RunFrames(3);
    const Point corner = nook->LogicPlaceable->Position();

    // A fern is set on the new room, through furniture mode.
    Modules().HideControls(true);
    const Handle<TilePlaceableMB> fern = ViewOf("SO_PottedFern");
    MoveInHand(fern, corner);
    Furniture().PlaceCurrent();
    // The fern's settled position changes only when the placement has gone through, so this is the
    // sign that it really stands on the room.
    RunUntil([&] { return fern->LogicPlaceable->Position() == corner; });
    Furniture().HideControls(true);
    AwaitInput();

    // Dragged, the room takes the fern along; let go where it cannot stand, both go back.
    Modules().ShowControlsFromUI();
    Modules().SelectExistingModule(nook);
    // The size is asserted, since the checks on the fern's movement mean nothing if the room did
    // not pick it up.
    ASSERT_EQ(Modules().PlaceablesOnModule().size(), 1u);
    Modules().SelectOffset = {};
    Modules().SetPlaceablePos(corner + Point(0, 5));
    // The fern stands on the room's corner tile, so after the same shift of (0, 5) both share one
    // position again.
    EXPECT_EQ(fern->EditPlaceable->Position(), corner + Point(0, 5));
    Modules().CancelPlace();
    EXPECT_EQ(nook->EditPlaceable->Position(), corner);
    EXPECT_EQ(fern->EditPlaceable->Position(), corner);

    // Taken away, it refunds its tiles and puts the fern back in the furniture inventory.
    Modules().SelectExistingModule(nook);
    Modules().RemoveCurrent();
    // Removal is over when the grid has no attached room left; the further frames let the views of
    // the room and the fern disappear.
    RunUntil([&] { return Grid().moduleGrid->attachedModules.empty(); });
    RunFrames(3);
    EXPECT_FALSE(fern);
    EXPECT_FALSE(Grid().GetPlaceableOnTile(corner, PlaceableType::MainFloor));
    EXPECT_EQ(SaveData<ResourceSaveData>::Instance().inventory->GetAmount(
                  BaseData<Resource>::GetInstanceOrDefaultByString("floortile")),
              4);
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(complaints.empty()) << complaints.front();
}

TEST_F(RoomModuleModeTest, TheStarterRoomCannotBeTakenAway) {
    Modules().SelectExistingModule(Modules().StarterModule);
    EXPECT_FALSE(Shown("Remove"));
    // Called directly, past the hidden button, so the refusal must come from the controller too
    // and not just from the panel.
    Modules().RemoveCurrent();
    RunFrames(5);
    EXPECT_EQ(Grid().moduleGrid->availableTiles.size(), RoomModuleControllerMB::TileMBs()->size());
    EXPECT_TRUE(Modules().StarterModule);
}

} // namespace
} // namespace Velmor
