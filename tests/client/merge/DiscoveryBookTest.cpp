/*
 * Checks the discovery book's pages, its gifts and the room that tall menus take, the first from
 * the item data alone and the rest by tapping through windows of the started game. Each tap that
 * opens or closes something is followed by a second or more of frames, so that the next step finds
 * the window up or gone.
 */
#include "client/merge/book/DiscoveryBookMenu.h"
#include "client/merge/grid/Board.h"
#include "client/merge/market/MergeMarketMenu.h"
#include "client/ui/hud/MainUIHelper.h"
#include "client/ui/windows/WindowManager.h"
#include "engine/data/board/features/DiscoveryBookData.h"
#include "engine/data/board/items/GridItemData.h"
#include "engine/state/board/DiscoveryBook.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/controls/ScrollView.h"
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
        // Items that the book filters out or that name a base item are passed over; the others
        // need a tab, since Unset belongs to no page.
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

TEST_F(DiscoveryBookTest, TheFullHeightMenusKeepOffTheHudsSecondRowAndShowNoEmptyShelf) {
    const auto rectOf = [](const Handle<SceneObject>& object) { return object->Require<UiRect>()->ScreenRect(); };
    // The plate is the parent of the object named Headline. It is looked up at each call, because
    // each menu brings its own.
    const auto plate = [&] { return rectOf(Named("Headline")->GetTransform()->Parent()->Owner()); };
    // Both sizes are equally wide, once at 9:16 and once at 9:20, so only the height puts the
    // layout to the test.
    for (const PixelSize size : {PixelSize{1080, 1920}, PixelSize{1080, 2400}}) {
        SCOPED_TRACE(size.height);
        host.Resize(size);
        RunFrames(2);

        WindowManager::Show<MergeMarketMenu>();
        RunSeconds(1);
        EXPECT_FALSE(plate().Overlaps(OnScreen("SecondRow")));
        TapOn("CloseButton");
        RunSeconds(1);

        TapOn("BookButton");
        RunSeconds(1);
        TapOn("NeighboursTab");
        RunSeconds(1);
        EXPECT_FALSE(plate().Overlaps(OnScreen("SecondRow")));
        // The neighbours' four chains fill their page, and overflow it a little.
        const Handle<ScrollView> page = WindowManager::GetCurrentWindow()->FindInChildren<ScrollView>();
        const Transform& cards = *page->Content()->GetTransform();
        const Rect lastCard = rectOf(cards.Child(cards.ChildCount() - 1)->Owner());
        // A last card that starts 39 pixels above the page's own y passes, as does one below it,
        // where the difference is negative; a gap of 40 fails.
        EXPECT_LT(lastCard.y - rectOf(page->Owner()).y, 40) << "empty room below the last chain";
        TapOn("CloseButton");
        RunSeconds(1);
    }
}

} // namespace
} // namespace Velmor
