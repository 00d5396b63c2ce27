/*
 * Plays cutscenes in a simulated client and judges them by what appears on screen, what the two
 * speaker slots hold and which events fire. The fixture writes small scripts and texts into a
 * scratch folder, loads the manager on top of them and notes its events in a diary in the order
 * they come. A test starts a scene with a play call, runs frames until the moment it is after,
 * then taps, stops the scene or starts another. ExpectOver afterwards checks that the ended scene
 * left no state, flag or model behind.
 */
#include "client/characters/cutscenes/CutsceneCharacterController.h"
#include "client/characters/cutscenes/CutsceneManager.h"
#include "client/characters/models/CharacterModelController.h"
#include "client/frame/input/EventSystemController.h"
#include "client/frame/scenes/SceneLoader.h"
#include "client/frame/state/StateManager.h"
#include "client/ui/text/Localization.h"
#include "client/ui/text/StringUtility.h"
#include "platform/assets/Assets.h"
#include "platform/assets/TextAsset.h"
#include "platform/desktop/Process.h"
#include "platform/input/Input.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "tests/support/Scratch.h"
#include "tests/support/client/ClientTest.h"

namespace Velmor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The shipped templates and texts, with scenes and characters' lines of its own.
class CutsceneTest : public ClientTest {
protected:
    // The content is written before the world is made on the folder, and the manager is loaded
    // before its slots are looked up and its events are heard.
    CutsceneTest() {
        // The scripts' folder is not among the links, so the scenes written below are the only
        // ones the manager can find.
        for (const char* shipped : {"baked", "templates", "data", "design"}) {
            std::filesystem::create_directory_symlink(FindContentFolder() / shipped, folder / shipped);
        }
        // The texts are copied, not linked whole, because the fixture writes its own file below
        // text. A link to the shipped text folder would send that write into the shipped content.
        for (const char* sheets : {"text/StartUp_en", "text/Main_en"}) {
            std::filesystem::create_directories(folder / sheets);
            std::filesystem::copy(FindContentFolder() / sheets, folder / sheets,
                                  std::filesystem::copy_options::recursive);
        }
        // CUSTOMIZE stands in for the speaker and the line that PlayCustomizedCutscene is given.
        // With no line given, the "..." of the table below is shown.
        folder.Write("cutscenes/Zavoderar_Customizable.dialogue",
                     "== Start\n> char CUSTOMIZE left Talk\nCUSTOMIZE: line\n");
        folder.Write("cutscenes/Zavoderar_Customizable.lines.csv", "id,text\nZavoderar_Customizable-line,...\n");
        // Clip enters on the left and speaks, Rirarid answers from the right, and two options
        // follow. Stay leads to one more line, while Go only sends Clip out.
        folder.Write("cutscenes/Clip_Visit.dialogue", R"(
== Start
> char Clip left Wave
Clip: hello
> char Rirarid right
Rirarid: hush
? stay -> Stay
? go -> Go

== Stay
Clip: tea

== Go
> out Clip
)");
        folder.Write("cutscenes/Clip_Visit.lines.csv",
                     "id\nClip_Visit-hello\nClip_Visit-hush\nClip_Visit-stay\nClip_Visit-go\nClip_Visit-tea\n");
        // A line's key is its id without the script's name, and its file is that of the character
        // the script is named after, not of the speaker. So Clip_Visit-hush, spoken by Rirarid, is
        // found here under "hush", and "hello" serves Clip_Visit, Clip_Crowd and Clip_Dusk alike.
        folder.Write("text/Cutscenes/en/Clip_en_localization.json", R"({"Clip": {
            "hello": "Hello, $playerName! I mended the kettle.", "hush": "Hush, Clip.", "stay": "Stay", "go": "Go",
            "tea": "Tea, then."}})");
        // The third character is given no side while both sides are taken, so the manager has to
        // choose one.
        folder.Write("cutscenes/Clip_Crowd.dialogue",
                     "== Start\n> char Clip left\n> char Rirarid right\n> char Zavoderar\nZavoderar: hello\n");
        folder.Write("cutscenes/Clip_Crowd.lines.csv", "id\nClip_Crowd-hello\n");
        // The fade comes first, so a test can catch the scene while the fade image is on and
        // nobody has spoken yet.
        folder.Write("cutscenes/Clip_Dusk.dialogue", "== Start\n> fade\n> char Clip left\nClip: hello\n");
        folder.Write("cutscenes/Clip_Dusk.lines.csv", "id\nClip_Dusk-hello\n");
        // A scene whose character has no lines anywhere.
        folder.Write("cutscenes/Nobody_Visit.dialogue", "== Start\nClip: hello\n");
        folder.Write("cutscenes/Nobody_Visit.lines.csv", "id\nNobody_Visit-hello\n");

        world.emplace(WorldSetup{host, files, audio, folder.Path()});
        // Each rig carries one CharacterModelController, so counting these components counts the
        // characters' models in the world.
        for (const char* character : {"Clip", "Rirarid", "Zavoderar"}) {
            AddTemplate(std::string(character) + "_ModelController",
                        R"(<CharacterRig component="CharacterModelController" m_animator="@."
                                         m_cutsceneAnimatorController="CutsceneCharacterAnimation"/>)");
        }
        Load({"StateManager", "EventSystemController", "OrientationManager", "SceneLoader", "CutsceneManager"});
        Await(Localization::LoadMainLocalizationDictionary("en"));
        StringUtility::SetArgument(StringUtility::PLAYER_NAME, "Ada");
        manager = CutsceneManager::Instance();
        left = Named("LeftSlot")->Require<CutsceneCharacterController>();
        right = Named("RightSlot")->Require<CutsceneCharacterController>();
        // The first two events tell of the same end, but a scene change empties OnCutsceneFinished
        // and leaves the permanent one. Both are heard so that the tests can tell them apart.
        CutsceneManager::OnCutsceneFinished->Add(this, [this] { diary.push_back("finished"); });
        CutsceneManager::OnCutsceneFinishedPermanent->Add(this, [this] { diary.push_back("finished permanent"); });
        CutsceneManager::OnCutsceneStarted->Add(this, [this] { diary.push_back("started"); });
        // This comes from the dialogue runner, not from the manager's events, so a scene whose
        // dialogue did not begin adds no "completed".
        manager->Runner()->SetCompletionHandler(this, [this] { diary.push_back("completed"); });
    }

    static std::string Line() { return Named("SpokenLine")->Require<Label>()->PlainText(); }
    static int Visible() { return Named("SpokenLine")->Require<Label>()->VisibleCharacters(); }
    static bool ShowsLine() { return Named("TextBox")->IsActiveInHierarchy(); }
    // Reads the name on the left side only, so it suits moments when the left slot is speaking.
    // The label is found even while it is inactive.
    static std::string Speaker() { return Named("LeftName")->FindInChildren<Label>(Inactive::Include)->PlainText(); }

    // Returns once the text box is up, which can be while the line is still being revealed.
    void WaitForLine() { RunUntil(ShowsLine, 5); }
    /// Shows the whole line with one tap, and goes on with another.
    void ReadOn() {
        Tap(MiddleOf("NextLine"));
        Tap(MiddleOf("NextLine"));
    }

    // Checks that an ended scene left nothing behind. Frames run first, so that work put off to
    // the next frame is done by then. Inactive models are counted too, so one that was only
    // hidden, not removed, fails the check.
    void ExpectOver() {
        RunFrames();
        EXPECT_FALSE(CutsceneManager::IsPlaying());
        EXPECT_FALSE(StateManager::HasState("CutsceneManager"));
        EXPECT_FALSE(Named("Dialogue")->IsActiveSelf());
        for (const Handle<CutsceneCharacterController>& slot : {left, right}) {
            EXPECT_EQ(slot->CurrentCharacter, "");
            EXPECT_FALSE(slot->IsLoadingCharacter || slot->IsMoving || slot->IsSettingVisiblity || slot->Appeared);
            EXPECT_FALSE(slot->Model());
        }
        EXPECT_THAT(World::FindAll<CharacterModelController>(Inactive::Include), IsEmpty());
    }

    ScratchFolder folder;
    Handle<CutsceneManager> manager;
    Handle<CutsceneCharacterController> left;
    Handle<CutsceneCharacterController> right;
    // What the manager and its runner reported, oldest first. Tests that play several scenes clear
    // it in between to see the events of one scene alone.
    std::vector<std::string> diary;
};

// Follows Clip_Visit down its Stay branch to its natural end. The three reports of the end come in
// a fixed order, the same one that a stop or a skip gives.
TEST_F(CutsceneTest, PlaysAStoryLineByLineWithBothSpeakers) {
    CutsceneManager::PlayCutscene("Clip_Visit");
    EXPECT_TRUE(CutsceneManager::IsPlaying()) << "as soon as the call returns";
    WaitForLine();
    EXPECT_THAT(diary, ElementsAre("started"));
    EXPECT_EQ(left->CurrentCharacter, "Clip");
    EXPECT_TRUE(left->Appeared && left->Model());
    EXPECT_EQ(Speaker(), "Clip");
    EXPECT_EQ(Line(), "Hello, Ada! I mended the kettle.");

    RunFrames(2);
    EXPECT_GT(Visible(), 0);
    EXPECT_LT(Visible(), 10) << "the line is revealed letter by letter";
    Tap(MiddleOf("NextLine"));
    EXPECT_EQ(Visible(), CountOf(Line())) << "a tap during the reveal shows all of it";
    EXPECT_EQ(Line(), "Hello, Ada! I mended the kettle.");
    Tap(MiddleOf("NextLine"));
    WaitForLine();
    EXPECT_EQ(Line(), "Hush, Clip.");
    EXPECT_EQ(right->CurrentCharacter, "Rirarid");
    EXPECT_TRUE(left->Idle) << "the listener steps back";
    EXPECT_FALSE(right->Idle);
    // The speaker's image has to come after the listener's among their siblings, so this order
    // changes with whoever speaks.
    EXPECT_GT(right->RawImage()->GetTransform()->SiblingIndex(), left->RawImage()->GetTransform()->SiblingIndex());

    ReadOn();
    RunUntil([] { return Named("Option1")->IsActiveInHierarchy(); });
    EXPECT_EQ(Named("Option1")->FindInChildren<Label>()->PlainText(), "Stay");
    // The script offers two options, so the third button has to stay off.
    EXPECT_FALSE(Named("Option3")->IsActiveSelf());
    Tap(MiddleOf("Option1"));
    WaitForLine();
    EXPECT_EQ(Line(), "Tea, then.");
    ReadOn();
    RunUntil([] { return !CutsceneManager::IsPlaying(); });
    EXPECT_THAT(diary, ElementsAre("started", "finished", "finished permanent", "completed"));
    ExpectOver();
    EXPECT_THAT(complaints, IsEmpty());
}

TEST_F(CutsceneTest, ACustomizedSceneSaysItsOneLineAndNoOtherSceneDoes) {
    struct Case {
        std::optional<std::string> character;
        std::string speaker;
    };
    // Without a character the scene falls back to Zavoderar, and with one that character takes
    // both the slot and the name plate. The argument $playerName is filled in here as in a shipped
    // text.
    for (const Case& each : {Case{std::nullopt, "Zavoderar"}, Case{"Rirarid", "Rirarid"}}) {
        CutsceneManager::PlayCustomizedCutscene(each.character, "Mind the mist, $playerName.");
        EXPECT_TRUE(CutsceneManager::IsPlaying());
        WaitForLine();
        EXPECT_EQ(left->CurrentCharacter, each.speaker);
        EXPECT_EQ(Speaker(), each.speaker);
        EXPECT_EQ(Line(), "Mind the mist, Ada.");
        ReadOn();
        RunUntil([] { return !CutsceneManager::IsPlaying(); });
    }
    CutsceneManager::PlayCustomizedCutscene("Clip", std::nullopt);
    WaitForLine();
    EXPECT_EQ(Line(), "...");
    ReadOn();
    RunUntil([] { return !CutsceneManager::IsPlaying(); });

    // An ordinary scene after the customized ones has to show its own text, which fails if the
    // line given earlier is still kept.
    CutsceneManager::PlayCutscene("Clip_Visit");
    WaitForLine();
    EXPECT_EQ(Line(), "Hello, Ada! I mended the kettle.");
    manager->StopCutscene();
    ExpectOver();
}

// The gate is set for 60 seconds, far longer than the test runs, so every tap here falls within
// it.
TEST_F(CutsceneTest, ItsButtonsWorkWhileTheInterfaceIsGatedAndOnlyForATapThatStaysOnThem) {
    CutsceneManager::PlayCutscene("Clip_Visit");
    WaitForLine();
    EventSystemController::StartDisableInputTimer(60);
    RunFrames();
    ASSERT_FALSE(Input::IsUiEnabled());
    ReadOn();
    WaitForLine();
    EXPECT_EQ(Line(), "Hush, Clip.") << "one tap, one step";

    // A press on Skip that is lifted 200 away from it is no tap, so the scene has to go on.
    Press(MiddleOf("Skip"));
    MoveTo(MiddleOf("Skip") + Vector2(0, -200));
    Lift(MiddleOf("Skip") + Vector2(0, -200));
    EXPECT_TRUE(CutsceneManager::IsPlaying());
    // There is no wait after this tap: the scene has ended, with all its reports, by the time the
    // tap is over.
    Tap(MiddleOf("Skip"));
    EXPECT_THAT(diary, ElementsAre("started", "finished", "finished permanent", "completed"));
    ExpectOver();
}

TEST_F(CutsceneTest, AStopEndsTheSceneOnceAndAnotherMayFollowAtOnce) {
    CutsceneManager::PlayCutscene("Clip_Visit");
    WaitForLine();
    manager->StopCutscene();
    // The second stop finds no scene running and has to do nothing, or the diary would hold the
    // end twice.
    manager->StopCutscene();
    EXPECT_THAT(diary, ElementsAre("started", "finished", "finished permanent", "completed"));
    ExpectOver();

    // Whoever hears of the end may start the next scene.
    diary.clear();
    // This runs inside StopCutscene, so the second scene begins while the first is still being
    // ended. What is left of that ending must not hide the dialogue or empty the left slot. The
    // handler stays on the event, so the test leaves "Again!" running; ending it would start it
    // anew.
    CutsceneManager::OnCutsceneFinished->Add(this, [] { CutsceneManager::PlayCustomizedCutscene("Clip", "Again!"); });
    CutsceneManager::PlayCutscene("Clip_Visit");
    WaitForLine();
    manager->StopCutscene();
    EXPECT_TRUE(CutsceneManager::IsPlaying());
    WaitForLine();
    EXPECT_EQ(Line(), "Again!");
    EXPECT_TRUE(Named("Dialogue")->IsActiveSelf());
    EXPECT_EQ(left->CurrentCharacter, "Clip") << "the end of the first leaves the speaker of the second alone";
    EXPECT_TRUE(left->Appeared && left->Model());
}

// The running scene is ended in full, with its three reports, before the new one reports its
// start. All five entries are there when the second play call returns.
TEST_F(CutsceneTest, APlayWhileASceneRunsEndsThatSceneAndShowsTheNew) {
    CutsceneManager::PlayCutscene("Clip_Visit");
    WaitForLine();
    CutsceneManager::PlayCustomizedCutscene("Rirarid", "Me next.");
    EXPECT_THAT(diary, ElementsAre("started", "finished", "finished permanent", "completed", "started"));
    WaitForLine();
    EXPECT_EQ(Line(), "Me next.");
    EXPECT_EQ(left->CurrentCharacter, "Rirarid");
    EXPECT_TRUE(Named("Dialogue")->IsActiveSelf());
    EXPECT_TRUE(StateManager::HasState("CutsceneManager"));
    ReadOn();
    RunUntil([] { return !CutsceneManager::IsPlaying(); });
    ExpectOver();
}

TEST_F(CutsceneTest, AStopWhileASpeakerLoadsOrWalksLeavesNothingForTheNextScene) {
    // Three points at which work is under way: the left model still loading, the left one walking
    // in, and the right one walking in.
    const std::vector<std::function<bool()>> moments{[this] { return left->IsLoadingCharacter; },
                                                     [this] { return left->IsMoving && left->Model(); },
                                                     [this] { return right->IsMoving && right->Model(); }};
    for (const std::function<bool()>& moment : moments) {
        CutsceneManager::PlayCutscene("Clip_Visit");
        RunUntil([&] {
            // Rirarid comes in only after Clip's first line, so the third moment is reached by
            // tapping on. No tap is made once the moment has come, as it could move the scene past
            // it.
            if (ShowsLine() && !moment()) {
                Tap(MiddleOf("NextLine"));
            }
            return moment();
        });
        manager->StopCutscene();
        // Gives a late model or an unfinished walk time to turn up before the slots are checked.
        RunSeconds(0.5);
        ExpectOver();

        CutsceneManager::PlayCutscene("Clip_Visit");
        WaitForLine();
        EXPECT_EQ(Line(), "Hello, Ada! I mended the kettle.");
        manager->StopCutscene();
        ExpectOver();
    }
    EXPECT_THAT(complaints, IsEmpty());
}

TEST_F(CutsceneTest, WhatTheEndedSceneWasDoingStaysOutOfTheNext) {
    struct Case {
        const char* script;
        std::function<bool()> moment;
    };
    const std::vector<Case> cases{{"Clip_Dusk", [] { return Named("Fade")->Require<Image>()->IsEnabled(); }},
                                  {"Clip_Visit", [this] { return left->IsMoving && left->Model(); }}};
    for (const Case& each : cases) {
        CutsceneManager::PlayCutscene(each.script);
        RunUntil(each.moment);
        CutsceneManager::PlayCustomizedCutscene("Rirarid", "Me next.");
        WaitForLine();
        // A fade or walk left over from the ended scene would have this long to hide the new line
        // or move its speaker.
        RunSeconds(2.5);
        EXPECT_TRUE(ShowsLine()) << each.script;
        EXPECT_EQ(Line(), "Me next.");
        EXPECT_FALSE(Named("Fade")->Require<Image>()->IsEnabled());
        EXPECT_TRUE(left->Appeared && !left->IsMoving);
        ReadOn();
        RunUntil([] { return !CutsceneManager::IsPlaying(); });
        ExpectOver();
    }
    EXPECT_THAT(complaints, IsEmpty());
}

TEST_F(CutsceneTest, EveryScriptIsLetGoOnceItsSceneIsOverThoughAnotherFollowsFromItsEnd) {
    std::function<void()> follow;
    CutsceneManager::OnCutsceneFinished->Add(this, [&follow] {
        if (follow) {
            // The function is taken out of follow before it is called, so it runs for one end
            // only. The first stop starts the follower, and the second finds follow empty, so the
            // scene is truly over for ExpectOver.
            std::exchange(follow, {})();
        }
    });
    const std::vector<std::function<void()>> followers{[] { CutsceneManager::PlayCutscene("Clip_Crowd"); },
                                                       [] { CutsceneManager::PlayCustomizedCutscene("Clip", "Bye."); }};
    for (const std::function<void()>& follower : followers) {
        follow = follower;
        CutsceneManager::PlayCutscene("Clip_Visit");
        WaitForLine();
        manager->StopCutscene();
        EXPECT_TRUE(!follow && CutsceneManager::IsPlaying());
        WaitForLine();
        manager->StopCutscene();
        ExpectOver();
    }
    for (const char* script : {"Clip_Visit", "Clip_Crowd"}) {
        // A count of zero means that each play gave its script back. Clip_Visit was played twice,
        // and both times its end was interrupted by the start of another scene.
        EXPECT_EQ(Assets::UseCount(Assets::Find<TextAsset>(script)), 0) << script;
    }
}

// Clip stood on the left and gives way to Zavoderar, while Rirarid stays on the right as the
// listener. Two models in all show that Clip's was let go.
TEST_F(CutsceneTest, AThirdSpeakerTakesTheLeftSideFromWhoeverStandsThere) {
    CutsceneManager::PlayCutscene("Clip_Crowd");
    WaitForLine();
    EXPECT_EQ(left->CurrentCharacter, "Zavoderar");
    EXPECT_EQ(right->CurrentCharacter, "Rirarid");
    EXPECT_TRUE(left->Appeared && !left->Idle && right->Idle);
    EXPECT_EQ(Speaker(), "Zavoderar");
    EXPECT_EQ(World::FindAll<CharacterModelController>().size(), 2u);
}

// SetCharacter returns true when the character still has to come into view, and false when it
// already stands there. Naming the held character again keeps the same model in either case, even
// after it has walked out.
TEST_F(CutsceneTest, ASlotGivenTheCharacterItHoldsKeepsItsModel) {
    EXPECT_TRUE(left->SetCharacter("Clip", ""));
    RunUntil([this] { return !left->IsLoadingCharacter; });
    const Handle<CharacterModelController> clip = left->Model();
    ASSERT_TRUE(clip);
    EXPECT_TRUE(left->SetCharacter("Clip", "Happy")) << "not in view yet";
    StartFreeRoutine(left->Appear(true));
    RunUntil([this] { return left->Appeared; });
    EXPECT_FALSE(left->SetCharacter("Clip", "Happy"));
    EXPECT_FALSE(left->SetCharacter("Clip", ""));
    EXPECT_EQ(left->Model(), clip);
    EXPECT_EQ(World::FindAll<CharacterModelController>().size(), 1u);

    StartFreeRoutine(left->Appear(false));
    RunUntil([this] { return !left->Appeared; });
    EXPECT_TRUE(left->SetCharacter("Clip", "")) << "one who has left comes in anew";
    EXPECT_EQ(left->Model(), clip);

    EXPECT_TRUE(left->SetCharacter("Rirarid", ""));
    // The slot is emptied while Rirarid is still loading, so the load ends with no slot waiting
    // for it.
    left->ResetController();
    RunSeconds(0.2);
    EXPECT_FALSE(left->Model());
    EXPECT_THAT(World::FindAll<CharacterModelController>(Inactive::Include), IsEmpty())
        << "a model that arrives after the slot was emptied is let go";
}

TEST_F(CutsceneTest, ASlotStepsBackOnceHoweverOftenItIsToldToListen) {
    left->SetCharacter("Clip", "");
    StartFreeRoutine(left->Appear(true));
    RunUntil([this] { return left->Appeared; });
    const Handle<Transform> clip = left->Model()->GetTransform();
    const Vector3 speaking = clip->LocalPosition();
    // Passing true moves the model to the listener's place; it is not hidden.
    StartFreeRoutine(left->SetExistingCharacterVisibility(true));
    RunUntil([this] { return !left->IsSettingVisiblity; });
    const Vector3 listening = clip->LocalPosition();
    EXPECT_NE(listening, speaking);

    EXPECT_FALSE(StartFreeRoutine(left->SetExistingCharacterVisibility(true))) << "over at once";
    EXPECT_FALSE(left->IsMoving || left->IsSettingVisiblity);
    // A second step back would show as a further shift from the listening position within this
    // time.
    RunSeconds(0.5);
    EXPECT_EQ(clip->LocalPosition(), listening);
}

TEST_F(CutsceneTest, ASlotFilmsIntoAPictureOfItsImagesShapeUntilItIsEmptied) {
    const Handle<TextureImage> picture = left->RawImage();
    // As during a cutscene, so that the image hears of the screen's turns.
    Named("Dialogue")->SetActive(true);
    left->SetCharacter("Clip", "");
    const TextureRef portrait = picture->GetTexture();
    ASSERT_TRUE(portrait);
    // The width is 1024 and the height follows the image's shape: 1600 here, and 1024 for the
    // square image further down.
    EXPECT_EQ(portrait->Size(), (PixelSize{1024, 1600})) << "as tall for its width as the image";
    EXPECT_EQ(portrait->Depth(), TargetDepth::Bits16);

    // A new shape does not touch a picture already made for this orientation; only emptying the
    // slot drops it.
    picture->GetRect()->SetSizeDelta({640, 640});
    RunFrames();
    left->UpdateRenderTexture(ScreenOrientation::Portrait);
    EXPECT_EQ(picture->GetTexture(), portrait) << "kept as it was made";
    host.Resize({1920, 1080});
    RunFrames();
    EXPECT_NE(picture->GetTexture(), portrait) << "one for each way the screen is turned";

    left->ResetController();
    EXPECT_FALSE(picture->GetTexture());
    host.Resize({540, 960});
    RunFrames();
    EXPECT_FALSE(picture->GetTexture()) << "an empty slot leaves its picture alone";
    picture->GetRect()->SetSizeDelta({640, 640});
    RunFrames();
    left->SetCharacter("Clip", "");
    EXPECT_EQ(picture->GetTexture()->Size(), (PixelSize{1024, 1024})) << "made anew, to the image's shape now";
}

// Missing_Visit has no script, and Nobody_Visit has one but no text file for its character. Both
// count as playing at first and then end by themselves with one complaint each. Neither "started"
// nor "completed" is reported, as no dialogue ran.
TEST_F(CutsceneTest, AStartThatCannotPlayEndsAsAnyScene) {
    for (const char* script : {"Missing_Visit", "Nobody_Visit"}) {
        diary.clear();
        CutsceneManager::PlayCutscene(script);
        EXPECT_TRUE(CutsceneManager::IsPlaying());
        RunUntil([] { return !CutsceneManager::IsPlaying(); }, 1);
        EXPECT_THAT(diary, ElementsAre("finished", "finished permanent")) << script;
        ExpectOver();
    }
    EXPECT_THAT(complaints, ElementsAre(HasSubstr("Missing_Visit"), HasSubstr("Nobody_Visit")));
}

TEST_F(CutsceneTest, AStopOrASceneChangeDuringTheShowDelayOrTheLoadCancelsTheStart) {
    struct Case {
        float delay;
        bool sceneChange;
    };
    // A scene change empties the fixture's own handler too, so those come last.
    for (const Case& each : {Case{0.6f, false}, Case{0, false}, Case{0.6f, true}, Case{0, true}}) {
        // With a delay of 0.6 the cancel comes after 0.2 seconds, within the delay. With none it
        // comes right after the play call, while the script is still loading.
        diary.clear();
        if (each.delay > 0) {
            CutsceneManager::SetShowDelay(each.delay);
            EXPECT_TRUE(StateManager::HasState("CutsceneManager"));
        }
        CutsceneManager::PlayCutscene("Clip_Visit");
        EXPECT_TRUE(CutsceneManager::IsPlaying());
        if (each.delay > 0) {
            RunSeconds(0.2);
        }
        if (each.sceneChange) {
            SceneLoader::OnStartSceneChangePermanent->Raise();
        } else {
            manager->StopCutscene();
        }
        EXPECT_FALSE(CutsceneManager::IsPlaying());
        // Longer than the 0.4 seconds left of the delay, so a start that was not really cancelled
        // would show itself by now.
        RunSeconds(1);
        EXPECT_FALSE(manager->IsDialogueRunning());
        ExpectOver();
        const std::vector<std::string> expected = each.sceneChange
                                                      ? std::vector<std::string>{"finished permanent"}
                                                      : std::vector<std::string>{"finished", "finished permanent"};
        EXPECT_EQ(diary, expected) << "a scene change empties the events that are not permanent";
        EXPECT_EQ(Assets::UseCount(Assets::Find<TextAsset>("Clip_Visit")), 0) << "the script that came late is let go";
    }
}

// SetShowDelay takes the state before there is a scene. If none follows, the state is given back
// between 4.5 and 5.5 seconds later, so that it is not held for good.
TEST_F(CutsceneTest, AShowDelayWithNothingShownTimesOut) {
    CutsceneManager::SetShowDelay(0.6f);
    RunSeconds(4.5);
    EXPECT_TRUE(StateManager::HasState("CutsceneManager"));
    RunSeconds(1);
    EXPECT_FALSE(StateManager::HasState("CutsceneManager"));
    CutsceneManager::PlayCutscene("Clip_Visit");
    // The delay was forgotten with the state, so the scene comes without it.
    RunUntil(ShowsLine, 0.9);
}

} // namespace
} // namespace Velmor
