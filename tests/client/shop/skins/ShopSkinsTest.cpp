/*
 * Checks how the shop's walls and floor are drawn and painted: which walls fade for the camera,
 * where pillars stand, how a wall is picked, how a decoration tints what it touches and how the
 * floor brush changes tiles. Walls are addressed by a tile and a side, and the same room, from
 * (6,0) to (11,5), serves throughout. Skin edits are gathered as changes in the controller and
 * dropped again on going back. WallPieceController stands in for a shop controller so that a wall
 * decoration can be held.
 */
#include "client/shop/grid/ShopGridTile.h"
#include "client/shop/skins/FloorSelectorMB.h"
#include "client/shop/skins/FlooringControllerMB.h"
#include "client/shop/skins/WallSelectorMB.h"
#include "client/shop/skins/WallpaperControllerMB.h"
#include "engine/data/buyables/ShopBuyables.h"
#include "engine/data/shop/ShopSkinData.h"
#include "engine/state/buyables/BuyableContainer.h"
#include "platform/input/Collider.h"
#include "platform/math/Rotations.h"
#include "platform/ui/controls/Button.h"
#include "platform/world/Camera.h"
#include "platform/world/MeshRenderer.h"
#include "tests/client/shop/ShopFloorTest.h"

namespace Velmor {
namespace {

/// Turns the camera about the floor's middle to that yaw.
void TurnCameraTo(float yaw) {
    const Handle<Camera> camera = Camera::Main();
    // The middle of tiles 6 to 11 is 8.5 and that of 0 to 5 is 2.5; at half a unit per tile this
    // gives 4.25 and 1.25.
    const Vector3 middle(4.25f, 0, 1.25f);
    const Quaternion turn = FromEulerAngles({52, yaw, 0});
    // Steps back 9.5 units along the camera's own line of sight, so it looks at the middle
    // whatever the yaw. At yaw 45 it stands on the low x, low z side, which puts the Down and Left
    // walls nearest.
    camera->GetTransform()->SetPosition(middle - turn * Vector3(0, 0, 9.5f));
    camera->GetTransform()->SetRotation(turn);
}

// A side without a wall counts as not shown. For an existing wall both the fade state and the
// renderer must agree.
bool WallShown(Point tile, ShopOrientation side) {
    const Ptr<WallMB> wall = RoomModuleControllerMB::GetWallMB(tile, side);
    return wall && wall->IsShown() && wall->m_wallRenderer->IsEnabled();
}

TEST_F(ShopFloorTest, TheWallsOnTheCamerasSideFadeAsItTurns) {
    TurnCameraTo(45);
    // The fade takes time, so the walls are given thirty frames before they are judged.
    RunFrames(30);
    // The room runs from (6,0) to (11,5), with its door at (8,0) and (9,0): its near walls are on the Down and Left
    // sides at this yaw.
    EXPECT_FALSE(WallShown({10, 0}, ShopOrientation::Down));
    EXPECT_FALSE(WallShown({6, 3}, ShopOrientation::Left));
    EXPECT_TRUE(WallShown({8, 5}, ShopOrientation::Up));
    EXPECT_TRUE(WallShown({11, 3}, ShopOrientation::Right));
    // A quarter turn moves the camera to the low x, high z side: Up becomes a near wall, Down a
    // far one, and Left stays near.
    TurnCameraTo(135);
    RunFrames(30);
    EXPECT_TRUE(WallShown({10, 0}, ShopOrientation::Down));
    EXPECT_FALSE(WallShown({8, 5}, ShopOrientation::Up));
    EXPECT_FALSE(WallShown({6, 3}, ShopOrientation::Left));
}

TEST_F(ShopFloorTest, PillarsStandAtCornersAndBesideTheDoor) {
    // The wall is used without a null check, so callers must name a side that has one. The
    // pillar's own switch is read, not that of its parents, so the answer does not depend on
    // whether the wall around it is active.
    const auto pillar = [](Point tile, ShopOrientation side) {
        return RoomModuleControllerMB::GetWallMB(tile, side)->m_pillarParent->Owner()->IsActiveSelf();
    };
    const auto leftShadow = [](Point tile, ShopOrientation side) {
        return RoomModuleControllerMB::GetWallMB(tile, side)->m_wallShadowLeftRenderer->Owner()->IsActiveSelf();
    };
    // The front wall runs along +x, with the door at (8,0) and (9,0).
    EXPECT_TRUE(pillar({7, 0}, ShopOrientation::Down)) << "the last segment before the door";
    EXPECT_FALSE(pillar({10, 0}, ShopOrientation::Down));
    EXPECT_TRUE(leftShadow({10, 0}, ShopOrientation::Down)) << "the first segment after the door";
    EXPECT_FALSE(pillar({6, 2}, ShopOrientation::Left)) << "a straight run";
    EXPECT_TRUE(pillar({11, 0}, ShopOrientation::Down)) << "the segment before the corner";
}

TEST_F(ShopFloorTest, InWallpaperModeATapOnAWallPicksIt) {
    WallpaperControllerMB& walls = *Manager().WallpaperController();
    Manager().ShowControlsFromUI();
    walls.StartEditing(BaseData<ShopSkinData>::GetInstanceOrDefaultByString("wall_panels")->Id);
    AwaitInput();
    const Ptr<WallMB> wall = RoomModuleControllerMB::GetWallMB({11, 3}, ShopOrientation::Right);
    ASSERT_TRUE(wall->m_boxCollider);
    const Box bounds = wall->m_wallRenderer->WorldBounds();
    // The collider has to sit where the wall is drawn, or the tap below, aimed by the drawn
    // bounds, would miss it.
    EXPECT_LT(glm::distance(wall->m_boxCollider->WorldBounds().center, bounds.center), 0.01f);
    // The aim is moved 0.1 towards the inside of the room, since this wall is on the high x side,
    // and 0.2 up.
    Tap(Camera::Main()->WorldToScreen(bounds.center + Vector3(-0.1f, 0.2f, 0)));
    EXPECT_EQ(walls.WallSelector()->CurrentWall, RoomWall({11, 3}, ShopOrientation::Right));
}

/// Holds a decoration for the walls, which the shipped shop never puts in hand.
class WallPieceController final : public ShopControllerMB {
public:
    static void Describe(Type<WallPieceController>& type) { type.Base<ShopControllerMB>(); }

    // Null until the test fills the piece, in which case nothing is in hand.
    Ptr<PlacedShopObject> PlacedShopObjectInEdit() const override { return piece.Get(); }

    Ref<PlacedWallShopObject> piece;

protected:
    // The grid only needs to ask which piece is held, so the remaining hooks do nothing.
    void SetupInternal() override {}
    void ShowControlsInternal() override {}
    void HideControlsInternal(bool /*callStateChangeEvents*/) override {}
    void OnBackButtonBehaviourClicked() override {}
    void CursorPositionUpdate(Point /*offsetAdjustedCursorPos*/) override {}
};

TEST_F(ShopFloorTest, ADecorationOnTwoWallsOfATileTintsItsFloorOnceAndBothWalls) {
    const Ref<WallShopObject> mirror = MakeRef<WallShopObject>();
    mirror->Id = 9001;
    mirror->Name = "TestMirror";
    // Both placements lie on the object's single tile, on two sides. Put at (11,5) facing Up, they
    // meet the two walls of the room's corner.
    mirror->LocalWallPlacements = {{{0, 0}, ShopOrientation::Up}, {{0, 0}, ShopOrientation::Right}};
    // The design must be registered before the piece is created, because CreatePlaceable is given
    // only the id 9001.
    mirror->AddToBaseData();
    const Handle<WallPieceController> controller = SceneObject::Create("Walls")->Add<WallPieceController>();
    controller->piece = PlacedShopObject::CreatePlaceable<PlacedWallShopObject>(9001, {11, 5}, ShopOrientation::Up);
    // Announces the controller as visible and editing, so that the update that follows takes its
    // piece into account.
    Manager().OnShopControllerVisibilityChange(controller.Get(), {.visible = true, .editRenderersEnabled = true});
    Manager().UpdateGridVisuals();

    const ShopGridTile& corner = *RoomModuleControllerMB::TileMBs()->At({11, 5});
    const Color tint = corner.FloorRenderer()->SharedMaterial().GetColor(Material::Tint);
    EXPECT_NE(tint, Color(1, 1, 1, 1));
    for (const ShopOrientation side : {ShopOrientation::Up, ShopOrientation::Right}) {
        const WallMB& wall = *RoomModuleControllerMB::GetWallMB({11, 5}, side);
        EXPECT_TRUE(wall.IsShown());
        // The walls carry the very tint of the floor tile, although two placements share that
        // tile.
        EXPECT_EQ(wall.m_wallRenderer->SharedMaterial().GetColor(Material::Tint), tint);
    }
    // White means untinted; the neighbouring tile shows that the tint stays on the decoration's
    // own tile.
    EXPECT_EQ(
        RoomModuleControllerMB::TileMBs()->At({10, 5})->FloorRenderer()->SharedMaterial().GetColor(Material::Tint),
        Color(1, 1, 1, 1));
}

TEST_F(ShopFloorTest, TheFloorSelectorGrowsFromOneToTenAndPaintsOnlyTheFloor) {
    FlooringControllerMB& floors = *World::Find<FlooringControllerMB>();
    Manager().ShowControlsFromUI();
    floors.StartEditing(BaseData<ShopSkinData>::GetInstanceOrDefaultByString("floor_walnut")->Id);
    RunFrames();
    EXPECT_TRUE(floors.Changes().empty()) << "A preview is no change.";
    // Twelve presses are more than the range holds in either direction, so both limits are reached
    // and then pressed against.
    for (int press = 0; press < 12; ++press) {
        floors.IncreaseSizeButton();
    }
    EXPECT_EQ(World::Find<FloorSelectorMB>()->CurrentDimension, FlooringControllerMB::MAX_SELECTOR_SIZE);
    for (int press = 0; press < 12; ++press) {
        floors.DecreaseSizeButton();
    }
    EXPECT_EQ(World::Find<FloorSelectorMB>()->CurrentDimension, 1);

    // A 3 by 3 at the room's corner covers four of its tiles, and nothing off the floor.
    floors.IncreaseSizeButton();
    floors.IncreaseSizeButton();
    floors.SelectOffset = {};
    // The position is the brush's low corner: it spans 10 to 12 by 4 to 6, and only 10 and 11 by 4
    // and 5 are floor, which gives the four tiles expected below.
    floors.SetPlaceablePos({10, 4});
    // The skin is marked as owned first, so that applying it is not held up by a purchase.
    SaveData<BuyableSaveData>::Instance().buyableContainer->AddNonConsumablePurchased(
        BaseData<ShopSkinData>::GetInstanceOrDefaultByString("floor_walnut")->buyable);
    floors.ApplyButton();
    size_t painted = 0;
    for (const auto& [skin, tiles] : floors.Changes()) {
        painted += tiles.size();
        for (const Point tile : tiles) {
            EXPECT_TRUE(Grid().moduleGrid->availableTiles.contains(tile)) << tile.ToString();
        }
    }
    EXPECT_EQ(painted, 4u);
    // The edited flooring still describes every floor tile, while the changes hold only the
    // painted ones.
    EXPECT_EQ(floors.EditFlooring().size(), Grid().moduleGrid->availableTiles.size());

    // Back forgets what was not saved.
    floors.BackButtonClicked();
    EXPECT_TRUE(floors.Changes().empty());
}

} // namespace
} // namespace Velmor
