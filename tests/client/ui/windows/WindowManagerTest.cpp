/*
 * Checks the window manager through whole life cycles: stacking, hiding, delays, the queue,
 * failures, scene changes and cutscenes. Pantry and Cellar write their shows, hides and reloads
 * into the shared s_diary, and Note() makes actions that write there too, so one list gives the
 * order of everything. Open() shows a window and waits until things are at rest, while a bare
 * Show() lets a test step in halfway. TakeDiary() empties the diary, so a comparison covers what
 * happened since the last one. Many tests end in ExpectBareScene(), which checks that nothing of
 * the windows is left.
 */
#include "client/frame/input/EventSystemController.h"
#include "client/frame/scenes/SceneLoader.h"
#include "client/frame/state/StateManager.h"
#include "client/ui/prompts/PromptManager.h"
#include "client/ui/windows/WindowManager.h"
#include "platform/assets/Assets.h"
#include "platform/assets/Authoring.h"
#include "platform/assets/Template.h"
#include "platform/ui/Image.h"
#include "tests/support/client/TestCutscene.h"
#include "tests/support/client/WindowTest.h"

namespace Velmor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

PerRun<std::vector<std::string>> s_diary;

// Writes nothing by itself: the entry is copied into the function that it returns and reaches the
// diary when that function runs.
std::function<void()> Note(std::string entry) {
    return [entry] { s_diary->push_back(entry); };
}

class DiaryWindow : public Window {
public:
    std::function<void()> onShow;

private:
    void OnShow() override {
        s_diary->push_back("show " + WindowKey());
        // Runs after the entry has been written, so a window that hides itself here or throws has
        // still noted its show.
        if (onShow) {
            onShow();
        }
    }
    void OnHide() override { s_diary->push_back("hide " + WindowKey()); }
    void Reload() override { s_diary->push_back("reload " + WindowKey()); }
};

struct Pantry final : DiaryWindow {
    // Names Window as the base and leaves out DiaryWindow, which has no description of its own.
    static void Describe(Type<Pantry>& type) { type.Base<Window>(); }
};
struct Cellar final : DiaryWindow {
    static void Describe(Type<Cellar>& type) { type.Base<Window>(); }
};

class WindowManagerTest : public WindowTest {
protected:
    WindowManagerTest() {
        TypeOf<Pantry>();
        TypeOf<Cellar>();
        AddTemplate("Pantry", R"(<Dialog component="Pantry"/>)");
        AddTemplate("Cellar", R"(<Dialog component="Cellar"/>)");
    }

    template <class T>
    Handle<T> Open(ShowOptions options = {}) {
        WindowManager::Show<T>({}, std::move(options));
        Settle();
        // Gives none if no window came up, as happens during a cutscene.
        return Cast<T>(WindowManager::GetCurrentWindow());
    }

    static std::vector<std::string> TakeDiary() { return std::exchange(*s_diary, {}); }

    // Settles first, so that a fade still running does not count as something left behind. The
    // complaints must be empty too, so a test that provokes some has to take them out beforehand.
    void ExpectBareScene() {
        Settle();
        EXPECT_FALSE(WindowManager::IsShowing());
        EXPECT_FALSE(WindowManager::IsDelayingWindow());
        EXPECT_FALSE(EventSystemController::EventSystemIsEnabled());
        EXPECT_THAT(StateManager::States(), ElementsAre("BareSceneInitializer"));
        EXPECT_TRUE(Named("SceneCamera")->IsActiveSelf());
        EXPECT_FALSE(Named("WindowCamera")->IsActiveSelf());
        EXPECT_THAT(complaints, IsEmpty());
    }

    // A tap here lands on the veil and closes the window on top.
    const Vector2 besideTheCard{20, 20};
};

TEST_F(WindowManagerTest, StacksWindowsOverAStillPictureAndReusesThem) {
    const Handle<Pantry> pantry = Open<Pantry>();
    EXPECT_FALSE(Named("SceneCamera")->IsActiveSelf());
    // The picture has half the screen's size in each direction. After the turn in the next test,
    // 1600 by 900 gives 800 by 450.
    EXPECT_EQ(World::Find<TextureImage>()->GetTexture()->Size(), PixelSize(540, 960));
    Open<Cellar>({.hideAction = Note("action"), .reloadPrevious = true, .deactivatePrevious = true});
    // The covered Pantry has given up its state, and gets it back once Cellar is hidden.
    EXPECT_THAT(StateManager::States(), ElementsAre("BareSceneInitializer", "WindowManager", "Cellar"));
    EXPECT_FALSE(pantry->Owner()->IsActiveSelf());
    EXPECT_FALSE(WindowManager::GetExistingWindow<Pantry>(true));
    EXPECT_EQ(WindowManager::GetExistingWindow<Pantry>(false), pantry);
    // The lookup does not accept a Pantry or a Cellar for the class that both derive from.
    EXPECT_FALSE(WindowManager::GetExistingWindow<DiaryWindow>(false));

    // The hide action runs after the hide of its own window and before the one below returns.
    // Because of reloadPrevious, Pantry is then shown and reloaded, in that order.
    Tap(besideTheCard);
    EXPECT_THAT(TakeDiary(),
                ElementsAre("show Pantry", "show Cellar", "hide Cellar", "action", "show Pantry", "reload Pantry"));
    EXPECT_TRUE(StateManager::HasState("Pantry"));
    Settle();
    Tap(pantry->GetTransform()->FindChild("Card/CloseButton")->Require<Image>()->ScreenRect().Center());
    ExpectBareScene();
    // A closed window is kept, so opening it again gives the same object.
    EXPECT_EQ(Open<Pantry>(), pantry);
}

TEST_F(WindowManagerTest, TakesAnotherPictureWhenTheScreenTurns) {
    Open<Pantry>();
    host.Resize({1600, 900});
    // The new size is noticed within a few frames. By then the scene camera must be off, although
    // another picture was needed.
    RunFrames(4);
    EXPECT_EQ(World::Find<TextureImage>()->GetTexture()->Size(), PixelSize(800, 450));
    EXPECT_FALSE(Named("SceneCamera")->IsActiveSelf());
}

TEST_F(WindowManagerTest, ItsLayerCoversTheWorldAndTheCanvasesBelowItWhileItShows) {
    // One object outside any canvas, one canvas with a lower order than the windows' layer and one
    // with a higher: the layer must lie between 10 and 110.
    const auto world = Make("<Object/>")->GetTransform();
    const auto below = Make(R"(<Canvas order="10"><Image/></Canvas>)")->FindInChildren<Image>()->GetTransform();
    const auto above = Make(R"(<Canvas order="110"><Image/></Canvas>)")->FindInChildren<Image>()->GetTransform();
    EXPECT_FALSE(WindowManager::Covers(*world) || WindowManager::Covers(*below));

    const Handle<Pantry> pantry = Open<Pantry>();
    EXPECT_TRUE(WindowManager::Covers(*world));
    EXPECT_TRUE(WindowManager::Covers(*below));
    EXPECT_FALSE(WindowManager::Covers(*above));
    EXPECT_FALSE(WindowManager::Covers(*pantry->GetTransform()));
}

TEST_F(WindowManagerTest, AHintsTimeRunsOnlyWhileNoWindowCoversIt) {
    Load({"PromptManager"});
    const auto button =
        Make(R"(<Canvas><Image component="Button" click="none" size="200,100"/></Canvas>)")->FindInChildren<Button>();
    // Opening a window changes the state, which would otherwise end the hint before its time. Of
    // its 3 seconds, 1 passes before the window opens and 1.5 after it has closed, so the hint
    // still lives, and the 5 in between do not count. The last 3 seconds take it over the limit.
    const Handle<Prompt> hint =
        PromptManager::AddPrompt(button, {.lifeTime = 3, .keepThroughStateChange = true}).prompt;
    RunSeconds(1);
    Open<Pantry>();
    RunSeconds(5);
    EXPECT_TRUE(hint->IsAlive());
    WindowManager::HideCurrent();
    Settle();
    RunSeconds(1.5);
    EXPECT_TRUE(hint->IsAlive());
    RunSeconds(3);
    EXPECT_FALSE(hint->IsAlive());
}

TEST_F(WindowManagerTest, KeepsOneWindowOfAClassUnlessItAllowsMore) {
    // Open() asks for the same window again before this first one has had time to come up, and
    // still a single Pantry may result.
    WindowManager::Show<Pantry>();
    const Handle<Pantry> pantry = Open<Pantry>();
    Open<Cellar>();
    EXPECT_EQ(Open<Pantry>(), pantry);
    EXPECT_EQ(World::FindAll<Pantry>(Inactive::Include).size(), 1u);

    // From here on a further Show() makes a second object. When both are hidden, one stays for
    // reuse and the other is destroyed.
    pantry->m_canOnlyExistOne = false;
    EXPECT_NE(Open<Pantry>(), pantry);
    WindowManager::HideMultipleWindows({"Pantry", "Cellar"});
    ExpectBareScene();
    EXPECT_EQ(World::FindAll<Pantry>(Inactive::Include).size(), 1u) << "the second is not kept";
}

TEST_F(WindowManagerTest, AWindowOpenedByItsKeyHasItsOwnState) {
    // The key chooses the template and names the state; the class asked for is merely Window.
    Open<Window>({.windowKey = "Cellar"});
    EXPECT_THAT(StateManager::States(), ElementsAre("BareSceneInitializer", "WindowManager", "Cellar"));
}

TEST_F(WindowManagerTest, DestroyingThePreviousSkipsItsHideStepsAndShowExistingBringsItBack) {
    const Handle<Pantry> pantry = Open<Pantry>({.hideAction = Note("action")});
    // Pantry leaves without its OnHide() and its hide action, so neither is in the diary below.
    // The object itself lives on, or ShowExisting() could not bring it back, and that return does
    // not call OnShow() again.
    Open<Cellar>({.destroyPrevious = true})->Hide();
    ExpectBareScene();
    WindowManager::ShowExisting(pantry, false);
    EXPECT_EQ(Top(), "Pantry");
    EXPECT_TRUE(pantry->Owner()->IsActiveInHierarchy());
    EXPECT_THAT(TakeDiary(), ElementsAre("show Pantry", "show Cellar", "hide Cellar"));
}

TEST_F(WindowManagerTest, HideClosesTheWindowItselfAndOnlyOnce) {
    const Handle<Pantry> pantry = Open<Pantry>();
    // This and the Hide() below both ask to close the same window, yet the diary may hold a single
    // "hide Pantry".
    pantry->HideAfterTime();
    Open<Cellar>();
    // Pantry lies under Cellar at this point: Hide() takes out the window it is called on, not the
    // one on top.
    pantry->Hide();
    EXPECT_EQ(Top(), "Cellar");
    EXPECT_THAT(TakeDiary(), ElementsAre("show Pantry", "show Cellar", "hide Pantry"));
    WindowManager::HideCurrent();
    ExpectBareScene();
}

TEST_F(WindowManagerTest, AWindowCanCloseWhileAnotherLoadsOrAsItIsShown) {
    const Handle<Pantry> pantry = Open<Pantry>();
    // Cellar is still loading when Pantry is told to hide, and it hides itself from within its own
    // OnShow().
    WindowManager::Show<Cellar>([](Cellar& cellar) { cellar.onShow = [&cellar] { cellar.Hide(); }; });
    WindowManager::HideCurrent();
    // Pantry is still on top right after HideCurrent(), as its hiding takes time. The Hide() that
    // follows must not add a second entry.
    EXPECT_EQ(Top(), "Pantry");
    pantry->Hide();
    ExpectBareScene();
    // Hide() is called here as the loaded callback, before the window is shown. The diary still
    // gets a show and a hide, in pairs.
    WindowManager::Show<Pantry>(&Pantry::Hide);
    ExpectBareScene();
    EXPECT_THAT(TakeDiary(),
                ElementsAre("show Pantry", "hide Pantry", "show Cellar", "hide Cellar", "show Pantry", "hide Pantry"));
}

TEST_F(WindowManagerTest, AHideActionMayShowTheSameWindowAgain) {
    // The action starts a new show of the very window that is being hidden. That second show has
    // no hide action, so the next hide ends the chain.
    Open<Pantry>({.hideAction = [] { WindowManager::Show<Pantry>(); }})->Hide();
    EXPECT_EQ(Top(), "Pantry");
    WindowManager::HideCurrent();
    ExpectBareScene();
}

TEST_F(WindowManagerTest, AFailedShowLeavesThingsAsTheyWere) {
    const auto fail = [] { throw InvalidOperationException("spilt"); };
    // The four failures come at different points: no template for the key, a template without the
    // wanted component, an exception in the loaded callback and one in OnShow().
    const std::pair<const char*, std::function<void()>> failures[] = {
        {"Attic", [] { WindowManager::Show<Cellar>({}, {.windowKey = "Attic", .deactivatePrevious = true}); }},
        {"Pantry has no Cellar", [] { WindowManager::Show<Cellar>({}, {.windowKey = "Pantry", .showDelay = 1}); }},
        {"spilt", [&] { WindowManager::Show<Cellar>([fail](Cellar&) { fail(); }); }},
        {"spilt", [&] { WindowManager::Show<Cellar>([fail](Cellar& cellar) { cellar.onShow = fail; }); }},
    };
    // Each show fails twice, first over the bare scene and then over an open Pantry, so its
    // message is expected two times. The exceptions are gathered apart from the complaints, which
    // is why ExpectBareScene() passes before they are taken.
    for (const auto& [message, show] : failures) {
        SCOPED_TRACE(message);
        show();
        ExpectBareScene();

        const Handle<Pantry> pantry = Open<Pantry>();
        show();
        Settle();
        EXPECT_THAT(TakeExceptions(), ElementsAre(HasSubstr(message), HasSubstr(message)));
        // The first failure asked for deactivatePrevious, and Pantry must be active all the same.
        EXPECT_TRUE(pantry->Owner()->IsActiveSelf());
        EXPECT_THAT(StateManager::States(), ElementsAre("BareSceneInitializer", "WindowManager", "Pantry"));
        Tap(besideTheCard);
        ExpectBareScene();
    }
}

TEST_F(WindowManagerTest, ADelayedShowKeepsItsVeilClearUntilItComes) {
    WindowManager::Show<Pantry>({}, {.showDelay = 1});
    // At 0.9 of the 1 second the veil exists but is fully clear. At 1.4 the window is up and the
    // veil dark.
    RunSeconds(0.9);
    EXPECT_TRUE(WindowManager::IsDelayingWindow());
    EXPECT_EQ(Named("Veil")->Require<Image>()->GetColor().a, 0);
    EXPECT_EQ(Top(), "");
    RunSeconds(0.5);
    EXPECT_EQ(Top(), "Pantry");
    EXPECT_GT(Named("Veil")->Require<Image>()->GetColor().a, 0.5f);
}

TEST_F(WindowManagerTest, ASceneChangeAtAnyMomentOfAShowLeavesNothingBehind) {
    // Tries 20 moments: frames 0 to 16 one by one, where the most changes, then 22, 28 and 34.
    for (int frames = 0; frames < 40; frames += frames < 16 ? 1 : 6) {
        SCOPED_TRACE(frames);
        Open<Pantry>({.hideAction = Note("action")});
        SceneLoader::LoadScene("BareScene", 0.1f);
        RunFrames(frames);
        // Even numbers show at once and odd ones with a delay of 3 seconds. From 16 on the numbers
        // are all even, so the late moments have no delay.
        WindowManager::Show<Cellar>({}, {.showDelay = frames % 2 == 0 ? 0.f : 3.f});
        RunUntil([] { return SceneLoader::LoaderState() == SceneLoaderState::Idle; });
        Settle();
        EXPECT_THAT(World::FindAll<Pantry>(Inactive::Include), IsEmpty());
        // The old scene's Pantry must also give back its template, or the asset would stay in use.
        EXPECT_EQ(Assets::UseCount(Assets::Get<Template>("Pantry")), 0);
        // One that was asked for behind the curtain has waited for the new scene.
        EXPECT_EQ(Assets::UseCount(Assets::Get<Template>("Cellar")), Top() == "Cellar" ? 1 : 0);
        // The complaint comes when the show went through the queue, which depends on the moment.
        // Unless it is removed, ExpectBareScene() would fail on it.
        std::erase(complaints, "QueueInfo doesn't define a priority for type Cellar, will return 0");
        WindowManager::HideCurrent();
        ExpectBareScene();
    }
    // Windows that go down with their scene do not run their hide actions, in any of the runs.
    EXPECT_THAT(TakeDiary(), testing::Not(testing::Contains("action")));
}

using WindowQueueTest = WindowManagerTest;

TEST_F(WindowQueueTest, RunsByPriorityThenArrivalAndWaitsForEachWindow) {
    // Priorities are set relative to a known one. The higher goes first and equals go by arrival,
    // so Pantry, "Nothing" and "second" at levelUp - 5 come before Cellar at levelUp - 6, although
    // Cellar was queued earlier.
    const int levelUp = QueueInfo::GetBasePriority("LevelUpScreen");
    WindowManager::QueueAction(Note("last"), "Chore");
    WindowManager::QueueWindow<Cellar>({}, {.priority = levelUp - 6});
    WindowManager::QueueWindow<Pantry>({}, {.priority = levelUp - 5});
    // An empty action must be passed over without stopping the queue.
    WindowManager::QueueAction({}, "Nothing", levelUp - 5);
    WindowManager::QueueAction(Note("second"), "Chore", levelUp - 5);
    EXPECT_EQ(WindowManager::NextTypeInQueue(), "Pantry");
    EXPECT_TRUE(WindowManager::DoesQueueContainType({"Attic", "Cellar"}));
    // The queue does not start at once: after 0.08 seconds nothing is showing yet.
    RunSeconds(0.08);
    EXPECT_FALSE(WindowManager::IsShowing());
    Settle();
    EXPECT_THAT(TakeDiary(), ElementsAre("show Pantry"));
    // Hiding Pantry frees the queue, which runs "second" and then opens Cellar. The next hide lets
    // "last" through.
    WindowManager::HideCurrent();
    Settle();
    WindowManager::HideCurrent();
    ExpectBareScene();
    EXPECT_THAT(TakeDiary(), ElementsAre("hide Pantry", "second", "show Cellar", "hide Cellar", "last"));

    WindowManager::QueueAction(Note("later"), "Chore");
    Settle();
    EXPECT_THAT(TakeDiary(), ElementsAre("later")) << "after a last action that opened nothing";
    EXPECT_EQ(WindowManager::NextTypeInQueue(), std::nullopt);
}

TEST_F(WindowQueueTest, OnlyWhatNeedNotWaitComesOverAnOpenWindow) {
    Open<Pantry>({.hideAction = Note("action")});
    WindowManager::QueueAction(Note("patient"), "Chore", 9);
    // Cellar comes up over Pantry, while the action queued before it keeps waiting in spite of its
    // priority of 9.
    WindowManager::QueueWindow<Cellar>({}, {.waitForManagerToHide = false});
    Settle();
    WindowManager::HideCurrent();
    EXPECT_FALSE(WindowManager::IsQueueEmpty());
    // Drops the waiting action for good. The diary must show neither "patient" nor "action", the
    // hide action of Pantry.
    WindowManager::ClearQueue();
    WindowManager::HideCurrent();
    ExpectBareScene();
    EXPECT_THAT(TakeDiary(), ElementsAre("show Pantry", "show Cellar", "hide Cellar", "hide Pantry"));
}

TEST_F(WindowQueueTest, AnActionThatOpensNothingOverAWindowDoesNotHoldUpTheNext) {
    WindowManager::Show<Pantry>();
    Settle();
    for (const char* word : {"first", "second"}) {
        // The false lets the action run over the open window. It opens nothing, so no hide will
        // follow to set the queue going again, and the second word shows whether the queue went on
        // by itself.
        WindowManager::QueueAction(Note(word), "TooltipManager", 0, false);
        Settle();
        EXPECT_EQ(s_diary->back(), word);
    }
}

TEST_F(WindowQueueTest, AnActionThatOpensNothingBesideOthersThatWaitDoesNotHoldUpTheNext) {
    Open<Pantry>();
    // This one stays in the queue until Pantry closes, so the queue is not empty while the others
    // pass it.
    WindowManager::QueueAction(Note("patient"), "Chore");
    for (const char* word : {"first", "second"}) {
        WindowManager::QueueAction(Note(word), "TooltipManager", 0, false);
        Settle();
        EXPECT_EQ(s_diary->back(), word);
    }
    EXPECT_FALSE(WindowManager::InvokingQueuedActions());
    WindowManager::HideCurrent();
    Settle();
    EXPECT_EQ(s_diary->back(), "patient");
}

TEST_F(WindowQueueTest, OneFailureDoesNotHoldUpTheRest) {
    // One action that throws and one window without a template stand before Pantry. Both leave an
    // exception, and the queue must still reach the third entry.
    WindowManager::QueueAction([] { throw InvalidOperationException("spilt"); }, "Chore");
    WindowManager::QueueWindow<Cellar>({}, {.windowKey = "Attic"});
    WindowManager::QueueWindow<Pantry>();
    Settle();
    EXPECT_EQ(Top(), "Pantry");
    EXPECT_EQ(TakeExceptions().size(), 2u);
}

TEST_F(WindowQueueTest, WhatIsDueBehindTheCurtainComesInTheNextScene) {
    const Handle<Cellar> cellar = Open<Cellar>();
    WindowManager::QueueWindow<Pantry>();
    SceneLoader::LoadScene("BareScene");
    RunUntil(SceneLoader::IsShowing);
    // Pantry becomes due when Cellar goes, but at that moment the curtain is closed. It must
    // neither open in the old scene nor get lost with it.
    cellar->Hide();
    RunUntil([] { return SceneLoader::LoaderState() == SceneLoaderState::Idle; });
    Settle();
    EXPECT_THAT(TakeDiary(), ElementsAre("show Cellar", "hide Cellar", "show Pantry"));
}

TEST_F(WindowQueueTest, AShowDuringACutsceneFollowsItWithoutFadeDelayOrHideAction) {
    const Handle<TestCutscene> playhouse = SceneObject::Create("TestCutscene")->Add<TestCutscene>();
    WindowManager::SetCutscenePlayer(playhouse);
    // Nothing opens, so the result is none. The complaint about the priority shows that the
    // request went into the queue.
    EXPECT_FALSE(Open<Pantry>({.hideAction = Note("action"), .showDelay = 5}));
    EXPECT_THAT(complaints, ElementsAre("QueueInfo doesn't define a priority for type Pantry, will return 0"));

    playhouse->StopCutscene();
    WindowManager::OnCutsceneFinished();
    // Checked before any time passes: a dark veil proves that neither the fade nor the 5 seconds
    // of delay were kept.
    EXPECT_GT(Named("Veil")->Require<Image>()->GetColor().a, 0.5f);
    Settle();
    WindowManager::HideCurrent();
    EXPECT_THAT(TakeDiary(), ElementsAre("show Pantry", "hide Pantry"));
}

} // namespace
} // namespace Velmor
