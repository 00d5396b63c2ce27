/*
 * Looks at the island as the player meets it: how far the view can pan, what the board does with
 * items whose design it does not know, and whether butterflies cope with a replaced alliance. The
 * tests on unknown designs alter the live save, quit and start again, then compare views and save
 * with what was noted before. A further restart shows that the altered items were also written
 * back unchanged.
 */
#include "client/frame/save/JsonFileUtility.h"
#include "client/frame/save/SaveManager.h"
#include "client/merge/areas/AreaHolders.h"
#include "client/merge/butterflies/ButterflyMB.h"
#include "client/merge/grid/Board.h"
#include "client/merge/grid/GridItemManager.h"
#include "client/merge/grid/GridTileManager.h"
#include "core/Lists.h"
#include "core/serial/Serializer.h"
#include "engine/base/JsonDefaultSettings.h"
#include "engine/base/TimeWrapper.h"
#include "engine/data/board/grid/GridTile.h"
#include "engine/save/AllianceSaveData.h"
#include "engine/save/GridSaveData.h"
#include "engine/save/PlayerSave.h"
#include "engine/state/board/ButterfliesState.h"
#include "engine/state/city/Alliance.h"
#include "platform/world/Camera.h"
#include "platform/world/TouchCameraController.h"
#include "tests/support/client/GameTest.h"

namespace Velmor {
namespace {

class IslandViewTest : public GameTest {
protected:
    void SetUp() override { StartGame(); }
};

/// However far the player pans, a good part of the island stays on the screen: the view is never open sea.
TEST_F(IslandViewTest, EveryCornerOfThePanningBoundsLooksAtLand) {
    const Handle<TouchCameraController> controller = World::Find<TouchCameraController>();
    ASSERT_TRUE(controller && controller->Bounds());
    const Rect bounds = *controller->Bounds();
    const float halfHeight = Camera::Main()->OrthographicSize();
    // The orthographic size is half the height of the view, and the width follows from the
    // screen's shape: a half height of 10 on 1080 by 1920 gives a half width of 5.625.
    const Vector2 half(halfHeight * World::ScreenSize().x / World::ScreenSize().y, halfHeight);

    for (const Vector2& corner :
         {bounds.Min(), bounds.Max(), Vector2(bounds.x, bounds.YMax()), Vector2(bounds.XMax(), bounds.y)}) {
        // The view less the bands of counters at its top and buttons at its bottom.
        const Vector2 open = half * Vector2(1, 0.75f);
        // The corner is taken as the centre of the view. At a half height of 10, tiles count up to
        // 7.5 above and below it.
        const Rect middle = Rect::FromCorners(corner - open, corner + open);
        int tiles = 0;
        for (const Ptr<const GridTile>& tile : GridTile::instances.Values()) {
            tiles += middle.Contains(Vector2(GridTileManager::PointToVec3(tile->position))) ? 1 : 0;
        }
        EXPECT_GE(tiles, 3) << "at " << corner.x << "," << corner.y;
    }
}

/// As a flipped bit, a newer save on an older build or a server's answer can make it.
TEST_F(IslandViewTest, AnItemOfADesignThatTheGameDoesNotKnowIsLeftOutAndKept) {
    constexpr int UnknownDesign = 987654;
    const auto views = [] { return GridItemManager::Instance()->GridItemMBs().size(); };
    const size_t items = views();
    const size_t clouds = World::FindAll<CloudAreaHolder>().size();
    ASSERT_GT(clouds, 0);
    // A butterfly in the air, which the scene shows after the board's items.
    GridSaveData::Instance().butterflies->butterflies.push_back(
        MakeRef<Butterfly>(1, 0, std::vector<GridItemReward>(), TimeWrapper::UtcNow() + TimeSpan::FromHours(1)));
    const auto butterflies = [] {
        return CountIf(World::FindAll<ButterflyMB>(),
                       [](const Handle<ButterflyMB>& view) { return view->IsInTheAir(); });
    };

    const std::vector<Ref<GridItem>> onBoard = GridSaveData::Instance().DistinctGridItems();
    // An item from the middle of the list has others after it, which must still load when it is
    // left out.
    const Ref<GridItem> item = onBoard.at(onBoard.size() / 2);
    const int itemId = item->Id;
    // The design handed back still carries the unknown id, so the item is saved with 987654 in
    // place of its real design.
    item->componentData = GridItemData::GetInstanceOrEmpty(UnknownDesign);
    QuitGame();
    // Cleared between quitting and starting, so that the complaint found below comes from the new
    // start.
    complaints.clear();
    StartGame();

    RunSeconds(5);
    EXPECT_EQ(views(), items - 1);
    EXPECT_EQ(World::FindAll<CloudAreaHolder>().size(), clouds);
    // The expected number is counted from the save instead of being fixed at one, since
    // butterflies may come or go while the game runs. Only those that should be in the air count.
    const int flying = CountIf(GridSaveData::Instance().butterflies->butterflies, [](const Ref<Butterfly>& one) {
        return !one->Expired() && !one->OutsideOfScreen && one->ButterflyId > 0;
    });
    EXPECT_GT(flying, 0);
    EXPECT_EQ(butterflies(), flying);
    EXPECT_THAT(complaints, testing::Contains(testing::AllOf(testing::HasSubstr(Format("Id:{0} ", itemId)),
                                                             testing::HasSubstr(std::to_string(UnknownDesign)))));
    // Searches the save and not the views, where the item is missing on purpose.
    const auto kept = [&] {
        return Any(GridSaveData::Instance().DistinctGridItems(), [&](const Ref<GridItem>& one) {
            return one->Id == itemId && one->ComponentDataId() == UnknownDesign;
        });
    };
    EXPECT_TRUE(kept());
    // The first check sees what loading left in memory; after the restart the second sees what was
    // written and read back.
    RestartGame();
    EXPECT_TRUE(kept()) << "It was not written as it was";
}

/// Each kind has fields of its own, which it keeps for a later build that knows the design.
TEST_F(IslandViewTest, AnItemOfEveryKindWhoseDesignIsUnknownIsKeptAndShownNowhere) {
    int unknownDesign = 987000;
    OrderedMap<std::string, Ref<GridItem>> altered;
    for (const Ref<GridItem>& item : GridSaveData::Instance().DistinctGridItems()) {
        // try_emplace succeeds only for the first item of each class, so one item of each kind is
        // altered. Their designs become 987001, 987002 and so on, each a different unknown id.
        if (altered.try_emplace(item->ClassName(), item).second) {
            item->componentData = GridItemData::GetInstanceOrEmpty(++unknownDesign);
        }
    }
    ASSERT_GE(altered.size(), 8) << "The new board has fewer kinds of item than it had";
    const SerializerSettings settings = JsonDefaultSettings::GetDefaultSettings();
    const GridItemList items = altered.Values();
    const std::vector<int64_t> ids = Select(items, [](const Ref<GridItem>& item) { return item->Id; });
    const auto keptAsTheyWere = [&] {
        // The filter walks the items in the same order as the loop that filled the map, which lets
        // the two texts be compared whole.
        return ToJson(Where(GridSaveData::Instance().DistinctGridItems(),
                            [&](const Ref<GridItem>& item) { return Contains(ids, item->Id); }),
                      settings);
    };
    // Taken after the designs were replaced and before quitting, so this is the text that both
    // later loads must give back.
    const std::string written = ToJson(items, settings);
    QuitGame();
    StartGame();
    RunSeconds(5);

    EXPECT_THAT(TakeExceptions(), testing::IsEmpty());
    for (const Handle<GridItemMB>& view : GridItemManager::Instance()->GridItemMBs()) {
        EXPECT_FALSE(Contains(ids, view->m_gridItem->Id)) << view->m_gridItem->ToString();
    }
    EXPECT_EQ(keptAsTheyWere(), written);
    RestartGame();
    EXPECT_EQ(keptAsTheyWere(), written) << "It was not written as it was";
}

// The buildings of an alliance lean on its town hall, which goes with the alliance that an answer replaces.
TEST_F(IslandViewTest, TheButterfliesFollowAnAllianceThatAnAnswerBringsWhileTheBoardIsUp) {
    AllianceSaveData& alliances = AllianceSaveData::Instance();
    // A copy takes the place of the present alliance, as with an answer: the content is the same,
    // but it is another object.
    alliances.SetAlliance(FieldCopy(alliances.alliance, JsonDefaultSettings::GetDefaultSettings()));
    // A spawn time one minute past makes the next butterfly due at once, within the three seconds
    // that follow.
    GridSaveData::Instance().butterflies->nextSpawn = TimeWrapper::UtcNow().AddMinutes(-1);
    RunSeconds(3);
    EXPECT_THAT(TakeExceptions(), testing::IsEmpty());
}

} // namespace
} // namespace Velmor
