/*
 * Drops one herb on another and has the loopback server answer the merge with outcomes that the
 * board cannot take. Board and SaveText turn the state into text, taken once before the cases and
 * compared after each, so that any trace of a refused answer shows. The cases share one board and
 * one herb, which works because each refusal must leave both as they were. At the end the save is
 * fetched again and a normal merge must succeed.
 */
#include <chrono>

#include "client/frame/KettlewickConfigurationScriptable.h"
#include "client/frame/save/SaveManager.h"
#include "client/merge/grid/Board.h"
#include "client/merge/grid/GridItemManager.h"
#include "client/merge/touch/Drop.h"
#include "client/server/ValidationRequestCallbackHandler.h"
#include "core/Lists.h"
#include "core/serial/Serializer.h"
#include "engine/base/JsonDefaultSettings.h"
#include "engine/data/board/items/ProducerData.h"
#include "engine/data/board/spawn/DynamicHouseData.h"
#include "engine/protocol/responses/MergeMapResponses.h"
#include "engine/save/PlayerSave.h"
#include "engine/state/board/items/Chest.h"
#include "platform/assets/Scenes.h"
#include "tests/support/client/GameTest.h"
#include "tests/support/server/LoopbackServer.h"

namespace Velmor {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* MergePath = "MergeMap/MergeGridItems";

/// The whole game against the loopback server, which can be made to answer a merge as it likes. The save is not
/// fetched again after a refused answer, so that what the refusal left is what a test sees.
class MergeAnswerTest : public GameTest {
protected:
    void SetUp() override {
        configuration.UseLocalServer(server.Address());
        configuration.m_preventGetSaveServerOnError = true;
        server.ServeThisRun();
        StartGame();
        // The handler notes each error that nothing else dealt with; the cases wait for this note
        // to know that the refusal is over.
        ValidationRequestCallbackHandler::OnUnhandledError->Add(
            this, [this](const BaseResponse&) { unhandled.push_back("unhandled"); });
    }

    static Ref<GridItem> ItemAt(int x, int y) { return Board::Items().GetOr(GridTile::GetTile(x, y)); }

    static void DropOn(const Ref<GridItem>& item, int x, int y) {
        GridItemManager& registry = *GridItemManager::Instance();
        // The drop is resolved directly at the tile's position, without a finger or a camera in
        // between.
        Drop(registry, *registry.FindGridItemMB(item)).Resolve(registry.GetGridItemPos(GridTile::GetTile(x, y)));
    }

    /// Each item on the board with its design and tiles, and each view with its item and where it rests.
    static std::string Board() {
        std::string text;
        for (const Ref<GridItem>& item : GridSaveData::Instance().DistinctGridItems()) {
            text += Format("{0} {1}", item->Id, item->ComponentDataId());
            for (const Ptr<const GridTile> tile : item->gridTiles) {
                text += Format(" {0}", tile->position);
            }
            text += "\n";
        }
        std::vector<std::string> views;
        // Inactive views count too, so one that was only hidden after a refused merge still shows
        // in the text.
        for (const Handle<GridItemMB>& view : World::FindAll<GridItemMB>(Inactive::Include)) {
            const Vector3 at = view->GetTransform()->Position();
            views.push_back(Format("view {0} {1} {2}", view->m_gridItem->Id, at.x, at.y));
        }
        // Sorted, so that the order in which the world finds its views makes no difference.
        std::ranges::sort(views);
        return text + Join(views, "\n");
    }

    static std::string SaveText() {
        // The whole save, which also catches a change that the board's text would not show.
        return ToJson(SaveManager::SaveInstance(), JsonDefaultSettings::GetDefaultAndLiveDataCompressedSettings());
    }

    LoopbackServer server{configuration.m_engineVersion};
    std::vector<std::string> unhandled;
};

/// A plain item, whatever its design.
Ref<GridItem> Made(Ptr<const GridItemData> design, GridTileList tiles, int64_t id = 900000) {
    const Ref<GridItem> item = MakeRef<GridItem>();
    item->Id = id;
    // The design is set without a check, so a plain GridItem can carry a chest's design, which
    // some cases need.
    item->componentData = design;
    item->gridTiles = std::move(tiles);
    return item;
}

std::string Answer(const GridItemList& spawned) {
    return ToJson(SpawnedItemsResponse(ResponseStatus::OK, spawned), JsonDefaultSettings::GetDefaultSettings());
}

TEST_F(MergeAnswerTest, AnOutcomeThatTheBoardCannotTakeIsRefusedWholeAndTheBoardStaysAsItWas) {
    // Three herbs: the one on the right dropped on the left one merges them into a herb_m2 there.
    const Ref<GridItem> herb = ItemAt(18, 17);
    ASSERT_EQ(ItemAt(16, 17)->componentData, herb->componentData);
    const Ptr<const GridTile> centre = GridTile::GetTile(16, 17);
    const Ptr<const GridItemData> next = GridItemData::instances["herb_m2"];
    const Ptr<const GridItemData> chestDesign =
        First(GridItemData::instances.Values(), [](const auto& design) { return Is<ChestData>(design); });
    const GridItemList onBoard = GridSaveData::Instance().DistinctGridItems();
    const Ref<GridItem> chest = First(onBoard, [](const Ref<GridItem>& item) { return Is<Chest>(item); });
    const Ptr<const GridItemData> drawing =
        First(GridItemData::instances.Values(), [](const auto& design) { return Is<DynamicHouseData>(design); });
    // All 20000 share the centre tile, yet the expected complaint is about their count, which
    // therefore has to be checked before the tiles.
    GridItemList crowd;
    for (int64_t id = 0; id < 20000; ++id) {
        crowd.push_back(Made(next, {centre}, 900000 + id));
    }

    struct Case {
        std::string name;
        std::string body;
        std::string reason;
    };
    // Each reason is a part of the complaint to look for, with spawned items numbered from 0. In
    // the cases that fail at item 1, item 0 alone would do, and it must not be placed either.
    const Case cases[] = {
        {"no item", R"({"status":2,"spawned":[null]})", "spawned item 0 is missing"},
        {"nothing at all", R"({"status":2,"spawned":[]})", "count of spawned items is 0, outside 1 to 6"},
        {"an unknown design", Answer({Made(GridItemData::GetInstanceOrEmpty(987654), {centre})}),
         "names 987654, which this game does not know"},
        {"no tiles", Answer({Made(next, {})}), "spawned item 0 stands on no tile"},
        {"a chest's design on a plain item",
         Answer({Made(next, {centre}), Made(chestDesign, {GridTile::GetTile(17, 17)}, 900001)}),
         "spawned item 1 is a GridItem, which cannot carry the design"},
        {"a design that only draws another", Answer({Made(drawing, {centre})}),
         "spawned item 0 is a GridItem, which cannot carry the design"},
        {"onto a chest", Answer({Made(next, {chest->MainGridTile()})}), Format("which Id:{0} Chest", chest->Id)},
        {"two on one tile", Answer({Made(next, {centre}), Made(next, {centre}, 900001)}),
         "spawned item 1 lands on 16,17, where another spawned item lands"},
        {"twenty thousand on one tile", Answer(crowd), "count of spawned items is 20000, outside 1 to 6"},
    };
    const std::string board = Board();
    const std::string save = SaveText();
    for (const Case& given : cases) {
        SCOPED_TRACE(given.name);
        complaints.clear();
        unhandled.clear();
        server.AnswerNext(WireAnswer::Ok(given.body), MergePath);
        // A steady clock measures real time and not the game's, so a refusal that takes long to
        // work out fails here.
        const auto start = std::chrono::steady_clock::now();
        DropOn(herb, 16, 17);
        RunUntil([&] { return !unhandled.empty(); });
        // The board's text holds the position of each view, so the dropped herb needs time to come
        // to rest where it was.
        RunSeconds(1);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));

        EXPECT_THAT(unhandled, ElementsAre("unhandled"));
        EXPECT_THAT(complaints, Contains(HasSubstr(given.reason)));
        EXPECT_THAT(TakeExceptions(), IsEmpty());
        EXPECT_EQ(Board(), board);
        EXPECT_EQ(SaveText(), save);
    }

    // The server has moved on meanwhile, so the save is fetched again; then the chain merges as it should.
    KettlewickConfigurationScriptable::Instance().m_preventGetSaveServerOnError = false;
    server.AnswerNext(WireAnswer::Ok(cases[0].body), MergePath);
    DropOn(herb, 16, 17);
    // The reload has to be seen first; otherwise the next wait could be met by the old scene
    // before it is left.
    RunUntil([] { return Scenes::ActiveName() == "ReloadScene"; });
    RunUntil([] { return Scenes::ActiveName() == "MergeMapScene" && GridItemManager::CanAddGridItems(); }, 60);
    EXPECT_EQ(Board(), board);
    // The herb is looked up again, because the reload built new items and the old reference is no
    // longer the one on the board. No answer is queued this time, so the server gives its own.
    DropOn(ItemAt(18, 17), 16, 17);
    RunUntil([&] { return ItemAt(16, 17)->componentData == next; });
    RunSeconds(1);
    EXPECT_THAT(TakeExceptions(), IsEmpty());
    // As many views as items: the merged herbs have left no view behind, not even an inactive one.
    EXPECT_EQ(World::FindAll<GridItemMB>(Inactive::Include).size(), ItemsOn(Board::Items()).size());
}

} // namespace
} // namespace Velmor
