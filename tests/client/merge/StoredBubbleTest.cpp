/*
 * Checks that stored bubbles whose item cannot be resolved survive loading without being shown and
 * without disturbing the rest of the board. Three bubbles, one sound and two bad, are put into a
 * save, the game is quit and started again, and the views, the complaints and the saved bubbles
 * are examined. One test goes through the save on disk, the other through the save that a local
 * server holds. The bad bubbles are compared as JSON text taken before and after, so any change to
 * what is stored shows up.
 */
#include "client/merge/bubbles/GridItemBubbleMB.h"
#include "client/merge/grid/Board.h"
#include "core/Lists.h"
#include "core/serial/Serializer.h"
#include "engine/base/JsonDefaultSettings.h"
#include "engine/data/board/items/GridItemData.h"
#include "engine/save/GridSaveData.h"
#include "engine/save/PlayerSave.h"
#include "engine/state/board/GridItemBubble.h"
#include "engine/state/board/items/GridItem.h"
#include "tests/support/client/GameTest.h"
#include "tests/support/server/LoopbackServer.h"

namespace Velmor {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// The complaints that ExpectSetAside matches spell out 72 and 73, so those ids have to change
// there as well.
constexpr int Sound = 71;
constexpr int OfAnUnknownItem = 72;
constexpr int OfNoItem = 73;

/// A bubble that holds what it can, one that also holds an item of a design that this build lacks, and one that
/// holds an item that is not there at all.
void AddBubbles(std::vector<Ref<GridItemBubble>>& bubbles, Ptr<const GridItemData> herb) {
    const auto add = [&](int id, GridItemDataList items) {
        const Ref<GridItemBubble> bubble = MakeRef<GridItemBubble>();
        bubble->BubbleId = id;
        bubble->itemsInBubble = std::move(items);
        bubbles.push_back(bubble);
    };
    add(Sound, {herb, herb});
    // The id must belong to no design, and the same number is expected in the complaint about this
    // bubble.
    add(OfAnUnknownItem, {herb, GridItemData::GetInstanceOrEmpty(987654)});
    add(OfNoItem, {nullptr});
}

// Takes the design from an item on the board, so a game must be running and the tile must be
// occupied.
Ptr<const GridItemData> Herb() {
    return Board::Items().At(GridTile::GetTile(18, 17))->componentData;
}

// Looks the bubble up by its id and returns it as JSON, or "none" when the board has no such
// bubble. Without a second argument it reads the save of the running game.
std::string Written(int bubbleId, const GridSaveData& board = GridSaveData::Instance()) {
    const Ref<GridItemBubble> bubble =
        FirstOrDefault(board.bubbles, [&](const auto& one) { return one->BubbleId == bubbleId; });
    return bubble ? ToJson(bubble, JsonDefaultSettings::GetDefaultSettings()) : "none";
}

std::vector<int> Shown() {
    // Views that are switched off count too, so a bad bubble that was created and merely hidden
    // would be noticed.
    return Select(World::FindAll<GridItemBubbleMB>(Inactive::Include),
                  [](const Handle<GridItemBubbleMB>& view) { return view->m_itemBubble->BubbleId; });
}

class StoredBubbleTest : public GameTest {
protected:
    /// Both bad bubbles stay off the board, are told of once each, and nothing throws.
    void ExpectSetAside() {
        RunSeconds(3);
        EXPECT_THAT(TakeExceptions(), IsEmpty());
        EXPECT_EQ(Shown(), std::vector{Sound});
        // Other complaints are ignored, but each bad bubble must have exactly one line here, in
        // either order.
        EXPECT_THAT(Where(complaints, [](const std::string& line) { return line.find("set aside") != line.npos; }),
                    UnorderedElementsAre(HasSubstr("bubble 72 is set aside: The bubble's item names 987654"),
                                         HasSubstr("bubble 73 is set aside: The bubble's item is missing")));
    }
};

TEST_F(StoredBubbleTest, ABubbleOfAnUnknownOrMissingItemOnDiskIsKeptAndShownNowhereAndTheRestPlays) {
    StartGame();
    AddBubbles(GridSaveData::Instance().bubbles, Herb());
    const std::string unknown = Written(OfAnUnknownItem);
    const std::string missing = Written(OfNoItem);
    QuitGame();
    // Only what the next start complains of may be counted.
    complaints.clear();
    StartGame();

    ExpectSetAside();
    // The sound bubble lets its items out.
    const size_t items = ItemsOn(Board::Items()).size();
    // The sound bubble has the only view, as ExpectSetAside has just checked, so the first one
    // found is the right one.
    World::FindAll<GridItemBubbleMB>().at(0)->Click();
    RunSeconds(3);
    // The bubble held two herbs: both are on the board now, and the bubble has left the save.
    EXPECT_EQ(ItemsOn(Board::Items()).size(), items + 2);
    EXPECT_EQ(Written(Sound), "none");
    EXPECT_THAT(TakeExceptions(), IsEmpty());

    // The game has played and saved since it loaded the bad bubbles, so a second restart shows
    // that they were also written back unchanged.
    RestartGame();
    EXPECT_EQ(Written(OfAnUnknownItem), unknown) << "It was not written as it was";
    EXPECT_EQ(Written(OfNoItem), missing) << "It was not written as it was";
    EXPECT_THAT(TakeExceptions(), IsEmpty());
}

TEST_F(StoredBubbleTest, ABubbleOfAnUnknownOrMissingItemInTheServersSaveIsKeptAndShownNowhere) {
    LoopbackServer server{configuration.m_engineVersion};
    configuration.UseLocalServer(server.Address());
    server.ServeThisRun();
    StartGame();
    // The bubbles go into the account's save on the server, and the game meets them at its next
    // start.
    server.account.Edit([herb = Herb()](PlayerSave& save) { AddBubbles(save.gridSaveData->bubbles, herb); });
    const std::string unknown = Written(OfAnUnknownItem, *server.account.Save()->gridSaveData);
    const std::string missing = Written(OfNoItem, *server.account.Save()->gridSaveData);
    // Without this, two bubbles that were never stored would compare as "none" with "none" and the
    // test would pass.
    ASSERT_NE(missing, "none");
    QuitGame();
    complaints.clear();
    server.ServeThisRun();
    StartGame();

    ExpectSetAside();
    EXPECT_EQ(Written(OfAnUnknownItem), unknown);
    EXPECT_EQ(Written(OfNoItem), missing);
}

} // namespace
} // namespace Velmor
