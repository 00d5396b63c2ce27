#include "client/designdata/shop/ShopLayoutScriptables.h"
#include "client/frame/scenes/SceneLoader.h"
#include "client/frame/state/StateManager.h"
#include "client/shop/furniture/ShopContainerFillVisualizationMB.h"
#include "client/shop/furniture/ShopGridManagerSearchFilter.h"
#include "client/shop/furniture/TilePlaceableControllerMB.h"
#include "client/shop/furniture/TilePlaceableMB.h"
#include "client/shop/grid/ShopGridManagerMB.h"
#include "client/shop/grid/ShopGridTile.h"
#include "client/shop/modules/PlacedModuleMB.h"
#include "client/shop/modules/RoomModuleControllerMB.h"
#include "client/shop/skins/FloorSelectorMB.h"
#include "client/shop/skins/FlooringControllerMB.h"
#include "client/shop/skins/WallSelectorMB.h"
#include "client/shop/skins/WallpaperControllerMB.h"
#include "client/ui/camera/TargetCamera.h"
#include "engine/data/buyables/ShopBuyables.h"
#include "engine/data/shop/ShopObjectData.h"
#include "engine/data/shop/ShopSkinData.h"
#include "engine/save/ResourceSaveData.h"
#include "engine/save/SaveSections.h"
#include "engine/state/buyables/BuyableContainer.h"
#include "engine/state/resources/Inventory.h"
#include "engine/state/shop/FurnitureInventory.h"
#include "engine/state/shop/ShopGrid.h"
#include "platform/input/Collider.h"
#include "platform/math/Rotations.h"
#include "platform/nav/NavObstacle.h"
#include "platform/nav/Navigation.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/controls/Button.h"
#include "platform/world/Camera.h"
#include "platform/world/MeshRenderer.h"
#include "tests/support/client/GameTest.h"

namespace Velmor {
namespace {

using CameraOrientation = WallpaperControllerMB::CameraOrientation;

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
        Furniture().SelectOffset = {};
        Furniture().SetPlaceablePos(to);
    }

    /// Turns the camera about the floor's middle to that yaw.
    static void TurnCameraTo(float yaw) {
        const Handle<Camera> camera = Camera::Main();
        const Vector3 middle(4.25f, 0, 1.25f);
        const Quaternion turn = FromEulerAngles({52, yaw, 0});
        camera->GetTransform()->SetPosition(middle - turn * Vector3(0, 0, 9.5f));
        camera->GetTransform()->SetRotation(turn);
    }

    static bool WallShown(Point tile, ShopOrientation side) {
        const Ptr<WallMB> wall = RoomModuleControllerMB::GetWallMB(tile, side);
        return wall && wall->IsShown() && wall->m_wallRenderer->IsEnabled();
    }
};

TEST(ShopFloorRulesTest, NewFurnitureFacesTheCamera) {
    const std::vector<std::pair<float, ShopOrientation>> cases{
        {0, ShopOrientation::Down},   {45, ShopOrientation::Down}, {100, ShopOrientation::Left},
        {135, ShopOrientation::Left}, {225, ShopOrientation::Up},  {250, ShopOrientation::Right},
        {315, ShopOrientation::Down}, {359, ShopOrientation::Down}};
    for (const auto& [yaw, facing] : cases) {
        EXPECT_EQ(TilePlaceableControllerMB::GetCurrentCameraOrientation(yaw), facing) << yaw;
    }
}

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
    EXPECT_EQ(tiles->size(), Grid().moduleGrid->availableTiles.size());
    for (const Point point : Grid().moduleGrid->availableTiles) {
        ASSERT_TRUE(tiles->Find(point)) << point.ToString();
        const ShopGridTile& tile = *tiles->At(point);
        for (const ShopOrientation side : TileSides) {
            const WallMB& wall = tiles->At(point)->Wall(side);
            if (tile.IsDoorTile) {
                // A doorway keeps its walls' tops and never their bodies.
                EXPECT_TRUE(wall.IsShown());
                EXPECT_FALSE(wall.m_wallParent->Owner()->IsActiveSelf());
            } else {
                EXPECT_EQ(wall.IsShown(), Grid().wallGrid->availableWalls.contains({point, side}))
                    << point.ToString() << " " << EnumName(side);
            }
        }
    }
    EXPECT_EQ(Furniture().TilePlaceableMBs().size(), Grid().mainFloorShopObjectGrid->placedMainFloorShopObjects.size() +
                                                         Grid().carpetGrid->placedCarpets.size());
    EXPECT_TRUE(Furniture().ShopCounterObject());
}

TEST_F(ShopFloorTest, WalkersGoRoundTheWholeOfEachPieceButNotPastItsTiles) {
    constexpr float Slack = 1e-3f;
    const float tileSize = Furniture().TileSize;
    // The floor is cut this far round each box.
    const float radius = Navigation::Current().Mesh().GetSettings().agentRadius;
    int pieces = 0;
    for (const Handle<TilePlaceableMB>& view : Furniture().TilePlaceableMBs()) {
        if (!view->NavMeshObstacle || view->EditTile()->GlobalOccupiedGridTiles().empty()) {
            continue;
        }
        ++pieces;
        const Transform& transform = *view->GetTransform();
        std::vector<Box> cuts;
        for (const Handle<NavObstacle>& obstacle : view->Obstacles()) {
            const Box& box = obstacle->Bounds();
            cuts.push_back({.center = box.center, .size = box.size + Vector3(radius * 2, 0, radius * 2)});
        }
        const auto inCut = [&](Vector3 world, const Box& cut) {
            const Vector3 local = transform.PointToLocal(world) - cut.center;
            return std::abs(local.x) <= cut.size.x * 0.5f + Slack && std::abs(local.z) <= cut.size.z * 0.5f + Slack;
        };
        const std::string& name = view->Owner()->Name();
        // Every corner of every tile the piece stands on is inside a cut...
        for (const Point tile : view->EditTile()->GlobalOccupiedGridTiles()) {
            for (const float dx : {-0.5f, 0.5f}) {
                for (const float dz : {-0.5f, 0.5f}) {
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
                    const Vector3 inset = cut.size * Vector3(dx, 0, dz) * (1.0f - Slack);
                    const Vector3 corner = transform.PointToWorld(cut.center + inset) / tileSize;
                    const Point tile{static_cast<int>(std::lround(corner.x)), static_cast<int>(std::lround(corner.z))};
                    EXPECT_TRUE(view->EditTile()->Covers(tile)) << name << " reaches " << tile.x << "," << tile.y;
                }
            }
        }
    }
    EXPECT_GT(pieces, 3);
}

TEST_F(ShopFloorTest, APieceOfAnyShapeIsCutFromTheFloorTileByTile) {
    constexpr float TileSize = 0.5f;
    constexpr float Radius = 0.12f;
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
    ASSERT_GT(shapes.size(), 20u);
    const Box model{.center = {0, 0.4f, 0}, .size = {3, 0.8f, 3}};
    for (const auto& [name, tiles] : shapes) {
        ASSERT_FALSE(tiles.empty()) << name;
        const std::vector<Box> boxes = TilePlaceableMB::ObstacleBoxes(tiles, TileSize, Radius, model);
        Vector2 mean;
        Point low = tiles[0];
        Point high = tiles[0];
        for (const Point tile : tiles) {
            mean += Vector2(static_cast<float>(tile.x), static_cast<float>(tile.y)) / static_cast<float>(tiles.size());
            low = {std::min(low.x, tile.x), std::min(low.y, tile.y)};
            high = {std::max(high.x, tile.x), std::max(high.y, tile.y)};
        }
        const bool rectangle = tiles.size() == static_cast<size_t>((high.x - low.x + 1) * (high.y - low.y + 1));
        if (rectangle) {
            EXPECT_EQ(boxes.size(), 1u) << name;
        }
        for (const Box& box : boxes) {
            EXPECT_FLOAT_EQ(box.center.y, model.center.y) << name;
            EXPECT_FLOAT_EQ(box.size.y, model.size.y) << name;
            // The cut's edges lie on the lines between tiles.
            for (const float side : {-1.0f, 1.0f}) {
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
            for (int y = low.y - 1; y <= high.y + 1; ++y) {
                const Vector2 middle = (Vector2(static_cast<float>(x), static_cast<float>(y)) - mean) * TileSize;
                const auto cuts = std::ranges::count_if(boxes, [&](const Box& box) {
                    return std::abs(middle.x - box.center.x) < box.size.x * 0.5f + Radius &&
                           std::abs(middle.y - box.center.z) < box.size.z * 0.5f + Radius;
                });
                const bool onPiece = std::ranges::find(tiles, Point{x, y}) != tiles.end();
                EXPECT_EQ(cuts, onPiece ? 1 : 0) << name << " at " << x << "," << y;
            }
        }
    }
}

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
    Manager().OnEditingStateChanged.Add(nullptr, [&](bool editing) { heard.push_back(editing); });
    Manager().ShowControlsFromUI();
    RunFrames();
    EXPECT_TRUE(StateManager::HasState("ShopGridManagerMB"));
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
    ASSERT_FALSE(heard.empty());
    EXPECT_TRUE(heard.front());
    EXPECT_FALSE(heard.back());
}

TEST_F(ShopFloorTest, APieceIsMovedAndTurnedOnlyWhenTheServerAgrees) {
    const Handle<TilePlaceableMB> shelf = ViewOf("SO_Bookshelf_U1");
    const Ref<PlacedShopObject> logic = shelf->LogicPlaceable;
    const ShopOrientation turned = Turned(logic->Orientation(), 1);
    MoveInHand(shelf, {7, 2});
    Furniture().RotateObject(1);
    EXPECT_EQ(logic->Position(), Point(6, 1)) << "Nothing is saved before the answer.";
    Furniture().PlaceCurrent();
    RunUntil([&] { return logic->Position() != Point(6, 1); });
    EXPECT_EQ(logic->Position(), Point(7, 2));
    EXPECT_EQ(logic->Orientation(), turned);
    EXPECT_EQ(Grid().GetPlaceableOnTile({7, 2}, PlaceableType::MainFloor), logic);
    EXPECT_EQ(Inventory().GetContainerOnPosition(std::nullopt, {7, 2})->positionOnGrid, Point(7, 2));
    EXPECT_FALSE(Furniture().CurrentPlaceableMB());
    EXPECT_EQ(shelf->GetTransform()->Position(), Furniture().GetTilePosConverted(*shelf->LogicTile()));
    // Edit mode stays open for the next piece, until the back key.
    EXPECT_TRUE(Manager().IsEditing());
    AwaitInput();
    PressKey(HostKey::Back);
    EXPECT_FALSE(Manager().IsEditing());
}

TEST_F(ShopFloorTest, APieceOnAnotherIsRedAndCannotBePlaced) {
    const Handle<TilePlaceableMB> shelf = ViewOf("SO_Bookshelf_U1");
    MoveInHand(shelf, ViewOf("SO_Counter")->LogicPlaceable->Position());
    EXPECT_FALSE(
        World::Find<ShopGridManagerMB>()->TilePlaceableController()->CurrentPlaceableMB()->Renderers().empty());
    EXPECT_EQ(shelf->Renderers().front()->SharedMaterial().GetColor(Material::BaseColor), Color(1, 0, 0, 1));
    Furniture().PlaceCurrent();
    RunFrames(5);
    // Nothing went out: the piece is still in hand, and goes back when it is let go.
    EXPECT_EQ(shelf->LogicPlaceable->Position(), Point(6, 1));
    Furniture().HideControls(true);
    EXPECT_EQ(shelf->EditPlaceable->Position(), Point(6, 1));
    EXPECT_NE(shelf->Renderers().front()->SharedMaterial().GetColor(Material::BaseColor), Color(1, 0, 0, 1));
}

TEST_F(ShopFloorTest, TurningFourTimesComesBackToTheStart) {
    const Handle<TilePlaceableMB> desk = ViewOf("SO_MageDesk_U1");
    Furniture().SelectPlaceable(desk);
    const Point start = desk->EditPlaceable->Position();
    const ShopOrientation facing = desk->EditPlaceable->Orientation();
    const OrderedSet<Point> tiles = desk->EditTile()->GlobalOccupiedGridTiles();
    Furniture().RotateObject(1);
    EXPECT_EQ(desk->EditPlaceable->Orientation(), Turned(facing, 1));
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
    RunUntil([&] { return !shelf; });
    RunFrames(3);
    EXPECT_EQ(Furniture().TilePlaceableMBs().size(), views - 1);
    EXPECT_FALSE(Grid().GetPlaceableOnTile({6, 1}, PlaceableType::MainFloor));
    EXPECT_FALSE(Inventory().GetHighestLevelShopContainer(FurnitureType::ContainerArcana,
                                                          FurnitureInventory::PlacedStatus::NonPlaced) == nullptr);
    EXPECT_FALSE(StateManager::HasState("TilePlaceableControllerMB"));
    EXPECT_TRUE(complaints.empty()) << complaints.front();
}

TEST_F(ShopFloorTest, AGuideFindsAPlacedPieceByItsDesignNameUntilItIsPutAway) {
    const Handle<ShopGridManagerSearchFilter> filter = World::Find<ShopGridManagerSearchFilter>();
    ASSERT_TRUE(filter);
    const Handle<TilePlaceableMB> shelf = ViewOf("SO_Bookshelf_U1");
    ASSERT_TRUE(shelf);
    EXPECT_TRUE(filter->CanGetMouseBehaviour("SO_Bookshelf_U1", 3));
    const ShopGridManagerSearchFilter::Found found = filter->GetMouseBehaviour("SO_Bookshelf_U1", 0);
    EXPECT_EQ(found.first, Handle<OnMouseBehaviour>(shelf));
    EXPECT_EQ(found.second, shelf->GetTransform());
    EXPECT_TRUE(filter->CanStillUseMouseBehaviour("SO_Bookshelf_U1", 0, shelf));
    EXPECT_FALSE(filter->CanStillUseMouseBehaviour("SO_Bookshelf_U1", 0, ViewOf("SO_StorageCrate_U1")));
    // A piece that is not on the floor, and a name of no piece, find nothing.
    EXPECT_FALSE(filter->CanGetMouseBehaviour("SO_Sofa", 0));
    EXPECT_FALSE(filter->GetMouseBehaviour("shelf", 0).first);

    Furniture().SelectPlaceable(shelf);
    Furniture().RemoveCurrent();
    RunUntil([&] { return !shelf; });
    EXPECT_FALSE(filter->GetTilePlaceable(0, "SO_Bookshelf_U1"));
    EXPECT_FALSE(filter->CanStillUseMouseBehaviour("SO_Bookshelf_U1", 0, found.first));
}

TEST_F(ShopFloorTest, EachAnswerMovesThePieceThatItWasSentFor) {
    const Handle<TilePlaceableMB> shelf = ViewOf("SO_Bookshelf_U1");
    const Handle<TilePlaceableMB> crate = ViewOf("SO_StorageCrate_U1");
    MoveInHand(shelf, {7, 2});
    Furniture().PlaceCurrent();
    // The second goes out before the first is answered.
    MoveInHand(crate, {10, 3});
    Furniture().PlaceCurrent();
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
    MoveInHand(shelf, {7, 2});
    const Ref<UpgradableShopObject> record =
        Inventory().GetUpgradableShopObject(*Cast<PlacedMainFloorShopObject>(logic));
    record->upgradeLevel = 2;
    Furniture().UpdateObjectAfterUpgrade(shelf, record);
    RunUntil([&] { return logic->Position() == Point(7, 2); });
    RunFrames(3);
    EXPECT_FALSE(shelf) << "The new look is a new view.";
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
    std::vector<bool> results;
    TilePlaceableControllerMB::BuyContinuation pending;

    void Heard(bool result, Ptr<const ShopObjectBuyable> /*buyable*/,
               TilePlaceableControllerMB::BuyContinuation continuation) {
        results.push_back(result);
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
    throw KeyNotFoundException(Format("No offer of {0}", designName));
}

TEST_F(ShopFloorTest, APurchaseThatWasDroppedPlacesNothingWhenItGoesThrough) {
    const Ref<ShopStandIn> shop = MakeRef<ShopStandIn>();
    Furniture().OnObjectBoughtAndPlaced.Add(shop.Get(), &ShopStandIn::Heard);
    const size_t pieces = Grid().mainFloorShopObjectGrid->placedMainFloorShopObjects.size();
    const size_t views = Furniture().TilePlaceableMBs().size();
    Furniture().StartBuyPlaceable(OfferOf("SO_Bookshelf_U1"), PlaceableType::MainFloor);
    ASSERT_TRUE(Furniture().IsBuying());
    Furniture().BuyCurrent();
    ASSERT_TRUE(shop->pending);
    // Back, while the purchase is out.
    AwaitInput();
    PressKey(HostKey::Back);
    EXPECT_FALSE(Furniture().IsBuying());
    shop->pending(true);
    RunFrames(5);
    EXPECT_EQ(Grid().mainFloorShopObjectGrid->placedMainFloorShopObjects.size(), pieces);
    EXPECT_EQ(Furniture().TilePlaceableMBs().size(), views);
    EXPECT_EQ(shop->results, std::vector<bool>({true, false}));
}

TEST_F(ShopFloorTest, ClosingTheControlsEndsThePurchaseOnce) {
    const Ref<ShopStandIn> shop = MakeRef<ShopStandIn>();
    Furniture().OnObjectBoughtAndPlaced.Add(shop.Get(), &ShopStandIn::Heard);
    Furniture().StartBuyPlaceable(OfferOf("SO_Bookshelf_U1"), PlaceableType::MainFloor);
    Furniture().ShowFurnitureShop();
    EXPECT_FALSE(Furniture().IsBuying());
    Furniture().CancelBuy();
    EXPECT_EQ(shop->results, std::vector<bool>({false}));
}

TEST_F(ShopFloorTest, TheWallsOnTheCamerasSideFadeAsItTurns) {
    TurnCameraTo(45);
    RunFrames(30);
    // The room runs from (6,0) to (11,5), with its door at (8,0) and (9,0): its near walls are on the Down and Left
    // sides at this yaw.
    EXPECT_FALSE(WallShown({10, 0}, ShopOrientation::Down));
    EXPECT_FALSE(WallShown({6, 3}, ShopOrientation::Left));
    EXPECT_TRUE(WallShown({8, 5}, ShopOrientation::Up));
    EXPECT_TRUE(WallShown({11, 3}, ShopOrientation::Right));
    TurnCameraTo(135);
    RunFrames(30);
    EXPECT_TRUE(WallShown({10, 0}, ShopOrientation::Down));
    EXPECT_FALSE(WallShown({8, 5}, ShopOrientation::Up));
    EXPECT_FALSE(WallShown({6, 3}, ShopOrientation::Left));
}

TEST_F(ShopFloorTest, PillarsStandAtCornersAndBesideTheDoor) {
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
    EXPECT_LT(glm::distance(wall->m_boxCollider->WorldBounds().center, bounds.center), 0.01f);
    Tap(Camera::Main()->WorldToScreen(bounds.center + Vector3(-0.1f, 0.2f, 0)));
    EXPECT_EQ(walls.WallSelector()->CurrentWall, RoomWall({11, 3}, ShopOrientation::Right));
}

/// Holds a decoration for the walls, which the shipped shop never puts in hand.
class WallPieceController final : public ShopControllerMB {
public:
    static void Describe(Type<WallPieceController>& type) { type.Base<ShopControllerMB>(); }

    Ptr<PlacedShopObject> PlacedShopObjectInEdit() const override { return piece.Get(); }

    Ref<PlacedWallShopObject> piece;

protected:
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
    mirror->LocalWallPlacements = {{{0, 0}, ShopOrientation::Up}, {{0, 0}, ShopOrientation::Right}};
    mirror->AddToBaseData();
    const Handle<WallPieceController> controller = SceneObject::Create("Walls")->Add<WallPieceController>();
    controller->piece = PlacedShopObject::CreatePlaceable<PlacedWallShopObject>(9001, {11, 5}, ShopOrientation::Up);
    Manager().OnShopControllerVisibilityChange(controller.Get(), true, true, true, false);
    Manager().UpdateGridVisuals();

    const ShopGridTile& corner = *RoomModuleControllerMB::TileMBs()->At({11, 5});
    const Color tint = corner.FloorRenderer()->SharedMaterial().GetColor(Material::Tint);
    EXPECT_NE(tint, Color(1, 1, 1, 1));
    for (const ShopOrientation side : {ShopOrientation::Up, ShopOrientation::Right}) {
        const WallMB& wall = *RoomModuleControllerMB::GetWallMB({11, 5}, side);
        EXPECT_TRUE(wall.IsShown());
        EXPECT_EQ(wall.m_wallRenderer->SharedMaterial().GetColor(Material::Tint), tint);
    }
    EXPECT_EQ(
        RoomModuleControllerMB::TileMBs()->At({10, 5})->FloorRenderer()->SharedMaterial().GetColor(Material::Tint),
        Color(1, 1, 1, 1));
}

TEST_F(ShopFloorTest, TheTilesAreGoneOnceTheShopIsLeft) {
    EXPECT_FALSE(RoomModuleControllerMB::TileMBs()->empty());
    TapOn("BoardButton");
    RunUntil(
        [] { return SceneLoader::CurrentSceneName() == SceneLoader::MERGEMAP_SCENE && !SceneLoader::IsShowing(); });
    EXPECT_TRUE(RoomModuleControllerMB::TileMBs()->empty());
}

TEST_F(ShopFloorTest, AContainerShowsItsPropsByTheShareOfItsStoreThatIsFull) {
    const Handle<SceneObject> shelf = SceneObject::Create("Shelf");
    const Handle<ShopContainerFillVisualizationMB> fill = shelf->Add<ShopContainerFillVisualizationMB>();
    std::vector<Handle<MeshRenderer>> props;
    for (int index = 1; index <= 4; ++index) {
        const Handle<SceneObject> prop = SceneObject::Create(Format("Fill{0}", index), shelf->GetTransform().Get());
        props.push_back(prop->Add<MeshRenderer>());
    }
    RunFrames();
    const auto shown = [&] {
        std::vector<bool> flags;
        for (const Handle<MeshRenderer>& prop : props) {
            flags.push_back(prop->IsEnabled());
        }
        return flags;
    };
    const std::vector<std::pair<float, std::vector<bool>>> cases{{0.375f, {true, false, false, false}},
                                                                 {0.5f, {true, true, false, false}},
                                                                 {0.2f, {false, false, false, false}},
                                                                 {1.5f, {true, true, true, true}}};
    for (const auto& [ratio, expected] : cases) {
        fill->SetFillRatio(ratio);
        EXPECT_EQ(shown(), expected) << ratio;
    }
}

/// The shop in module mode, with floor tiles to spend.
class RoomModuleModeTest : public ShopFloorTest {
protected:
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
    Manager().UpdateGridVisuals();
    EXPECT_TRUE(Shown("CantAfford"));
    EXPECT_FALSE(Named("Buy")->IsActiveInHierarchy() && Named("Buy")->Find<Button>()->IsInteractable());

    GiveFloorTiles(4);
    Manager().UpdateGridVisuals();
    EXPECT_FALSE(Shown("CantAfford"));
    Modules().BuyCurrent();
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
    Modules().SetPlaceablePos(ViewOf("SO_Counter")->LogicPlaceable->Position());
    Modules().SelectExistingModule(nook);
    EXPECT_TRUE(Modules().PlaceablesOnModule().empty());
    const Point counter = ViewOf("SO_Counter")->EditPlaceable->Position();
    Modules().SetPlaceablePos(counter + Point(3, 3));
    EXPECT_EQ(ViewOf("SO_Counter")->EditPlaceable->Position(), counter);
    EXPECT_TRUE(Shown("NeedToConnect"));
    Modules().CancelPlace();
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
    RunUntil([&] { return fern->LogicPlaceable->Position() == corner; });
    Furniture().HideControls(true);
    AwaitInput();

    // Dragged, the room takes the fern along; let go where it cannot stand, both go back.
    Modules().ShowControlsFromUI();
    Modules().SelectExistingModule(nook);
    ASSERT_EQ(Modules().PlaceablesOnModule().size(), 1u);
    Modules().SelectOffset = {};
    Modules().SetPlaceablePos(corner + Point(0, 5));
    EXPECT_EQ(fern->EditPlaceable->Position(), corner + Point(0, 5));
    Modules().CancelPlace();
    EXPECT_EQ(nook->EditPlaceable->Position(), corner);
    EXPECT_EQ(fern->EditPlaceable->Position(), corner);

    // Taken away, it refunds its tiles and puts the fern back in the furniture inventory.
    Modules().SelectExistingModule(nook);
    Modules().RemoveCurrent();
    RunUntil([&] { return Grid().moduleGrid->attachedModules.empty(); });
    RunFrames(3);
    EXPECT_FALSE(fern);
    EXPECT_FALSE(Grid().GetPlaceableOnTile(corner, PlaceableType::MainFloor));
    EXPECT_EQ(SaveData<ResourceSaveData>::Instance().inventory->GetAmount(
                  BaseData<Resource>::GetInstanceOrDefaultByString("floortile")),
              4);
    EXPECT_TRUE(complaints.empty()) << complaints.front();
}

TEST_F(RoomModuleModeTest, TheStarterRoomCannotBeTakenAway) {
    Modules().SelectExistingModule(Modules().StarterModule);
    EXPECT_FALSE(Shown("Remove"));
    Modules().RemoveCurrent();
    RunFrames(5);
    EXPECT_EQ(Grid().moduleGrid->availableTiles.size(), RoomModuleControllerMB::TileMBs()->size());
    EXPECT_TRUE(Modules().StarterModule);
}

TEST_F(ShopFloorTest, TheLevelBadgeStandsJustBeforeTheNameHoweverLongItIs) {
    const auto badgeOf = [] {
        for (const Handle<UiRect>& rect : World::FindAll<UiRect>(Inactive::Include)) {
            const Handle<Transform>& parent = rect->Parent();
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
        RunFrames(2);
        const Handle<UiRect> badge = badgeOf();
        EXPECT_TRUE(badge && badge->Owner()->IsActiveInHierarchy()) << piece;
        const Label& name = *badge->Parent()->Owner()->Find<Label>();
        const std::array<Vector3, 4> box = name.GetRect()->WorldCorners();
        const Rect local = name.GetRect()->LocalRect();
        const float textLeft = box[0].x + (name.TextBounds().x - local.x) * (box[3].x - box[0].x) / local.width;
        const float badgeRight = badge->WorldCorners()[3].x;
        Furniture().DeselectPlaceable(false);
        return std::pair{badgeRight, textLeft};
    };
    const auto [shortBadge, shortText] = edges("SO_Cauldron_U1");
    const auto [longBadge, longText] = edges("SO_TinkerTable_U1");
    EXPECT_NEAR(shortBadge, shortText, 0.5f);
    EXPECT_NEAR(longBadge, longText, 0.5f);
    EXPECT_NE(shortText, longText) << "The two names should differ in length.";
}

TEST_F(ShopFloorTest, TheFloorSelectorGrowsFromOneToTenAndPaintsOnlyTheFloor) {
    FlooringControllerMB& floors = *World::Find<FlooringControllerMB>();
    Manager().ShowControlsFromUI();
    floors.StartEditing(BaseData<ShopSkinData>::GetInstanceOrDefaultByString("floor_walnut")->Id);
    RunFrames();
    EXPECT_TRUE(floors.Changes().empty()) << "A preview is no change.";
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
    floors.SetPlaceablePos({10, 4});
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
    EXPECT_EQ(floors.EditFlooring().size(), Grid().moduleGrid->availableTiles.size());

    // Back forgets what was not saved.
    floors.BackButtonClicked();
    EXPECT_TRUE(floors.Changes().empty());
}

} // namespace
} // namespace Velmor
