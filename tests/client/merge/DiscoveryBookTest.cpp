#include "client/merge/book/DiscoveryBookMenu.h"
#include "client/merge/grid/Board.h"
#include "client/ui/hud/MainUIHelper.h"
#include "engine/data/board/features/DiscoveryBookData.h"
#include "engine/data/board/items/GridItemData.h"
#include "engine/state/board/DiscoveryBook.h"
#include "tests/support/client/GameTest.h"

namespace Velmor {
namespace {

class DiscoveryBookTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        StartGame();
    }
};

TEST_F(DiscoveryBookTest, EveryRewardThatMarksTheButtonIsOnSomePage) {
    for (const Ptr<const GridItemData> item : GridItemData::instances) {
        if (!DiscoveryBookData::instance->IsFiltered(item) && !item->discoveryBookBaseItem) {
            EXPECT_NE(DiscoveryBookMenu::MapMergeTypeToTabType(item->mergeType), DiscoveryBookTabType::Unset)
                << item->Name;
        }
    }
}

TEST_F(DiscoveryBookTest, OpenedAtAnItemItShowsThatChainWithWhatWasFoundSinceItWasLastOpen) {
    const Ptr<const GridItemData> shell = GridItemData::instances["shell_3"];
    MainUIHelper::ShowGridItemInfo(shell);
    RunSeconds(1.5);
    EXPECT_TRUE(Shows("Seashells"));
    EXPECT_FALSE(Shows("Lavender"));
    TapOn("CloseButton");
    RunSeconds(1.5);

    // The shell's gift is then the only one on the page.
    Board::Book().discoveryBookDict = {};
    Board::Book().SetDiscovered(shell);
    MainUIHelper::ShowGridItemInfo(shell);
    RunSeconds(1.5);
    TapOn("Claim");
    EXPECT_EQ(Board::Book().GetDiscoveryStateForGridItem(shell), DiscoveryBookIndexState::Redeemed);
}

} // namespace
} // namespace Velmor
