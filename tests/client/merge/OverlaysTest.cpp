/*
 * Runs a started game to check two overlays tied to a board item: the refresh popup, which a
 * shared holder shows, and the countdown timer that sits on the item. PopupTest opens popups
 * through one helper that hooks their hide action, so a counter tells how often they closed.
 * CountdownTest is itself the listener that it hands to the timer, so completions and taps land in
 * its own fields. Most checks come after some seconds or frames have run, because the overlays
 * open, move and end over several updates.
 */
#include "client/merge/grid/Board.h"
#include "client/merge/grid/GridItemManager.h"
#include "client/merge/grid/GridTileMB.h"
#include "client/merge/grid/GridTileManager.h"
#include "client/merge/overlays/GridItemUI_Timer.h"
#include "client/merge/popups/GridItemPopupUIHolder.h"
#include "client/ui/hud/HudClearance.h"
#include "core/Format.h"
#include "engine/data/board/grid/GridTile.h"
#include "platform/ui/Label.h"
#include "platform/world/Camera.h"
#include "tests/support/client/GameTest.h"

namespace Velmor {
namespace {

class OverlaysTest : public GameTest {
protected:
    OverlaysTest() { StartGame(); }

    // Both lookups end in a dereference without a check, so the tile must hold an item that
    // already has its view.
    static GridItemMB& ViewAt(Point tile) {
        return *GridItemManager::Instance()->FindGridItemMBOrDefault(Board::Items().GetOr(GridTile::GetTile(tile)));
    }
    static GridItemMB& Herb() { return ViewAt({16, 17}); }
    static DateTime In(double seconds) { return TimeWrapper::UtcNow().AddSeconds(seconds); }
};

class PopupTest : public OverlaysTest {
protected:
    // An empty handle means that the request opened nothing, and then there is no action to set.
    // Each popup that did open adds one to hides when its hide action runs.
    Handle<GridItemPopupUI_PFRefresh> Open(GridItemMB& view) {
        const auto popup = GridItemPopupUIHolder::GetHolder().Show<GridItemPopupUI_PFRefresh>(view);
        if (popup) {
            popup->m_hideAction = [this] { ++hides; };
        }
        return popup;
    }

    int hides = 0;
};

TEST_F(PopupTest, OnlyOneIsOpenAndASecondRequestClosesIt) {
    GridItemMB& other = ViewAt({15, 17});
    EXPECT_FALSE(GridItemPopupUIHolder::IsShowing());
    ASSERT_TRUE(Open(Herb()));
    ASSERT_TRUE(Open(other));
    // The first popup was closed by the request for the second, which is the one hide so far.
    EXPECT_EQ(hides, 1);

    // The herb's popup is already gone, so hiding by that item must leave the other item's popup
    // open.
    GridItemPopupUIHolder::GetHolder().Hide(Herb());
    EXPECT_TRUE(GridItemPopupUIHolder::IsShowing());
    // A request for the item whose popup is open closes it and returns nothing, which takes hides
    // from 1 to 2.
    EXPECT_FALSE(Open(other));
    EXPECT_FALSE(GridItemPopupUIHolder::IsShowing());
    EXPECT_EQ(hides, 2);
}

TEST_F(PopupTest, ARefreshPopupWaitsForItsTimeAndThenClosesOnce) {
    const auto popup = Open(Herb());
    // No time has been set yet, so two seconds pass without closing it.
    RunSeconds(2);
    ASSERT_TRUE(GridItemPopupUIHolder::IsShowing());

    popup->SetTime(In(2));
    RunSeconds(4);
    EXPECT_FALSE(GridItemPopupUIHolder::IsShowing());
    // Resetting the holder after the popup has closed by itself must not run the hide action
    // again, so the count stays at 1.
    GridItemPopupUIHolder::GetHolder().ResetUI();
    EXPECT_EQ(hides, 1);
}

TEST_F(PopupTest, OneAtTheEdgeOfTheScreenOrUnderTheHudDrawsTheCameraAfterIt) {
    Camera& camera = *Camera::Main();
    const Vector3 item = Herb().GetTransform()->Position();
    struct Case {
        Vector2 openedAt;
        /// Where the item is seen at most, across and up: the camera goes on past it only to clear the HUD.
        Vector2 seenAt;
        bool moves;
    };
    // The first is farther than allowed from the middle, the second inside the box that the camera keeps it in but
    // under the counters and buttons in the upper right, and the third in the clear.
    for (const auto& [openedAt, seenAt, moves] :
         {Case{{0.9f, 0.5f}, {0.8f, 0.5f}, true}, Case{{0.75f, 0.75f}, {0.75f, 0.75f}, true},
          Case{{0.5f, 0.4f}, {0.5f, 0.4f}, false}}) {
        SCOPED_TRACE(Format("Opened at {0}, {1}", openedAt.x, openedAt.y));
        // The shift is the way from the world point now seen at openedAt to the item. Moving the
        // camera by it puts the item at openedAt: if that point lies at x = 3 and the item at x =
        // 1, the camera goes 2 to the left. Its depth stays as it was.
        const Vector2 shift = Vector2(item) - Vector2(camera.ViewportToWorld({openedAt, 0}));
        camera.GetTransform()->SetPosition(camera.GetTransform()->Position() + Vector3(shift, 0));

        const auto popup = Open(Herb());
        RunSeconds(1);
        const Vector2 seen(camera.WorldToViewport(item));
        EXPECT_LE(seen.x, seenAt.x + 0.01f);
        EXPECT_LE(seen.y, seenAt.y + 0.01f);
        // The item itself stands still, so a change of more than 0.001 in where it is seen means
        // that the camera moved. The third case must show none.
        EXPECT_EQ(glm::distance(seen, openedAt) > 1e-3f, moves);
        EXPECT_EQ(HudClearance::HiddenPoints(HudClearance::ScreenRectOf(*popup->Owner(), camera)), 0);
        // Every case opens the popup of the same item, and a second request for an open one would
        // close it, so it has to be gone before the next round.
        GridItemPopupUIHolder::GetHolder().ResetUI();
    }
}

TEST_F(PopupTest, ATapBesideItClosesItAtAnyMomentOfItsOpening) {
    const Camera& camera = *Camera::Main();
    const Vector2 herb(camera.WorldToScreen(Herb().GetTransform()->Position()));
    // An open tile in sight and clear of the HUD, away from the herb, where a tap only closes the popup.
    std::optional<Vector2> beside;
    for (const Ptr<const GridTile> tile : GridTile::instances.Values()) {
        const Vector2 seen(camera.WorldToScreen(GridTileManager::PointToVec3(tile->position)));
        // The distance is measured on the screen, and the first tile that passes all four
        // conditions is enough.
        if (!Board::Items().GetOr(tile) && !Board::IsLocked(tile) && !HudClearance::IsHidden(seen) &&
            glm::distance(seen, herb) > 200) {
            beside = seen;
            break;
        }
    }
    ASSERT_TRUE(beside);
    // Once it has grown, the popup looks whether the HUD covers it: a tap that closes it in that frame leaves none.
    for (int frames = 0; frames <= 40; ++frames) {
        SCOPED_TRACE(Format("Lifted {0} frames after the press", frames));
        ASSERT_TRUE(Open(Herb()));
        // The release of the tap that opens a popup is not one beside it.
        Tap(*beside);
        ASSERT_TRUE(GridItemPopupUIHolder::IsShowing());
        Press(*beside);
        // With 0 frames the press and the release follow each other directly; each later round
        // holds the press one frame longer, up to 40.
        RunFrames(frames);
        Lift(*beside);
        RunFrames(2);
        EXPECT_FALSE(GridItemPopupUIHolder::IsShowing());
        EXPECT_THAT(TakeExceptions(), testing::IsEmpty());
    }
}

// The fixture is passed to Show as the timer's listener, so it has to outlive the timers that it
// starts.
class CountdownTest : public OverlaysTest, public IUITimer {
protected:
    void CompleteUITimerCallback() override { ++completions; }
    void ClickUITimerCallback(bool isFreeTime) override { clicks.push_back(isFreeTime); }
    // The interface asks for a cost, but no test here checks the 7.
    int GetGemCost() const override { return 7; }

    static Handle<GridItemUI_Timer> MakeTimer() {
        return GridItemUI::CreateGridItemUI<GridItemUI_Timer>(GridItemManager::Instance()->m_gridItemUI_Timer, Herb());
    }

    int completions = 0;
    std::vector<bool> clicks;
};

TEST_F(CountdownTest, TakesTheItemsTapsAndEndsWithAFreeOne) {
    const auto timer = MakeTimer();
    timer->Show(*this, In(60), true);
    // Showing the same timer again replaces its end: 33 seconds are left and no longer 60. The tap
    // below still counts as a paid one, reported as false.
    timer->Show(*this, In(33), true);
    EXPECT_EQ(Herb().InputState(), GridItemInputState::UI);
    Herb().MouseUp();

    RunSeconds(4);
    // About 29 seconds are left now and the tap is reported as free, so the limit for a free
    // finish lies between the two taps.
    Herb().MouseUp();
    RunFrames();
    EXPECT_THAT(clicks, testing::ElementsAre(false, true));
    EXPECT_FALSE(timer);
    EXPECT_EQ(Herb().InputState(), GridItemInputState::Item);
    // A free tap removes the timer and gives the item its own taps back, but it is reported as a
    // click and not as a completion.
    EXPECT_EQ(completions, 0);
}

TEST_F(CountdownTest, ItsTimeAndButtonsAreSeenOverTheItemsOwnTile) {
    const auto timer = MakeTimer();
    timer->Show(*this, In(60), true);
    RunFrames();
    const GridTileManager& tiles = *GridItemManager::Instance()->m_gridTileManager;
    // Projects the part onto the screen and casts a ray from there back to the board, so the
    // answer is the tile that a player sees behind the part, whatever its height in the world. No
    // tile gives (-1, -1), and a ray that misses the board throws at value().
    const auto tileSeenUnder = [&](const Transform& part) {
        const Vector2 seen = Camera::Main()->WorldToScreen(part.Position());
        const Handle<GridTileMB> tile =
            tiles.GetTileAtPoint(tiles.GetHitPoint(Camera::Main()->ScreenRay(seen)).value());
        return tile ? tile->m_gridTile->position : Point(-1, -1);
    };
    EXPECT_EQ(tileSeenUnder(*timer->FindInChildren<Label>()->GetTransform()), Point(16, 17));
    // Buttons that are switched off at this moment are included, since they have to sit right once
    // they appear.
    for (const auto& button : timer->FindAllInChildren<GridItemUI_TimerButton>(Inactive::Include)) {
        SCOPED_TRACE(button->Owner()->Name());
        EXPECT_EQ(tileSeenUnder(*button->GetTransform()), Point(16, 17));
    }
}

TEST_F(CountdownTest, WithoutButtonsItLeavesTheTapsAndStillCompletes) {
    const auto timer = MakeTimer();
    timer->Show(*this, In(2), false);
    EXPECT_EQ(Herb().InputState(), GridItemInputState::Item);

    RunSeconds(5);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(timer);
}

TEST_F(CountdownTest, OneThatIsReplacedAsItEndsLeavesTheTapsToTheNext) {
    const auto first = MakeTimer();
    // The callback runs while the first timer is ending and puts a second one on the same item. If
    // the first gave the taps back to the item after that, the state at the end would be Item and
    // the new timer could not be tapped.
    first->Show(*this, In(1), true, {}, [&] {
        first->Hide();
        MakeTimer()->Show(*this, In(60), true);
    });

    RunSeconds(3);
    EXPECT_FALSE(first);
    EXPECT_EQ(Herb().InputState(), GridItemInputState::UI);
}

} // namespace
} // namespace Velmor
