/*
 * Drives the avatar customization window through its buttons and checks what the player would see:
 * which menu is up, how the rows are filled, when a row's arrow shows and how a lock is worded.
 * Tests that need the window call Open first and then reach its parts by object name. Rows filled
 * by the game vary in length, so they are checked by range, while exact cases feed in rows or
 * buttons built here. The lock text and the toggle row are tested without opening the window.
 */
#include "client/characters/avatar/AvatarCustomizationGroup.h"
#include "client/characters/avatar/AvatarCustomizationWindow.h"
#include "client/characters/avatar/NToggle.h"
#include "client/characters/avatar/TestAvatarMenuController.h"
#include "client/ui/windows/WindowManager.h"
#include "platform/assets/Instantiate.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/controls/Toggle.h"
#include "tests/support/client/GameTest.h"

namespace Velmor {
namespace {

class AvatarCustomizationWindowTest : public GameTest {
protected:
    void SetUp() override { StartGame(); }

    // Polls until the window can be found, since Show hands nothing back to wait on, then runs one
    // more second before a test starts tapping.
    Handle<AvatarCustomizationWindow> Open() {
        WindowManager::Show<AvatarCustomizationWindow>();
        RunUntil([] { return static_cast<bool>(WindowManager::GetExistingWindow<AvatarCustomizationWindow>(true)); });
        RunSeconds(1);
        return WindowManager::GetExistingWindow<AvatarCustomizationWindow>(true);
    }

    // The groups use the same child names, such as Left/Arrow, so a path is resolved beneath one
    // named group. Both the object and the path must exist, because the result is used unchecked.
    static Handle<SceneObject> Within(std::string_view name, std::string_view path) {
        return Named(name)->GetTransform()->FindChild(path)->Owner();
    }

    // Indices run from 0 to count - 1, and each entry gets the same lock and an amount of 12. No
    // colour is set, so these are pattern entries.
    static std::vector<AvatarGroupButtonInfo> Row(int count, ButtonLockedType lock = ButtonLockedType::None) {
        std::vector<AvatarGroupButtonInfo> row;
        for (int index = 0; index < count; ++index) {
            row.push_back({.m_index = index, .m_lockedType = lock, .m_requiredAmount = 12});
        }
        return row;
    }
};

TEST_F(AvatarCustomizationWindowTest, MenusOpenOneAtATimeAndTheBackButtonShowsOnlyOverASubMenu) {
    const Handle<AvatarCustomizationWindow> window = Open();
    const auto back = [] { return Named("Back")->IsActiveSelf(); };
    EXPECT_EQ(window->CurrentMenu(), 0);
    EXPECT_FALSE(back());
    EXPECT_TRUE(Named("Colours")->IsActiveSelf());

    // Menu 0 is already open, and -1, 3 and 99 lie outside the three menus 0 to 2. None of these
    // calls may change the main menu or open a sub menu.
    for (const int ignored : {0, -1, 3, 99}) {
        window->OpenMenu(ignored);
        EXPECT_EQ(window->CurrentMenu(), 0);
        EXPECT_EQ(window->CurrentSubMenu(), AvatarCustomizationWindow::_unset_menu);
    }
    // Details is menu 2 and opens as a sub menu: it hides the main menu's group and brings up the
    // Back button.
    TapOn("DetailsButton");
    EXPECT_EQ(window->CurrentSubMenu(), 2);
    EXPECT_TRUE(back());
    EXPECT_TRUE(Named("Details")->IsActiveSelf());
    EXPECT_FALSE(Named("Colours")->IsActiveSelf());
    EXPECT_TRUE(Shows("Details"));

    // Goes straight from the sub menu to another main menu without pressing Back, so the sub menu
    // has to be reset on the way.
    TapOn("PatternsButton");
    EXPECT_EQ(window->CurrentMenu(), 1);
    EXPECT_EQ(window->CurrentSubMenu(), AvatarCustomizationWindow::_unset_menu) << "A main menu closes the sub menu";
    EXPECT_FALSE(back());
    EXPECT_FALSE(Named("Details")->IsActiveSelf());
    EXPECT_FALSE(Named("Colours")->IsActiveSelf());
    EXPECT_FALSE(Named("ColoursShadow")->IsActiveSelf());
    EXPECT_TRUE(Named("PatternsShadow")->IsActiveSelf());

    // Back must return to Patterns, the main menu that was open beneath, and not to Colours, where
    // the window started.
    TapOn("DetailsButton");
    TapOn("Back");
    EXPECT_FALSE(back());
    EXPECT_TRUE(Named("Patterns")->IsActiveSelf());
    EXPECT_TRUE(Shows("Patterns"));
}

TEST_F(AvatarCustomizationWindowTest, TheRandomRowsHaveTheirCountsAndCornersShowOnlyLocks) {
    Open();
    // Hidden groups are checked too, as their rows are filled whether or not their menu is open.
    for (const char* group : {"Colours", "Patterns", "Details"}) {
        const Handle<AvatarCustomizationGroup> filled = Named(group)->Require<AvatarCustomizationGroup>();
        // Both ends of the range are allowed: a row may hold 7 buttons or 17.
        for (const auto* row : {&filled->LeftItems(), &filled->RightItems()}) {
            EXPECT_GE(row->size(), 7u);
            EXPECT_LE(row->size(), 17u);
        }
        for (const Handle<AvatarCustomizationGroupButton>& button : filled->LeftItems()) {
            EXPECT_TRUE(button->Info().IsColorButton());
        }
        // The printed number counts from one, so the button with index 0 reads "1".
        for (const Handle<AvatarCustomizationGroupButton>& button : filled->RightItems()) {
            EXPECT_FALSE(button->Info().IsColorButton());
            EXPECT_EQ(button->GetTransform()->FindChild("Number")->Owner()->Require<Label>()->Text(),
                      Format("{0}", button->Info().m_index + 1));
        }
    }

    // A button of its own gives the test a known lock and amount, which the filled rows don't
    // promise.
    const Handle<AvatarCustomizationGroupButton> button =
        Instantiate<AvatarCustomizationGroupButton>("AvatarCustomizationGroupButton");
    button->Setup({.m_index = 4, .m_lockedType = ButtonLockedType::None, .m_requiredAmount = 30});
    EXPECT_FALSE(button->GetTransform()->FindChild("Corner")->Owner()->IsActiveSelf())
        << "Unlocked, whatever the amount";
    // The same button is set up a second time, so Setup has to show the corner again after hiding
    // it, not merely leave it as it was.
    button->Setup({.m_index = 4, .m_lockedType = ButtonLockedType::Gems, .m_requiredAmount = 30});
    EXPECT_TRUE(button->GetTransform()->FindChild("Corner")->Owner()->IsActiveSelf());
    EXPECT_EQ(button->GetTransform()->FindChild("Corner/Amount")->Owner()->Require<Label>()->Text(), "30");
    EXPECT_FALSE(button->GetSpriteFromLockedType(ButtonLockedType::None).IsValid());
    EXPECT_TRUE(button->GetSpriteFromLockedType(ButtonLockedType::Prestige).IsValid());
}

TEST_F(AvatarCustomizationWindowTest, ARowsArrowShowsOnlyWhileEnoughOfItIsOutOfSight) {
    Open();
    TapOn("PatternsButton");
    const Handle<AvatarCustomizationGroup> group = Named("Patterns")->Require<AvatarCustomizationGroup>();
    const Handle<ScrollView> left = Within("Patterns", "Left/Scroll")->Require<ScrollView>();
    const Handle<ScrollView> right = Within("Patterns", "Right/Scroll")->Require<ScrollView>();
    // Empties both rows and lets two frames pass, so that only the buttons added below count
    // towards the width.
    for (const Handle<ScrollView>& scroll : {left, right}) {
        for (const Handle<Transform>& child : scroll->Content()->Children()) {
            child->Owner()->Destroy();
        }
    }
    RunFrames(2);
    // Setup takes the rows by address, so they are named variables rather than temporaries. Two
    // buttons are meant to fit, while 17 is the longest row the window itself may have.
    const auto leftRow = Row(2);
    const auto rightRow = Row(17, ButtonLockedType::Level);
    group->Setup(&leftRow, &rightRow);
    RunFrames(3);
    EXPECT_FALSE(Within("Patterns", "Left/Arrow")->IsActiveSelf()) << "Two buttons fit";
    EXPECT_TRUE(Within("Patterns", "Right/Arrow")->IsActiveSelf());
    // Makes sure the long row really is wider than its view, so that the arrow vanishing below
    // comes from scrolling and not from a row that fits.
    EXPECT_GT(AvatarCustomizationGroup::Overflow(*right), 40);

    // Position 1 is the end of the row and 0 its start. The arrow is read only after two frames,
    // which give it time to follow the scroll.
    right->SetHorizontalPosition(1);
    RunFrames(2);
    EXPECT_FALSE(Within("Patterns", "Right/Arrow")->IsActiveSelf()) << "Scrolled to its end";
    right->SetHorizontalPosition(0);
    RunFrames(2);
    EXPECT_TRUE(Within("Patterns", "Right/Arrow")->IsActiveSelf());
    left->SetHorizontalPosition(0.5f);
    RunFrames(2);
    EXPECT_FALSE(Within("Patterns", "Left/Arrow")->IsActiveSelf()) << "A row that fits never shows it";
}

TEST_F(AvatarCustomizationWindowTest, TheLockTextNamesWhatUnlocksTheButton) {
    // The colour flag decides whether the sentence ends in "color" or "pattern", and the lock
    // decides how it begins.
    struct Case {
        ButtonLockedType lock;
        bool colour;
        std::string text;
    };
    for (const Case& each : std::vector<Case>{
             {ButtonLockedType::Level, true, "Reach level 12 to unlock this color"},
             {ButtonLockedType::Gems, false, "Pay 12 gems to unlock this pattern"},
             {ButtonLockedType::Prestige, true, "Reach Prestige level 12 to unlock this color"},
             {ButtonLockedType::None, false, ""},
         }) {
        // Leaving m_color unset makes this a pattern entry. The amount stays 12 even for the None
        // case, which must still give an empty text.
        AvatarGroupButtonInfo info{.m_lockedType = each.lock, .m_requiredAmount = 12};
        if (each.colour) {
            info.m_color = Color::White;
        }
        EXPECT_EQ(TestAvatarMenuController::GetDummyString(info), each.text);
    }
}

TEST_F(AvatarCustomizationWindowTest, AToggleRowKeepsOneOnAndTellsOnlyOfChanges) {
    const Handle<SceneObject> canvas = Make("<Canvas/>");
    const Handle<NToggle> row = Make(R"(
<Row component="NToggle" m_normalColor="#808080" m_onColor="#ff0000" m_startToggle="2"
     m_toggles="[@A, @B, @C]">
  <Image name="A" sprite="white" component="Toggle" size="40"/>
  <Image name="B" sprite="white" component="Toggle" size="40"/>
  <Image name="C" sprite="white" component="Toggle" size="40"/>
</Row>)",
                                     canvas->GetTransform())
                                    ->Require<NToggle>();
    std::vector<int> told;
    // The listener joins after the row is made, so it records only changes from here on.
    row->m_onToggleChanged.Add(this, [&](int index) { told.push_back(index); });
    EXPECT_EQ(row->CurrentToggle(), 0) << "It starts at the first";
    // Choosing the toggle that is already on is no change, so nothing may be reported.
    row->SetToggle(0);
    EXPECT_TRUE(told.empty());
    // One tap turns C on and A off, yet the listener must hear a single 2 and nothing about A. The
    // colours swap with it: C takes m_onColor and A goes back to m_normalColor.
    TapOn("C");
    EXPECT_EQ(row->CurrentToggle(), 2);
    EXPECT_EQ(told, std::vector<int>{2});
    EXPECT_EQ(Named("C")->Require<Image>()->GetColor(), *Color::Parse("#ff0000"));
    EXPECT_EQ(Named("A")->Require<Image>()->GetColor(), *Color::Parse("#808080"));
    EXPECT_FALSE(Named("A")->Require<Toggle>()->IsOn());
}

} // namespace
} // namespace Velmor
