/*
 * Checks the plan of a shop: rooms joined on a grid, the walls around them, and the things and
 * skins placed on both. ShopGrid ties these layers together, so placing or removing a room also
 * opens or restores walls and hands back the things that lose their ground. The fixture sets the
 * start room first, because other rooms attach to it or to each other, and things need a room
 * before they can be placed. Later tests move rooms with their contents and read plans from JSON,
 * intact and damaged.
 */
#include "core/serial/Serializer.h"
#include "engine/data/shop/ShopGridData.h"
#include "engine/state/shop/ShopGrid.h"
#include "engine/state/shop/SkinPolicies.h"
#include "tests/support/engine/RulesTest.h"
#include "tests/support/engine/ShopDesign.h"
#include "tests/support/engine/TestDesign.h"

namespace Velmor {
namespace {

using namespace TestShop;
using enum ShopOrientation;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

/// An empty hall, from (0, 0) to (3, 3).
class ShopGridTest : public RulesTest {
protected:
    ShopGridTest() {
        AddResourceDesign();
        AddShopDesign();
        // The start room is given the wall grid as well, so its walls exist before a neighbour
        // opens some of them.
        floor().SetStartModule(Room({0, 0}, Up, Hall), walls());
    }

    // The grids are fetched through plan on each call, so they follow when a test replaces plan
    // with one it has read.
    ModuleGrid& floor() const { return *plan->moduleGrid; }
    WallGrid& walls() const { return *plan->wallGrid; }

    // This creates a room without placing it, so that a test can ask whether it would fit. A nook
    // covers two by two tiles.
    static Ref<PlacedModule> Room(Point position, ShopOrientation orientation = Up, int id = Nook) {
        return PlacedShopObject::CreatePlaceable<PlacedModule>(id, position, orientation);
    }
    static Ref<PlacedShopObject> Thing(int id, Point position, ShopOrientation orientation = Up) {
        // The placeable type comes from the design, which keeps the created class and the layer in
        // step.
        return PlacedShopObject::CreatePlaceable(id, position, orientation,
                                                 ShopObjectData::GetInstance(id)->GetPlaceableType());
    }

    Ref<PlacedModule> Attach(Point position) const {
        const Ref<PlacedModule> room = Room(position);
        plan->PlaceModule(room);
        return room;
    }
    Ref<PlacedShopObject> Put(int id, Point position, ShopOrientation orientation = Up) const {
        const Ref<PlacedShopObject> thing = Thing(id, position, orientation);
        plan->Place(thing, thing->GetPlaceableType());
        return thing;
    }
    // The ignored object is treated as if it were not on the plan, as needed when something moves
    // onto tiles it partly covers itself.
    bool Fits(int id, Point position, ShopOrientation orientation = Up, Ref<PlacedShopObject> ignored = nullptr) const {
        const Ref<PlacedShopObject> thing = Thing(id, position, orientation);
        return plan->CanPlace(thing, thing->GetPlaceableType(), ignored);
    }
    PlacedShopObjects Move(const Ref<PlacedModule>& room, Point to, ShopOrientation orientation) const {
        // The room is taken out before it is turned, while its contents can still be found at the
        // old place. What was carried is then set down relative to the new position and
        // orientation, and the result holds the things that found no place.
        const RemovedModule carried = plan->RemoveModule(room);
        room->SetPosition(to);
        room->SetOrientation(orientation);
        return plan->PlaceModule(room, carried);
    }
    Ref<ShopGrid> ReadWith(std::string_view from, std::string_view to) const {
        // Damage is done to the written text of the plan, and every occurrence of the piece is
        // replaced.
        return FromJson<Ref<ShopGrid>>(ReplaceAll(ToJson(plan), from, to));
    }

    Ref<ShopGrid> plan = MakeRef<ShopGrid>();
};

TEST_F(ShopGridTest, AFootprintTurnsAroundItsAnchor) {
    AddDesign<RoomModule>(9, "corner").LocalOccupiedGridTiles = {{0, 0}, {1, 0}, {0, 1}};
    // Right turns a local (x, y) into (y, -x), Down into (-x, -y) and Left into (-y, x), each
    // added to the anchor. For Right, (1, 0) becomes (0, -1) and lands on (4, 3). The tiles keep
    // the order of the design.
    const std::pair<ShopOrientation, std::vector<Point>> cases[] = {
        {Up, {{4, 4}, {5, 4}, {4, 5}}},
        {Right, {{4, 4}, {4, 3}, {5, 4}}},
        {Down, {{4, 4}, {3, 4}, {4, 3}}},
        {Left, {{4, 4}, {4, 5}, {3, 4}}},
    };
    for (const auto& [orientation, tiles] : cases) {
        const Ref<PlacedModule> room = Room({4, 4}, orientation, 9);
        EXPECT_EQ(room->GlobalOccupiedGridTileList(), tiles);
        // Going to the plan and back must give the same point, even for one outside the footprint.
        EXPECT_EQ(room->GetLocalPoint(room->GetTranslatedPoint({2, -5})), Point(2, -5));
    }
    // The banner is two walls wide. Turned Right it runs towards smaller y, from (2, 3) to (2, 2).
    EXPECT_THAT(Cast<PlacedWallShopObject>(Thing(Banner, {2, 3}, Right))->GlobalWallPlacements(),
                ElementsAre(RoomWall({2, 3}, Right), RoomWall({2, 2}, Right)));
    // Of the 16 tiles of the hall, the 4 in the middle do not touch its edge.
    EXPECT_EQ(floor().startModule->GetPerimeterTiles().size(), 12u);
}

TEST_F(ShopGridTest, AnUnknownDesignCoversNothingAndAWrongTypeIsRefused) {
    // An unknown design does not fail on creation; the room has no tiles until one is found.
    EXPECT_THAT(Room({0, 0}, Up, 77)->GlobalOccupiedGridTiles(), IsEmpty());
    EXPECT_THAT(PlacedShopObject::CreatePlaceable<PlacedCarpetShopObject>(Table, {}, Up)->GlobalOccupiedGridTiles(),
                IsEmpty());
    EXPECT_THROW(PlacedShopObject::CreatePlaceable<PlacedWallShopObject>(Table, {}, Up), InvalidCastException);
    EXPECT_THROW_WITH(PlacedShopObject::CreatePlaceable(1, {}, Up, PlaceableType::None), ArgumentException,
                      "PlaceableType None is not supported");
    // Rooms go through PlaceModule, which takes care of walls and contents, so Place refuses them.
    EXPECT_THROW_WITH(plan->Place(Room({4, 0}), PlaceableType::Module), ArgumentException,
                      "placeableType type Module, not supported!");
    EXPECT_THROW(plan->Place(Thing(Rug, {0, 0}), PlaceableType::MainFloor), InvalidCastException);
    // Coordinates at the ends of the int range must give a plain no.
    EXPECT_FALSE(Fits(Table, {INT_MAX, INT_MIN}));
    EXPECT_FALSE(plan->CanRemove(Point(1, 1), PlaceableType::Carpet));
    EXPECT_THROW(plan->Remove(Point(1, 1), PlaceableType::Carpet), ArgumentException);
}

TEST_F(ShopGridTest, AWallIsStoredAsThreeNumbers) {
    const OrderedMap<RoomWall, RoomWall> map{{{{0, -2}, Down}, {{3, 4}, Left}}};
    // The third number is the orientation: 2 is Down and 3 is Left. Stored plans depend on these
    // numbers, so the order of the enum must stay.
    EXPECT_EQ(ToJson(map), R"({"0,-2,2":"3,4,3"})");
    EXPECT_EQ(DeepCopy(map), map);
    EXPECT_THROW(RoomWallConverter::FromKey("1,2"), FormatException);
    EXPECT_EQ(RoomWall({3, 4}, Left).ToString(), "x=3, y=4, Left");
}

TEST_F(ShopGridTest, ARoomMustShareTwoEdgesWithEveryNeighbour) {
    const Ref<PlacedModule> first = Attach({4, 0});
    // The hall covers 0 to 3 both ways and the first nook (4, 0) to (5, 1). At (4, 2) a nook
    // shares two edges with each of them. At (4, 3) and (3, 4) it shares one with the hall, at (6,
    // 1) one with the nook, and at (4, 4) it meets the hall at a corner. (-2, 0) would share two
    // but lies outside the plan.
    const std::pair<Point, bool> cases[] = {
        {{4, 2}, true},  {{6, 0}, true},  {{4, 3}, false}, {{3, 4}, false},  {{4, 4}, false},
        {{3, 2}, false}, {{7, 7}, false}, {{6, 1}, false}, {{-2, 0}, false},
    };
    for (const auto& [position, allowed] : cases) {
        EXPECT_EQ(plan->CanPlace(Room(position), PlaceableType::Module), allowed) << position.ToString();
    }
    // Moving by one tile works because the room's own tiles are ignored. Moving to (6, 0) fails
    // because the room itself would have been the neighbour there.
    EXPECT_TRUE(plan->CanPlace(Room({4, 1}), PlaceableType::Module, first));
    EXPECT_FALSE(plan->CanPlace(Room({6, 0}), PlaceableType::Module, first));
    EXPECT_THROW_WITH(Attach({7, 7}), ArgumentException, "Can't place module.");

    Attach({6, 0});
    Attach({6, 2});
    Attach({6, 4});
    Attach({1, 4});
    // The hall is met at a corner and the nook at (1, 4) lies one column away, so neither counts
    // as a neighbour. The nook at (6, 4) shares two edges.
    EXPECT_TRUE(plan->CanPlace(Room({4, 4}), PlaceableType::Module));
    EXPECT_FALSE(plan->CanPlace(Room({3, 4}), PlaceableType::Module)) << "two edges with a nook, one with the hall";
    // The false drops the need for a neighbour and leaves the size limit. A nook at 8 ends in
    // column 9; at 9 it would reach column 10, which is too far.
    EXPECT_TRUE(floor().CanAttachModule(*Room({8, 8}), false));
    EXPECT_FALSE(floor().CanAttachModule(*Room({9, 8}), false));
}

TEST_F(ShopGridTest, NoRoomMayBeCutOffFromTheStart) {
    const Ref<PlacedModule> link = Attach({4, 0});
    const Ref<PlacedModule> end = Attach({6, 0});
    EXPECT_FALSE(floor().CanRemoveModule(floor().startModule));
    EXPECT_TRUE(floor().CanRemoveModule(end));
    // The end room reaches the hall through the link alone, so the link has to stay.
    EXPECT_THROW_WITH(plan->RemoveModule(link), ArgumentException, "Cannot remove module.");

    // These two close a ring of the hall and four nooks, so any one nook can go and the others
    // still reach the hall the other way round.
    Attach({6, 2});
    Attach({4, 2});
    for (const Ref<PlacedModule>& room : floor().attachedModules) {
        EXPECT_TRUE(floor().CanRemoveModule(room));
    }
    plan->RemoveModule(link);
    EXPECT_FALSE(plan->IsExistingPlaceable(link));
    // With the link gone, the end room is left with the nook at (6, 2) as its one connection.
    EXPECT_EQ(floor().moduleDataDict.At(end).ConnectedModules.size(), 1u);
}

TEST_F(ShopGridTest, ThingsOverlapOnlyAcrossLayersAndStayOnTheirGround) {
    const Ref<PlacedShopObject> table = Put(Table, {1, 1});
    Put(Painting, {1, 3});
    Put(Bush, {2, -3});
    // The table is two tiles wide: at (3, 0) it would stick out of the hall, but turned Left it
    // covers (3, 0) and (3, 1). The banner at (0, 3) would run into the painting at (1, 3), and at
    // (3, 3) past the corner. The painting needs a wall on the side it faces, which (1, 2) lacks.
    // A rug may lie under the table since it has its own layer.
    const std::tuple<int, Point, ShopOrientation, bool> cases[] = {
        {Rug, {1, 1}, Up, true},     {Table, {2, 1}, Up, false},    {Table, {3, 0}, Up, false},
        {Table, {3, 0}, Left, true}, {Banner, {0, 3}, Up, false},   {Banner, {2, 3}, Up, true},
        {Banner, {3, 3}, Up, false}, {Painting, {1, 2}, Up, false}, {Painting, {0, 2}, Left, true},
        {Bush, {2, -3}, Up, false},  {Bush, {7, -1}, Up, true},     {Bush, {8, -1}, Up, false},
        {Bush, {1, -1}, Up, false},  {Bush, {2, 0}, Up, false},
    };
    for (const auto& [id, position, orientation, fits] : cases) {
        EXPECT_EQ(Fits(id, position, orientation), fits) << id << " at " << position.ToString();
    }
    // Shifted by one, the table overlaps its old tile (2, 1), which is free once the table itself
    // is ignored.
    EXPECT_TRUE(Fits(Table, {2, 1}, Up, table));
    EXPECT_THROW_WITH(Put(Table, {2, 1}), ArgumentException, "MainFloorShopObject is either not inside room");

    // The width is changed after the cases above, because a bush at column 7 depends on the wider
    // plan.
    Edit(ShopGridData::instance).m_maxColumns = 5;
    EXPECT_EQ(OutdoorGrid::OutdoorGridOffset(), Point(0, -3));
}

TEST_F(ShopGridTest, TheWallLineLeadsRoundInnerAndOuterCorners) {
    Attach({4, 0});
    using WallpaperPolicy::GetNextWall;
    EXPECT_EQ(GetNextWall({{1, 3}, Up}, walls(), 1), RoomWall({0, 3}, Up));
    // The hall ends at x 0, so the line turns onto the left side of the same tile. In the next
    // case the nook's wall meets the hall and the line goes on at another tile, (3, 2).
    EXPECT_EQ(GetNextWall({{0, 3}, Up}, walls(), 1), RoomWall({0, 3}, Left));
    EXPECT_EQ(GetNextWall({{4, 1}, Up}, walls(), 1), RoomWall({3, 2}, Right));
    // The hall has 16 walls and the nook 8; the two shared edges take one from each side, which
    // leaves 20.
    EXPECT_EQ(walls().availableWalls.size(), 20u);
    for (const RoomWall wall : walls().availableWalls) {
        // A step back must undo a step forward at every wall, corners included.
        EXPECT_EQ(GetNextWall(GetNextWall(wall, walls(), 1), walls(), -1), wall);
    }
    EXPECT_THROW_WITH(GetNextWall({{3, 4}, Up}, walls(), 1), ArgumentException,
                      "Specified wall is not in wallGrid!3,4 Up");
}

TEST_F(ShopGridTest, ANewRoomContinuesTheWallpaperAndTheCommonestFloor) {
    // One coloured wall, (3, 0), will give way to the room and the other, (3, 2), stays beside it.
    // The room continues that paper on its six walls, which makes 7 with the one that stays.
    plan->Color({{{3, 2}, Right}, {{3, 0}, Right}}, Damask, PlaceableType::Wall);
    plan->Color({{{3, 1}, Up}}, Marble, PlaceableType::Module);
    const Ref<PlacedModule> room = Attach({4, 0});

    for (const RoomWall wall : walls().moduleWallDict.At({4, 0}).moduleWalls) {
        EXPECT_EQ(walls().wallpapers.At(wall), Damask);
    }
    EXPECT_EQ(walls().wallpapers.size(), 7u) << "the wall that made way has lost its paper";
    // The room borders on (3, 0) and (3, 1), and just the second is marble, so both skins count
    // once.
    EXPECT_EQ(floor().floorSkins.At({5, 1}), Marble) << "a tie goes to the skin met later";

    // Here the neighbouring hall walls are bare, so the standard plaster is used.
    Attach({0, 4});
    EXPECT_EQ(walls().wallpapers.At({{0, 5}, Up}), Plaster);
    EXPECT_EQ(walls().wallpapers.At({{0, 3}, Left}), Plaster) << "the bare wall that lent its colour";
    EXPECT_EQ(floor().floorSkins.At({0, 5}), Planks);

    plan->RemoveModule(room);
    // This wall was never coloured itself. When the opening closes, the new wall takes the paper
    // around it.
    EXPECT_EQ(walls().wallpapers.At({{3, 1}, Right}), Damask);
    EXPECT_THROW_WITH(walls().SetWallpaper({{5, 0}, Down}, Damask), ArgumentException, "wall that does not exist");
    EXPECT_THROW_WITH(floor().SetFloorTileSkin({5, 0}, Marble), ArgumentException, "floor that does not exist");
}

TEST_F(ShopGridTest, AMovedRoomTurnsItsSkinsAndContentsWithIt) {
    const Ref<PlacedModule> room = Attach({4, 0});
    floor().SetFloorTileSkin({5, 1}, Marble);
    walls().SetWallpaper({{5, 1}, Up}, Damask);
    const Ref<PlacedShopObject> table = Put(Table, {4, 1});
    const Ref<PlacedShopObject> painting = Put(Painting, {5, 1});

    // Right turns the local (x, y) into (y, -x). The table stood at the local (0, 1), which
    // becomes (1, 0), and from the new anchor (1, 5) that is (2, 5). Tile (5, 1) was the local (1,
    // 1), becomes (1, -1) and ends at (2, 4), with its marble, paper and painting. A wall that
    // faced Up now faces Right.
    EXPECT_THAT(Move(room, {1, 5}, Right), IsEmpty());
    EXPECT_EQ(table->Position(), Point(2, 5));
    EXPECT_EQ(table->Orientation(), Right);
    EXPECT_EQ(plan->GetPlaceableOnTile({2, 4}, PlaceableType::MainFloor), table);
    EXPECT_EQ(plan->GetPlaceableOnTile({2, 4}, PlaceableType::Wall), painting);
    EXPECT_EQ(floor().floorSkins.At({2, 4}), Marble);
    EXPECT_EQ(walls().wallpapers.At({{2, 4}, Right}), Damask);
    EXPECT_FALSE(floor().floorSkins.contains({5, 1}));
    EXPECT_EQ(walls().ValidateGrid(), GridValidationState::OK);
}

TEST_F(ShopGridTest, WhatLosesItsPlaceInAMoveIsHandedBackAndTheRestArrives) {
    const Ref<PlacedModule> room = Attach({4, 0});
    const auto straddling = Put(Table, {3, 0});
    const auto rug = Put(Rug, {4, 1});
    const auto carriedPainting = Put(Painting, {4, 0}, Down);
    const auto hallPainting = Put(Painting, {0, 3});

    // The table stood half in the hall, so it could not go along. The painting in the room faces
    // Down, where the room now opens to the hall, and the hall painting hung on the other side of
    // that opening.
    EXPECT_THAT(Move(room, {0, 4}, Up), UnorderedElementsAre(straddling, carriedPainting, hallPainting));
    EXPECT_EQ(plan->GetPlaceableOnTile({1, 5}, PlaceableType::Carpet), rug);
    EXPECT_THAT(walls().placedWallShopObjects, IsEmpty());
}

TEST_F(ShopGridTest, WhatSpansTwoRoomsIsReportedRemovedOnce) {
    const Ref<PlacedModule> near = Attach({4, 0});
    const Ref<PlacedModule> far = Attach({6, 0});
    const auto rug = Put(Rug, {5, 0});
    const auto banner = Put(Banner, {5, 1});
    // The rug and the banner each cover columns 5 and 6, half in either room. Once reported with
    // the far room they are off the plan, so the near room must not report them again.
    EXPECT_THAT(plan->RemoveModule(far).shopObjects, ElementsAre(rug, banner));
    EXPECT_THAT(plan->RemoveModule(near).shopObjects, IsEmpty());

    Attach({4, 2});
    const auto spanning = Put(Banner, {3, 3});
    // The new room opens the hall wall at (3, 3), which held half of the banner. Its other half
    // hung in the nook at (4, 2), and removing that nook must not report the banner a second time.
    EXPECT_THAT(plan->PlaceModule(Room({2, 4})), ElementsAre(spanning));
    EXPECT_THAT(plan->RemoveModule(floor().GetRoomModuleOnTile({4, 2})).shopObjects, IsEmpty());
}

TEST_F(ShopGridTest, AReadPlanIsWholeAndARebuildKeepsNewWallpaper) {
    Attach({4, 0});
    Put(Table, {3, 0});
    Put(Painting, {0, 3});
    Put(Bush, {2, -1});
    walls().SetWallpapers({{{0, 3}, Up}}, Damask);
    const std::string json = ToJson(plan);
    // An entry is the tile, a semicolon and the paper of its four sides in the order Up, Right,
    // Down, Left. Here 24 is Damask on the Up side, and 0 stands for a side with none.
    EXPECT_THAT(json, testing::HasSubstr(R"("0,3;24,0,0,0")"));
    EXPECT_THAT(json, testing::HasSubstr(R"({"Id":0,"BasePlaceableId":8,"Position":"3,0","Orientation":0})"));

    plan = FromJson<Ref<ShopGrid>>(json);
    EXPECT_EQ(ToJson(plan), json);
    EXPECT_EQ(walls().wallpapers.At({{0, 3}, Left}), 0);
    // The table covers a tile in the hall and one in the nook, so it must be listed under both
    // rooms again after reading.
    EXPECT_EQ(plan->mainFloorShopObjectGrid->moduleShopObjectDict.size(), 2u);

    walls().SetWallpaper({{0, 3}, Up}, Plaster);
    // The true asks for a rebuild, which must keep the plaster set just before. The error comes
    // from the floor of the hall, which was never given skins.
    EXPECT_EQ(plan->ValidateState(true).moduleGridState, GridValidationState::ERROR) << "the hall has no skins yet";
    EXPECT_EQ(walls().wallpapers.At({{0, 3}, Up}), Plaster);
    floor().SetFloorTilesSkin(floor().startModule->GlobalOccupiedGridTileList(), Planks);
    EXPECT_EQ(plan->ValidateState().validationState, GridValidationState::OK);
}

TEST_F(ShopGridTest, ADamagedPlanFailsToReadOrToValidate) {
    Put(Table, {1, 1});
    Put(Painting, {2, 3});
    walls().SetWallpaper({{0, 3}, Up}, Damask);
    // The lines are an entry without sides, a tile with one number, letters for a number in the
    // tile and in a side, and one that closes the string early to list the same tile twice.
    for (const char* line : {"0,3", "0;1", "x,3;1,0,0,0", "0,3;x,0,0,0", R"(0,3;1","0,3;2)"}) {
        EXPECT_THROW(ReadWith("0,3;24,0,0,0", line), Exception) << line;
    }
    // Tile (0, 3) has walls on the Up and Left sides, so the first and fourth values count. The x
    // at the other sides is not parsed, nor is the fifth value.
    EXPECT_EQ(ReadWith("24,0,0,0", "24,x,x,0,x")->wallGrid->wallpapers.size(), 2u)
        << "sides without a wall are skipped";
    EXPECT_THROW_WITH(ReadWith(R"("2,3")", R"("8,8")"), Exception, "Wall decoration position not on module.");
    // At (3, 1) the table would stick out of the hall. Unlike the painting off its room, this does
    // not stop the read and shows in the validation.
    EXPECT_EQ(ReadWith(R"("1,1")", R"("3,1")")->ValidateState().mainFloorShopObjectGridState,
              GridValidationState::ERROR);
}

} // namespace
} // namespace Velmor
