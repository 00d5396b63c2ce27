/*
 * Plays through what the back key does in a running game: offering to leave, closing a window,
 * stopping a dialogue, or nothing. PressBack waits until input is accepted, whereas tests that
 * call PressKey directly check the key while input may be held back. The same fixture serves the
 * dialog window, whose buttons and default words are tested last.
 */
#include "client/frame/input/EventSystemController.h"
#include "client/frame/state/StateManager.h"
#include "client/ui/windows/BackButtonBehaviour.h"
#include "client/ui/windows/DialogWindow.h"
#include "client/ui/windows/WindowManager.h"
#include "platform/ui/Label.h"
#include "tests/support/client/GameTest.h"
#include "tests/support/client/TestCutscene.h"

namespace Velmor {
namespace {

class BackButtonTest : public GameTest {
protected:
    BackButtonTest() { StartGame(); }

    void PressBack() {
        AwaitInput();
        PressKey(HostKey::Back);
        RunSeconds(0.3);
    }

    // Ends only when the window is up and input is accepted again, so that the caller can tap or
    // press straight away.
    void Open(WindowLoadedCallback<DialogWindow> setup) {
        WindowManager::Show<DialogWindow>(std::move(setup));
        RunSeconds(0.3);
        AwaitInput();
    }
};

TEST_F(BackButtonTest, OffersToLeaveTheBareSceneButNotATutorial) {
    PressBack();
    EXPECT_TRUE(Shows("Off already?"));
    // Pressed right after the dialog has opened. This press closes it, and the next must not bring
    // it back.
    PressKey(HostKey::Back);
    EXPECT_FALSE(WindowManager::IsShowing()) << "even while input is held back";
    PressKey(HostKey::Back);
    EXPECT_FALSE(WindowManager::IsShowing());

    // This state marks a running tutorial, during which the offer to leave must not appear. It is
    // removed again so that the last part starts from the bare scene.
    StateManager::AddState("MergeMapTutorialManager");
    PressBack();
    EXPECT_FALSE(WindowManager::IsShowing());
    StateManager::RemoveState("MergeMapTutorialManager");

    PressBack();
    AwaitInput();
    TapOn("Leave");
    RunFrames(2);
    EXPECT_TRUE(world->HasQuit());
}

TEST_F(BackButtonTest, ClosesAWindowThatAllowsItUnlessAHandlerTakesTheKey) {
    Open([](DialogWindow& dialog) { dialog.Setup("Mind the cat.", ""); });
    StateManager::AddState("Panel");
    // Removing the state is how the handler takes the first press, so the window stays. The
    // handler remains registered, but later presses find no such state and go on to the window.
    BackButtonBehaviour::OnBackButtonClicked->Add(this, [] { StateManager::RemoveState("Panel"); });
    PressBack();
    ASSERT_TRUE(Shows("Mind the cat."));

    // The one flag governs both the back key and a tap on the background beside the window.
    WindowManager::GetCurrentWindow()->m_canHideWithFadeBackground = false;
    PressBack();
    Tap({20, 400});
    ASSERT_TRUE(Shows("Mind the cat."));

    WindowManager::GetCurrentWindow()->m_canHideWithFadeBackground = true;
    PressBack();
    EXPECT_FALSE(WindowManager::IsShowing());
}

TEST_F(BackButtonTest, StopsADialogueEvenThoughInputIsGated) {
    const Handle<TestCutscene> cutscene = Make("<Object/>")->Add<TestCutscene>();
    WindowManager::SetCutscenePlayer(cutscene);
    StateManager::AddState(CutscenePlayer::StateString);
    RunFrames();
    ASSERT_TRUE(EventSystemController::EventSystemIsEnabled());
    PressKey(HostKey::Back);
    EXPECT_FALSE(cutscene->playing);
    // The press is used up by stopping the dialogue. The offer to leave must be neither shown nor
    // waiting in the queue.
    EXPECT_TRUE(WindowManager::IsQueueEmpty() && !WindowManager::IsShowing());
}

TEST_F(BackButtonTest, OffersNoLeavingToAStoryYetToTalk) {
    const Handle<TestCutscene> cutscene = Make("<Object/>")->Add<TestCutscene>();
    // A cutscene that plays but is not talking yet: the key neither stops it nor offers to leave
    // the game.
    cutscene->talking = false;
    WindowManager::SetCutscenePlayer(cutscene);
    RunFrames();
    PressKey(HostKey::Back);
    RunSeconds(0.3);
    EXPECT_TRUE(cutscene->playing);
    EXPECT_TRUE(WindowManager::IsQueueEmpty() && !WindowManager::IsShowing());
}

using DialogWindowTest = BackButtonTest;

TEST_F(DialogWindowTest, HasTheUsualWordsAndClosesOnlyForAButtonWithoutAnAction) {
    const auto wordOn = [](const char* button) { return Named(button)->FindInChildren<Label>()->Text(); };
    std::string answers;
    // Empty words give the usual Yes and No. Only the negative button gets an action here, so No
    // runs it and leaves the window open, which is why Yes can still be tapped. Yes has no action
    // and closes the window.
    Open([&](DialogWindow& dialog) { dialog.Setup("More tea?", "", "", {}, "", [&] { answers += "no"; }); });
    EXPECT_EQ(wordOn("Positive"), "Yes");
    TapOn("No");
    EXPECT_EQ(answers, "no");
    TapOn("Yes");
    EXPECT_FALSE(WindowManager::IsShowing());

    // With nothing given for a negative button, that button is hidden and the other reads OK
    // instead of Yes.
    Open([&](DialogWindow& dialog) { dialog.Setup("", "Poured"); });
    EXPECT_EQ(wordOn("Positive"), "OK");
    EXPECT_TRUE(Shows("Poured"));
    EXPECT_FALSE(Named("Negative")->IsActiveSelf());
}

} // namespace
} // namespace Velmor
