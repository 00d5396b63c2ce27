/*
 * Tests the shop floor in two ways: rules on plain numbers, such as facings and obstacle boxes,
 * and the running shop scene with its edit mode. In the scene, a piece is taken in hand and moved
 * or turned as an EditPlaceable, while its LogicPlaceable and the grid change only once the server
 * has answered. Tests therefore wait for the logic to change and then compare it with the view,
 * the grid and the inventory. Handles to views turn empty when the view is destroyed, which is how
 * removal and replacement are noticed.
 */
#include "tests/client/shop/ShopFloorTest.h"

#include "client/frame/scenes/SceneLoader.h"
#include "client/frame/state/StateManager.h"
#include "client/shop/furniture/ShopContainerFillVisualizationMB.h"
#include "client/shop/furniture/ShopGridManagerSearchFilter.h"
#include "client/shop/grid/ShopGridTile.h"
#include "client/shop/skins/WallpaperControllerMB.h"
#include "engine/data/buyables/ShopBuyables.h"
#include "engine/state/resources/Inventory.h"
#include "platform/nav/NavObstacle.h"
#include "platform/nav/Navigation.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/controls/Button.h"
#include "platform/world/MeshRenderer.h"

namespace Velmor {
namespace {

using CameraOrientation = WallpaperControllerMB::CameraOrientation;

// A yaw on a diagonal belongs to one side: 45 is still Down, 135 still Left and 225 still Up, but
// 315 is already Down. Changing a comparison in the rule would show at these values.
TEST(ShopFloorRulesTest, NewFurnitureFacesTheCamera) {
    const std::vector<std::pair<float, ShopOrientation>> cases{
        {0, ShopOrientation::Down},   {45, ShopOrientation::Down}, {100, ShopOrientation::Left},
        {135, ShopOrientation::Left}, {225, ShopOrientation::Up},  {250, ShopOrientation::Right},
        {315, ShopOrientation::Down}, {359, ShopOrientation::Down}};
    for (const auto& [yaw, facing] : cases) {
        EXPECT_EQ(TilePlaceableControllerMB::GetCurrentCameraOrientation(yaw), facing) << yaw;
    }
}

// Between two axes the result holds two flags, so 300 gives Right and Down together. At 90, 180
// and 270 there is one, and at 0 there is None.
TEST(ShopFloorRulesTest, TheCameraLooksFromTwoQuartersButOneOnTheAxes) {
    const std::vector<std::pair<float, CameraOrientation>> cases{
        {0, CameraOrientation::None},
        {45, CameraOrientation::Down | CameraOrientation::Left},
        {90, CameraOrientation::Left},
        {135, CameraOrientation::Up | CameraOrientation::Left},
        {180, CameraOrientation::Up},
        {270, CameraOrientation::Right},
        {300, CameraOrientation::Right | CameraOrientation::Down}};
    for (const auto& [yaw, quarters] : cases) {
        EXPECT_EQ(WallpaperControllerMB::GetCameraOrientations(yaw), quarters) << yaw;
    }
}

TEST_F(ShopFloorTest, TheSavedShopStandsOnItsTiles) {
    EXPECT_TRUE(StateManager::HasState("ShopSceneInitializer"));
    EXPECT_FALSE(Manager().IsEditing());
    // The shop draws without waiting for the screen.
    EXPECT_FALSE(host.IsVsyncOn());
    const Ref<const TileRegistry> tiles = RoomModuleControllerMB::TileMBs();
    // Equal counts, together with finding every available tile below, mean that the registry has
    // no tile too many and none missing.
    EXPECT_EQ(tiles->size(), Grid().moduleGrid->availableTiles.size());
    for (const Point point : Grid().moduleGrid->availableTiles) {
        // Stops the test on a missing tile, because the lines below use the tile without asking
        // again.
        ASSERT_TRUE(tiles->Find(point)) << point.ToString();
        const ShopGridTile& tile = *tiles->At(point);
        for (const ShopOrientation side : TileSides) {
            const WallMB& wall = tiles->At(point)->Wall(side);
            // A door tile is judged apart from availableWalls: its walls count as shown, but the
            // object that holds their bodies is switched off.
            if (tile.IsDoorTile) {
                // A doorway keeps its walls' tops and never their bodies.
                EXPECT_TRUE(wall.IsShown());
                EXPECT_FALSE(wall.m_wallParent->Owner()->IsActiveSelf());
            } else {
                // Other walls follow the grid in both directions: each listed wall is shown and
                // each unlisted one is hidden.
                EXPECT_EQ(wall.IsShown(), Grid().wallGrid->availableWalls.contains({point, side}))
                    << point.ToString() << " " << EnumName(side);
            }
        }
    }
    // One view for each placed piece and one for each carpet, so neither a doubled view nor a
    // forgotten one passes.
    EXPECT_EQ(Furniture().TilePlaceableMBs().size(), Grid().mainFloorShopObjectGrid->placedMainFloorShopObjects.size() +
                                                         Grid().carpetGrid->placedCarpets.size());
    EXPECT_TRUE(Furniture().ShopCounterObject());
}

// Compares the area cut from the walkable floor with the piece's tiles, both ways: no tile corner
// lies outside the cuts, and no corner of a cut lies off the tiles.
TEST_F(ShopFloorTest, WalkersGoRoundTheWholeOfEachPieceButNotPastItsTiles) {
    constexpr float Slack = 1e-3f;
    const float tileSize = Furniture().TileSize;
    // The floor is cut this far round each box.
    const float radius = Navigation::Current().Mesh().GetSettings().agentRadius;
    int pieces = 0;
    for (const Handle<TilePlaceableMB>& view : Furniture().TilePlaceableMBs()) {
        // Pieces without an obstacle, or that stand on no tile, have nothing to compare.
        if (!view->NavMeshObstacle || view->EditTile()->GlobalOccupiedGridTiles().empty()) {
            continue;
        }
        ++pieces;
        const Transform& transform = *view->GetTransform();
        std::vector<Box> cuts;
        for (const Handle<NavObstacle>& obstacle : view->Obstacles()) {
            const Box& box = obstacle->Bounds();
            // The walkable floor ends one agent radius before an obstacle, since it is where an
            // agent's middle may go. The box therefore grows by the radius on both sides in x and
            // z, and its height is left alone.
            cuts.push_back({.center = box.center, .size = box.size + Vector3(radius * 2, 0, radius * 2)});
        }
        const auto inCut = [&](Vector3 world, const Box& cut) {
            // The point is brought into the piece's own space, where its boxes lie along the axes,
            // so a turned piece needs no other test.
            const Vector3 local = transform.PointToLocal(world) - cut.center;
            return std::abs(local.x) <= cut.size.x * 0.5f + Slack && std::abs(local.z) <= cut.size.z * 0.5f + Slack;
        };
        const std::string& name = view->Owner()->Name();
        // Every corner of every tile the piece stands on is inside a cut...
        for (const Point tile : view->EditTile()->GlobalOccupiedGridTiles()) {
            for (const float dx : {-0.5f, 0.5f}) {
                for (const float dz : {-0.5f, 0.5f}) {
                    // A tile's middle lies at its coordinates times tileSize, so its corners are
                    // half a tile away: tile 6 reaches from 5.5 to 6.5.
                    const Vector3 corner((static_cast<float>(tile.x) + dx) * tileSize, 0,
                                         (static_cast<float>(tile.y) + dz) * tileSize);
                    EXPECT_TRUE(std::ranges::any_of(cuts, [&](const Box& cut) { return inCut(corner, cut); }))
                        << name << " leaves a corner of " << tile.x << "," << tile.y;
                }
            }
        }
        // ...and every corner of a cut lies on one of those tiles, however far the model reaches.
        for (const Box& cut : cuts) {
            for (const float dx : {-0.5f, 0.5f}) {
                for (const float dz : {-0.5f, 0.5f}) {
                    // The corner is pulled in a little because it should lie exactly on a line
                    // between tiles. For a cut one tile wide round tile 6, 6.4995 rounds to 6,
                    // while 6.5 would round to 7 and blame the neighbour.
                    const Vector3 inset = cut.size * Vector3(dx, 0, dz) * (1.0f - Slack);
                    const Vector3 corner = transform.PointToWorld(cut.center + inset) / tileSize;
                    const Point tile{static_cast<int>(std::lround(corner.x)), static_cast<int>(std::lround(corner.z))};
                    EXPECT_TRUE(view->EditTile()->Covers(tile)) << name << " reaches " << tile.x << "," << tile.y;
                }
            }
        }
    }
    // Makes sure that the loop did not skip nearly everything and pass without checking.
    EXPECT_GT(pieces, 3);
}

// Checks ObstacleBoxes by itself, without views: its boxes, widened by the radius, must cover
// exactly the tiles of the piece, whatever their shape.
TEST_F(ShopFloorTest, APieceOfAnyShapeIsCutFromTheFloorTileByTile) {
    constexpr float TileSize = 0.5f;
    constexpr float Radius = 0.12f;
    // Shapes that one box cannot cover without taking in foreign tiles: bent ones, one in separate
    // parts and one with a hole.
    std::vector<std::pair<std::string, std::vector<Point>>> shapes{
        {"L", {{0, 0}, {1, 0}, {0, 1}}},
        {"U", {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}}},
        {"T", {{0, 0}, {1, 0}, {2, 0}, {1, 1}, {1, 2}}},
        {"S", {{0, 0}, {1, 0}, {1, 1}, {2, 1}}},
        {"apart", {{0, 0}, {2, 0}, {0, 2}}},
        {"ring", {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}}}};
    // Every piece that ships, as it lies in its own grid.
    for (const Ptr<const ShopObjectData>& design : BaseData<ShopObjectData>::instances.Values()) {
        if (const auto piece = As<const MainFloorShopObject>(design)) {
            shapes.emplace_back(piece->Name, piece->LocalOccupiedGridTiles);
        } else if (const auto carpet = As<const CarpetShopObject>(design)) {
            shapes.emplace_back(carpet->Name, carpet->LocalOccupiedGridTiles);
        }
    }
    // Six shapes are written above, so this demands at least 15 shipped pieces and fails if the
    // game's data was not loaded.
    ASSERT_GT(shapes.size(), 20u);
    // Three units wide, while the widest shape above spans three tiles of 0.5, or 1.5. A box that
    // took its width from the model would reach over foreign tiles; only the height may come from
    // it.
    const Box model{.center = {0, 0.4f, 0}, .size = {3, 0.8f, 3}};
    for (const auto& [name, tiles] : shapes) {
        ASSERT_FALSE(tiles.empty()) << name;
        const std::vector<Box> boxes = TilePlaceableMB::ObstacleBoxes(tiles, TileSize, Radius, model);
        // The boxes are placed relative to the mean of the tile coordinates. For the L that is one
        // third in both directions, which is not the middle of its bounds.
        Vector2 mean;
        Point low = tiles[0];
        Point high = tiles[0];
        for (const Point tile : tiles) {
            mean += Vector2(static_cast<float>(tile.x), static_cast<float>(tile.y)) / static_cast<float>(tiles.size());
            low = {std::min(low.x, tile.x), std::min(low.y, tile.y)};
            high = {std::max(high.x, tile.x), std::max(high.y, tile.y)};
        }
        // The piece fills its bounds when it has as many tiles as they do. The ring has 8 tiles in
        // bounds of 3 by 3, so it is no rectangle.
        const bool rectangle = tiles.size() == static_cast<size_t>((high.x - low.x + 1) * (high.y - low.y + 1));
        if (rectangle) {
            // A full rectangle must not be split into several boxes.
            EXPECT_EQ(boxes.size(), 1u) << name;
        }
        for (const Box& box : boxes) {
            EXPECT_FLOAT_EQ(box.center.y, model.center.y) << name;
            EXPECT_FLOAT_EQ(box.size.y, model.size.y) << name;
            // The cut's edges lie on the lines between tiles.
            for (const float side : {-1.0f, 1.0f}) {
                // Turns the cut's edge back into tile units, where lines between tiles become
                // whole numbers after adding 0.5. A single tile at (0,0) should have a box 0.26
                // wide: 0.13 + 0.12 is 0.25, divided by 0.5 is 0.5, and the two edges come out at
                // 0 and 1.
                const Vector2 edge =
                    (Vector2(box.center.x, box.center.z) + side * (Vector2(box.size.x, box.size.z) * 0.5f + Radius)) /
                        TileSize +
                    mean + 0.5f;
                EXPECT_NEAR(edge.x, std::round(edge.x), 1e-4f) << name;
                EXPECT_NEAR(edge.y, std::round(edge.y), 1e-4f) << name;
            }
        }
        // The middle of each tile round the piece is cut once when the piece stands on it, and otherwise not at all.
        for (int x = low.x - 1; x <= high.x + 1; ++x) {
            // The range goes one tile beyond the bounds on every side, so a cut that spills over
            // the edge is seen as well as one that fills a hole.
            for (int y = low.y - 1; y <= high.y + 1; ++y) {
                const Vector2 middle = (Vector2(static_cast<float>(x), static_cast<float>(y)) - mean) * TileSize;
                const auto cuts = std::ranges::count_if(boxes, [&](const Box& box) {
                    return std::abs(middle.x - box.center.x) < box.size.x * 0.5f + Radius &&
                           std::abs(middle.y - box.center.z) < box.size.z * 0.5f + Radius;
                });
                const bool onPiece = std::ranges::find(tiles, Point{x, y}) != tiles.end();
                // Exactly one, so boxes that overlap on a tile fail here just as a gap does. The
                // open middle of the ring at (1,1) expects 0.
                EXPECT_EQ(cuts, onPiece ? 1 : 0) << name << " at " << x << "," << y;
            }
        }
    }
}

// A point on the floor gives its own tile, and a point outside still gives a tile instead of
// nothing. The outside points lie round the room's corner at (6,0).
TEST_F(ShopFloorTest, TheNearestTileIsTheOneThereOrTheFirstOfTheNearest) {
    const Ref<const TileRegistry> tiles = RoomModuleControllerMB::TileMBs();
    EXPECT_EQ(ShopGridManagerMB::GetTileClosestToPoint({8, 2}), tiles->At({8, 2}).Get());
    // Left of the room, (5,2) has its nearest tile at (6,2) alone; below it, (8,-1) at (8,0).
    EXPECT_EQ(ShopGridManagerMB::GetTileClosestToPoint({5, 2}), tiles->At({6, 2}).Get());
    EXPECT_EQ(ShopGridManagerMB::GetTileClosestToPoint({8, -1}), tiles->At({8, 0}).Get());
    // Beyond a corner, (5,-1) is as near to (6,0) as to nothing else.
    EXPECT_EQ(ShopGridManagerMB::GetTileClosestToPoint({5, -1}), tiles->At({6, 0}).Get());
}

TEST_F(ShopFloorTest, EditModeOpensAndClosesWithItsEntryAndItsEvent) {
    std::vector<bool> heard;
    // Collects each announced state in order, so that the first and the last can be compared at
    // the end.
    Manager().OnEditingStateChanged.Add(nullptr, [&](bool editing) { heard.push_back(editing); });
    Manager().ShowControlsFromUI();
    RunFrames();
    EXPECT_TRUE(StateManager::HasState("ShopGridManagerMB"));
    // The first tile stands for all of them: its edit renderer is on only while edit mode is open.
    EXPECT_TRUE(RoomModuleControllerMB::TileMBs()->begin()->second->EditRenderer()->IsEnabled());

    // The back key closes the controls of a piece in hand, and only then edit mode.
    Furniture().SelectPlaceable(ViewOf("SO_Counter"));
    AwaitInput();
    PressKey(HostKey::Back);
    EXPECT_FALSE(StateManager::HasState("TilePlaceableControllerMB"));
    EXPECT_TRUE(StateManager::HasState("ShopGridManagerMB"));
    AwaitInput();
    PressKey(HostKey::Back);
    EXPECT_FALSE(StateManager::HasState("ShopGridManagerMB"));
    EXPECT_FALSE(Manager().IsEditing());
    EXPECT_FALSE(RoomModuleControllerMB::TileMBs()->begin()->second->EditRenderer()->IsEnabled());
    // Calling front or back on an empty vector is undefined, so the test stops here if nothing was
    // heard. Only the first and last states are fixed, and repeats between them are allowed.
    ASSERT_FALSE(heard.empty());
    EXPECT_TRUE(heard.front());
    EXPECT_FALSE(heard.back());
}

TEST_F(ShopFloorTest, APieceIsMovedAndTurnedOnlyWhenTheServerAgrees) {
    const Handle<TilePlaceableMB> shelf = ViewOf("SO_Bookshelf_U1");
    const Ref<PlacedShopObject> logic = shelf->LogicPlaceable;
    // Worked out before the piece is touched, since the orientation will have changed by the time
    // it is compared.
    const ShopOrientation turned = Turned(logic->Orientation(), 1);
    MoveInHand(shelf, {7, 2});
    Furniture().RotateObject(1);
    EXPECT_EQ(logic->Position(), Point(6, 1)) << "Nothing is saved before the answer.";
    Furniture().PlaceCurrent();
    // Waits for the server's answer, which is what changes the logic. The shelf starts at (6,1).
    RunUntil([&] { return logic->Position() != Point(6, 1); });
    EXPECT_EQ(logic->Position(), Point(7, 2));
    EXPECT_EQ(logic->Orientation(), turned);
    EXPECT_EQ(Grid().GetPlaceableOnTile({7, 2}, PlaceableType::MainFloor), logic);
    // The inventory keeps its own position for the container, and it has to follow the move as the
    // grid does.
    EXPECT_EQ(Inventory().GetContainerOnPosition(std::nullopt, {7, 2})->positionOnGrid, Point(7, 2));
    EXPECT_FALSE(Furniture().CurrentPlaceableMB());
    // The view must stand where its logic tile says, not merely where it was last dragged.
    EXPECT_EQ(shelf->GetTransform()->Position(), Furniture().GetTilePosConverted(*shelf->LogicTile()));
    // Edit mode stays open for the next piece, until the back key.
    EXPECT_TRUE(Manager().IsEditing());
    AwaitInput();
    PressKey(HostKey::Back);
    EXPECT_FALSE(Manager().IsEditing());
}

TEST_F(ShopFloorTest, APieceOnAnotherIsRedAndCannotBePlaced) {
    const Handle<TilePlaceableMB> shelf = ViewOf("SO_Bookshelf_U1");
    // The counter's own position is a tile that is certainly taken.
    MoveInHand(shelf, ViewOf("SO_Counter")->LogicPlaceable->Position());
    EXPECT_FALSE(
        World::Find<ShopGridManagerMB>()->TilePlaceableController()->CurrentPlaceableMB()->Renderers().empty());
    // Pure red marks a place where the piece cannot stand. The check above makes sure that there
    // is a renderer to read the colour from.
    EXPECT_EQ(shelf->Renderers().front()->SharedMaterial().GetColor(Material::BaseColor), Color(1, 0, 0, 1));
    Furniture().PlaceCurrent();
    RunFrames(5);
    // Nothing went out: the piece is still in hand, and goes back when it is let go.
    EXPECT_EQ(shelf->LogicPlaceable->Position(), Point(6, 1));
    // Letting go without placing takes the edited position back to the saved one and removes the
    // red.
    Furniture().HideControls(true);
    EXPECT_EQ(shelf->EditPlaceable->Position(), Point(6, 1));
    EXPECT_NE(shelf->Renderers().front()->SharedMaterial().GetColor(Material::BaseColor), Color(1, 0, 0, 1));
}

TEST_F(ShopFloorTest, TurningFourTimesComesBackToTheStart) {
    const Handle<TilePlaceableMB> desk = ViewOf("SO_MageDesk_U1");
    Furniture().SelectPlaceable(desk);
    const Point start = desk->EditPlaceable->Position();
    const ShopOrientation facing = desk->EditPlaceable->Orientation();
    // The tiles are compared as well as position and facing, because a turn has to recompute them
    // and could drift while the other two look right.
    const OrderedSet<Point> tiles = desk->EditTile()->GlobalOccupiedGridTiles();
    Furniture().RotateObject(1);
    EXPECT_EQ(desk->EditPlaceable->Orientation(), Turned(facing, 1));
    // Together with the turn above this makes four, a full circle. Everything happens in hand, so
    // no answer from the server is involved.
    for (int turn = 0; turn < 3; ++turn) {
        Furniture().RotateObject(1);
    }
    EXPECT_EQ(desk->EditPlaceable->Position(), start);
    EXPECT_EQ(desk->EditPlaceable->Orientation(), facing);
    EXPECT_EQ(desk->EditTile()->GlobalOccupiedGridTiles(), tiles);
}

TEST_F(ShopFloorTest, APieceThatIsPutAwayLeavesOneViewFewer) {
    const Handle<TilePlaceableMB> shelf = ViewOf("SO_Bookshelf_U1");
    const size_t views = Furniture().TilePlaceableMBs().size();
    Furniture().SelectPlaceable(shelf);
    Furniture().RemoveCurrent();
    // The handle turns empty when the view is destroyed, which marks the end of the removal.
    RunUntil([&] { return !shelf; });
    RunFrames(3);
    EXPECT_EQ(Furniture().TilePlaceableMBs().size(), views - 1);
    EXPECT_FALSE(Grid().GetPlaceableOnTile({6, 1}, PlaceableType::MainFloor));
    // Putting away is not losing: the inventory must now offer a container of this type that is
    // not placed.
    EXPECT_FALSE(Inventory().GetHighestLevelShopContainer(FurnitureType::ContainerArcana,
                                                          FurnitureInventory::PlacedStatus::NonPlaced) == nullptr);
    EXPECT_FALSE(StateManager::HasState("TilePlaceableControllerMB"));
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(complaints.empty()) << complaints.front();
}

TEST_F(ShopFloorTest, AGuideFindsAPlacedPieceByItsDesignNameUntilItIsPutAway) {
    const Handle<ShopGridManagerSearchFilter> filter = World::Find<ShopGridManagerSearchFilter>();
    ASSERT_TRUE(filter);
    const Handle<TilePlaceableMB> shelf = ViewOf("SO_Bookshelf_U1");
    ASSERT_TRUE(shelf);
    // The number beside the name is 3 here and 0 below, and the shelf is found with both.
    EXPECT_TRUE(filter->CanGetMouseBehaviour("SO_Bookshelf_U1", 3));
    // The result pairs the piece's mouse behaviour with the transform to point at, and both must
    // belong to the same view.
    const ShopGridManagerSearchFilter::Found found = filter->GetMouseBehaviour("SO_Bookshelf_U1", 0);
    EXPECT_EQ(found.first, Handle<OnMouseBehaviour>(shelf));
    EXPECT_EQ(found.second, shelf->GetTransform());
    EXPECT_TRUE(filter->CanStillUseMouseBehaviour("SO_Bookshelf_U1", 0, shelf));
    // The crate is also on the floor but has another design, so being placed is not enough to stay
    // usable.
    EXPECT_FALSE(filter->CanStillUseMouseBehaviour("SO_Bookshelf_U1", 0, ViewOf("SO_StorageCrate_U1")));
    // A piece that is not on the floor, and a name of no piece, find nothing.
    EXPECT_FALSE(filter->CanGetMouseBehaviour("SO_Sofa", 0));
    EXPECT_FALSE(filter->GetMouseBehaviour("shelf", 0).first);

    Furniture().SelectPlaceable(shelf);
    Furniture().RemoveCurrent();
    RunUntil([&] { return !shelf; });
    EXPECT_FALSE(filter->GetTilePlaceable(0, "SO_Bookshelf_U1"));
    // Asks with the handle from before the removal. A guide that still holds it must be told that
    // it no longer counts.
    EXPECT_FALSE(filter->CanStillUseMouseBehaviour("SO_Bookshelf_U1", 0, found.first));
}

// If an answer were applied to whatever is in hand, the shelf's answer would move the crate to
// (7,2), because the crate has been taken up by then.
TEST_F(ShopFloorTest, EachAnswerMovesThePieceThatItWasSentFor) {
    const Handle<TilePlaceableMB> shelf = ViewOf("SO_Bookshelf_U1");
    const Handle<TilePlaceableMB> crate = ViewOf("SO_StorageCrate_U1");
    MoveInHand(shelf, {7, 2});
    Furniture().PlaceCurrent();
    // The second goes out before the first is answered.
    MoveInHand(crate, {10, 3});
    Furniture().PlaceCurrent();
    // Waits only for the crate, the later request. The shelf must have had its own answer by the
    // time the extra frames are over.
    RunUntil([&] { return crate->LogicPlaceable->Position() == Point(10, 3); });
    RunFrames(3);
    EXPECT_EQ(shelf->LogicPlaceable->Position(), Point(7, 2));
    EXPECT_EQ(Grid().GetPlaceableOnTile({7, 2}, PlaceableType::MainFloor), shelf->LogicPlaceable);
    EXPECT_EQ(Grid().GetPlaceableOnTile({10, 3}, PlaceableType::MainFloor), crate->LogicPlaceable);
    EXPECT_EQ(shelf->GetTransform()->Position(), Furniture().GetTilePosConverted(*shelf->LogicTile()));
    EXPECT_EQ(crate->GetTransform()->Position(), Furniture().GetTilePosConverted(*crate->LogicTile()));
}

TEST_F(ShopFloorTest, AMoveLeftUnsentByAnUpgradeReachesThePiecesNewLook) {
    const Handle<TilePlaceableMB> shelf = ViewOf("SO_Bookshelf_U1");
    const Ref<PlacedShopObject> logic = shelf->LogicPlaceable;
    // Moved in hand but not placed, so this position has not been sent when the upgrade comes.
    MoveInHand(shelf, {7, 2});
    const Ref<UpgradableShopObject> record =
        Inventory().GetUpgradableShopObject(*Cast<PlacedMainFloorShopObject>(logic));
    // The level is set directly on the record, so the test needs no purchase to reach the
    // upgrade's effect on the floor.
    record->upgradeLevel = 2;
    Furniture().UpdateObjectAfterUpgrade(shelf, record);
    // The pending move must be sent by the update itself, as the test makes no call to
    // PlaceCurrent.
    RunUntil([&] { return logic->Position() == Point(7, 2); });
    RunFrames(3);
    EXPECT_FALSE(shelf) << "The new look is a new view.";
    // The design name leads to the new view, which must carry on with the same logic object as the
    // old one.
    const Handle<TilePlaceableMB> upgraded = ViewOf("SO_Bookshelf_U1");
    ASSERT_TRUE(upgraded);
    EXPECT_EQ(upgraded->LogicPlaceable, logic);
    EXPECT_EQ(upgraded->EditPlaceable->Position(), Point(7, 2));
    EXPECT_EQ(upgraded->GetTransform()->Position(), Furniture().GetTilePosConverted(*upgraded->LogicTile()));
    EXPECT_FALSE(Manager().IsEditing());
    EXPECT_TRUE(complaints.empty()) << complaints.front();
}

/// Stands in for the furniture shop's side of a purchase.
struct ShopStandIn : Object {
    // One entry for each event heard, in order, so that a doubled or missing report shows up.
    std::vector<bool> results;
    // Called by a test to say how the purchase ended, at the moment it chooses.
    TilePlaceableControllerMB::BuyContinuation pending;

    void Heard(bool result, Ptr<const ShopObjectBuyable> /*buyable*/,
               TilePlaceableControllerMB::BuyContinuation continuation) {
        results.push_back(result);
        // An event without a continuation leaves the earlier one in place, so it can still be
        // called after the purchase has been dropped.
        if (continuation) {
            pending = std::move(continuation);
        }
    }
};

Ptr<const ShopObjectBuyable> OfferOf(std::string_view designName) {
    for (const Ptr<const Buyable>& buyable : BaseData<Buyable>::instances.Values()) {
        const Ptr<const ShopObjectBuyable> offer = As<ShopObjectBuyable>(buyable);
        if (offer && offer->shopObjectData->Name == designName) {
            return offer;
        }
    }
    // Throws instead of returning null, so a wrong design name fails with that name in the
    // message.
    throw KeyNotFoundException(Format("No offer of {0}", designName));
}

TEST_F(ShopFloorTest, APurchaseThatWasDroppedPlacesNothingWhenItGoesThrough) {
    const Ref<ShopStandIn> shop = MakeRef<ShopStandIn>();
    Furniture().OnObjectBoughtAndPlaced.Add(shop.Get(), &ShopStandIn::Heard);
    // Taken before the purchase begins, because the piece being bought may add a view for as long
    // as it is in hand.
    const size_t pieces = Grid().mainFloorShopObjectGrid->placedMainFloorShopObjects.size();
    const size_t views = Furniture().TilePlaceableMBs().size();
    Furniture().StartBuyPlaceable(OfferOf("SO_Bookshelf_U1"), PlaceableType::MainFloor);
    ASSERT_TRUE(Furniture().IsBuying());
    Furniture().BuyCurrent();
    // The test cannot go on without the continuation that it calls below.
    ASSERT_TRUE(shop->pending);
    // Back, while the purchase is out.
    AwaitInput();
    PressKey(HostKey::Back);
    EXPECT_FALSE(Furniture().IsBuying());
    // The purchase succeeds only after the player has gone back, so this late yes must neither
    // place a piece nor bring back its view.
    shop->pending(true);
    RunFrames(5);
    EXPECT_EQ(Grid().mainFloorShopObjectGrid->placedMainFloorShopObjects.size(), pieces);
    EXPECT_EQ(Furniture().TilePlaceableMBs().size(), views);
    // True comes from asking to buy and false from going back. The late continuation adds no third
    // entry.
    EXPECT_EQ(shop->results, std::vector<bool>({true, false}));
}

TEST_F(ShopFloorTest, ClosingTheControlsEndsThePurchaseOnce) {
    const Ref<ShopStandIn> shop = MakeRef<ShopStandIn>();
    Furniture().OnObjectBoughtAndPlaced.Add(shop.Get(), &ShopStandIn::Heard);
    Furniture().StartBuyPlaceable(OfferOf("SO_Bookshelf_U1"), PlaceableType::MainFloor);
    // Going to the furniture shop closes the controls and so ends the purchase, which is reported
    // as false.
    Furniture().ShowFurnitureShop();
    EXPECT_FALSE(Furniture().IsBuying());
    // Nothing is left to cancel, so this must not report a second time.
    Furniture().CancelBuy();
    EXPECT_EQ(shop->results, std::vector<bool>({false}));
}

TEST_F(ShopFloorTest, TheTilesAreGoneOnceTheShopIsLeft) {
    // Without this check the last line would also pass if the tiles had never been registered.
    EXPECT_FALSE(RoomModuleControllerMB::TileMBs()->empty());
    TapOn("BoardButton");
    RunUntil(
        [] { return SceneLoader::CurrentSceneName() == SceneLoader::MERGEMAP_SCENE && !SceneLoader::IsShowing(); });
    // The registry is reached through a static call and can be asked after the scene has gone, so
    // the scene has to empty it on leaving.
    EXPECT_TRUE(RoomModuleControllerMB::TileMBs()->empty());
}

TEST_F(ShopFloorTest, AContainerShowsItsPropsByTheShareOfItsStoreThatIsFull) {
    const Handle<SceneObject> shelf = SceneObject::Create("Shelf");
    const Handle<ShopContainerFillVisualizationMB> fill = shelf->Add<ShopContainerFillVisualizationMB>();
    std::vector<Handle<MeshRenderer>> props;
    for (int index = 1; index <= 4; ++index) {
        // The props are children named Fill1 to Fill4. The component is given no list of them, so
        // it has to find them under its own object.
        const Handle<SceneObject> prop = SceneObject::Create(Format("Fill{0}", index), shelf->GetTransform().Get());
        props.push_back(prop->Add<MeshRenderer>());
    }
    // Lets the new component start up with its children in place before a ratio is set.
    RunFrames();
    const auto shown = [&] {
        std::vector<bool> flags;
        for (const Handle<MeshRenderer>& prop : props) {
            flags.push_back(prop->IsEnabled());
        }
        return flags;
    };
    // The number of props shown is the ratio times four, rounded down: 0.375 gives 1.5 and shows
    // one, 0.5 gives exactly two, and 0.2 gives 0.8 and shows none. A ratio above 1 shows all
    // four.
    const std::vector<std::pair<float, std::vector<bool>>> cases{{0.375f, {true, false, false, false}},
                                                                 {0.5f, {true, true, false, false}},
                                                                 {0.2f, {false, false, false, false}},
                                                                 {1.5f, {true, true, true, true}}};
    for (const auto& [ratio, expected] : cases) {
        fill->SetFillRatio(ratio);
        EXPECT_EQ(shown(), expected) << ratio;
    }
}

TEST_F(ShopFloorTest, TheLevelBadgeStandsJustBeforeTheNameHoweverLongItIs) {
    const auto badgeOf = [] {
        // Hidden rects are searched too, so a badge that exists but is switched off is reported by
        // the check on its activity and not as missing.
        for (const Handle<UiRect>& rect : World::FindAll<UiRect>(Inactive::Include)) {
            const Handle<Transform>& parent = rect->Parent();
            // Other objects may also be called "Level", so the parent must be named "Text" and
            // carry a label.
            if (rect->Owner()->Name() == "Level" && parent && parent->Owner()->Name() == "Text" &&
                parent->Owner()->Find<Label>()) {
                return rect;
            }
        }
        return Handle<UiRect>();
    };
    // Where the badge's right edge and the name's first letter are, across the screen.
    const auto edges = [&](std::string_view piece) {
        Furniture().SelectPlaceable(ViewOf(piece));
        // The layout needs frames to settle for the new name before its edges are measured.
        RunFrames(2);
        const Handle<UiRect> badge = badgeOf();
        EXPECT_TRUE(badge && badge->Owner()->IsActiveInHierarchy()) << piece;
        const Label& name = *badge->Parent()->Owner()->Find<Label>();
        const std::array<Vector3, 4> box = name.GetRect()->WorldCorners();
        const Rect local = name.GetRect()->LocalRect();
        // Carries the text's left edge from the label's own units to the screen by its share of
        // the width. With a local left of -50, a width of 100, text from -20 and corners at 200
        // and 400, it is 200 + 30 * 200 / 100 = 260.
        const float textLeft = box[0].x + (name.TextBounds().x - local.x) * (box[3].x - box[0].x) / local.width;
        const float badgeRight = badge->WorldCorners()[3].x;
        // Lets go of the piece, so that the second measurement starts from a new selection.
        Furniture().DeselectPlaceable(false);
        return std::pair{badgeRight, textLeft};
    };
    const auto [shortBadge, shortText] = edges("SO_Cauldron_U1");
    const auto [longBadge, longText] = edges("SO_TinkerTable_U1");
    // Half a unit is allowed for rounding in the layout.
    EXPECT_NEAR(shortBadge, shortText, 0.5f);
    EXPECT_NEAR(longBadge, longText, 0.5f);
    // If both names began at the same place, a badge fixed to one spot would pass, and the test
    // would prove nothing about length.
    EXPECT_NE(shortText, longText) << "The two names should differ in length.";
}

} // namespace
} // namespace Velmor
