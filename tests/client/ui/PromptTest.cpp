/*
 * These tests cover the markers that point at something to tap and the block prompt that darkens
 * the screen around one button. Buttons are built at known screen positions, and real presses are
 * sent to them. What was heard is collected as words in one string, so a comparison checks order
 * and number together. Time matters throughout: a marker appears after a delay, and a change of
 * state hides it for a while, so the waits lie just before or just after such a moment.
 */
#include "client/frame/input/EventSystemController.h"
#include "client/frame/state/StateManager.h"
#include "client/ui/camera/TargetCamera.h"
#include "client/ui/prompts/ButtonPrompt.h"
#include "client/ui/prompts/OnMouseBehaviourPrompt.h"
#include "client/ui/prompts/PromptManager.h"
#include "platform/input/Input.h"
#include "platform/world/Camera.h"
#include "platform/world/SpriteRenderer.h"
#include "tests/support/client/GatedTest.h"

namespace Velmor {
namespace {

class PromptTest : public GatedTest {
protected:
    Handle<Button> MakeButton(Vector2 at, std::string name = "click") {
        const auto button =
            Make(R"(<Canvas><Image color="#fff" component="Button" click="none" size="200,100"/></Canvas>)")
                ->FindInChildren<Button>();
        // Anchored positions count from the centre of the canvas, so the screen position is made
        // relative to Middle, which is (540, 960). A button at (800, 300) gets (260, -660).
        button->GetRect()->SetAnchoredPosition(at - Middle);
        Listen(button->OnClick(), std::move(name));
        return button;
    }
    Handle<Prompt> Prompted(const Handle<Button>& button, const PromptOptions& options = {}) {
        const Handle<Prompt> prompt = PromptManager::AddPrompt(button, options).prompt;
        Listen(prompt->OnPromptClicked, "prompt");
        return prompt;
    }
    static bool Shows(const Handle<Prompt>& prompt) {
        // Inactive objects are included in the search, so a hidden marker is still found and
        // answers false.
        return prompt->FindInChildren<Image>(Inactive::Include)->IsActiveAndEnabled();
    }
};

TEST_F(PromptTest, AButtonsPromptHearsTheClickFirstButOnlyWhileItShows) {
    const auto button = MakeButton(Middle);
    const auto prompt = Prompted(button);
    // A marker is still hidden after 0.4 seconds and is seen after 0.6, so the delay ends between
    // the two. Until then a tap goes straight to the button.
    RunSeconds(0.4);
    EXPECT_FALSE(Shows(prompt));
    Tap(Middle);
    EXPECT_EQ(TakeHeard(), "click ");

    // The button still has its prompt, so adding another returns the same one and reports that
    // nothing was created.
    EXPECT_FALSE(PromptManager::AddPrompt(button).created);
    EXPECT_TRUE(Prompted(button) == prompt);
    RunSeconds(0.6);
    EXPECT_TRUE(Shows(prompt));
    Tap(Middle);
    Tap(Middle);
    // The first tap reaches the prompt before the button and takes the marker away, so the second
    // tap is heard by the button alone.
    EXPECT_EQ(TakeHeard(), "prompt click click ");
    EXPECT_FALSE(Shows(prompt));
}

TEST_F(PromptTest, TheMarkerHangsOnTheCornerTowardsTheMiddle) {
    // Half a button is (100, 50), which is added or subtracted on each axis to get nearer to (540,
    // 960). For (800, 300) that gives (700, 350). A button exactly in the middle has no nearer
    // side and gets its upper right corner, (640, 1010).
    const std::pair<Vector2, Vector2> cases[] = {{{800, 300}, {700, 350}},
                                                 {{800, 1500}, {700, 1450}},
                                                 {{200, 1500}, {300, 1450}},
                                                 {{200, 300}, {300, 350}},
                                                 {Middle, {640, 1010}}};
    for (const auto& [at, corner] : cases) {
        const auto prompt = Prompted(MakeButton(at));
        RunSeconds(0.6);
        EXPECT_THAT(prompt->GetTransform()->Position(), IsAt(corner.x, corner.y));
    }
}

TEST_F(PromptTest, TheMarkerTurnsToWhereTheListAroundTheButtonLetsItBeSeen) {
    // A list in the lower half, with the button at its top edge or at its bottom edge.
    const std::pair<const char*, Vector2> cases[] = {{"top", {640, 810}}, {"bottom", {640, 310}}};
    for (const auto& [edge, corner] : cases) {
        // The list reaches from 160 to 960 in height. The button at the top covers 810 to 910, and
        // its marker hangs at 810, away from the list's edge, although the middle of the screen
        // lies above it. At the bottom the button covers 210 to 310 and the marker hangs at 310.
        const auto button = Make(Format(R"(<Canvas><Group clip="true" size="600,800" at="0,-400">
                                             <Image color="#fff" component="Button" click="none" size="200,100"
                                                    anchor="{0}" at="0,{1}"/>
                                           </Group></Canvas>)",
                                        edge, std::string_view(edge) == "top" ? -50 : 50))
                                ->FindInChildren<Button>();
        const auto prompt = Prompted(button);
        RunSeconds(0.6);
        EXPECT_THAT(prompt->GetTransform()->Position(), IsAt(corner.x, corner.y)) << edge;
    }
}

TEST_F(PromptTest, AChangeOfStateEndsALimitedPromptAndPausesTheOthers) {
    // A lifetime of zero means that the marker never shows. The last prompt is added to the
    // button's rectangle without options and so has no time limit.
    const std::vector prompts{Prompted(MakeButton(Middle), {.lifeTime = 0}),
                              Prompted(MakeButton(Middle), {.lifeTime = 1}),
                              Prompted(MakeButton(Middle), {.lifeTime = 1, .keepThroughStateChange = true}),
                              PromptManager::AddPrompt(MakeButton(Middle)->GetRect()).prompt};
    const auto showingAfter = [&](double seconds) {
        RunSeconds(seconds);
        std::string marks;
        for (const Handle<Prompt>& prompt : prompts) {
            // One character for each prompt, in the order of the list above.
            marks += Shows(prompt) ? 'x' : '-';
        }
        return marks;
    };
    EXPECT_EQ(showingAfter(0.6), "-xxx");
    StateManager::AddState("Anything");
    EXPECT_EQ(showingAfter(0.4), "----");
    // Take the delay as half a second. The third prompt was seen for 0.1 seconds before the state
    // changed, and came back half a second after it. Now, 1.3 seconds after the change, it has
    // been seen for about 0.9 seconds in all. After 0.2 seconds more it has passed its limit of
    // one second, so the hidden time was not counted. The second prompt does not come back at all.
    EXPECT_EQ(showingAfter(0.9), "--xx");
    EXPECT_EQ(showingAfter(0.2), "---x");
}

TEST_F(PromptTest, AButtonGetsItsClickBackFromADestroyedPromptAndAtASceneChange) {
    const auto button = MakeButton(Middle);
    const auto prompt = Prompted(button);
    Listen(prompt->OnPromptDestroyed, "destroyed");
    prompt->Owner()->Destroy();
    // The frames let the destruction take effect before the tap.
    RunFrames();
    Tap(Middle);
    EXPECT_EQ(TakeHeard(), "destroyed click ");

    // The destroyed prompt is forgotten, so this call creates a new one. The scene change then has
    // to give the click back while that prompt still exists.
    EXPECT_TRUE(PromptManager::AddPrompt(button).created);
    SceneLoader::OnStartSceneChangePermanent->Raise();
    button->OnClick().Invoke();
    EXPECT_EQ(heard, "click ");
}

TEST_F(PromptTest, AWorldPromptFetchesTheCameraOnceAndHearsTheRelease) {
    const auto camera = Make(R"(<Camera component="TargetCamera" position="0,0,-100"/>)")->GetTransform();
    const auto thing =
        Make(R"(<OnMouseTest position="30,0"><Collider size="4,4"/></OnMouseTest>)")->Require<OnMouseBehaviour>();
    const auto prompt = Cast<OnMouseBehaviourPrompt>(PromptManager::AddPrompt(thing).prompt);
    Listen(prompt->OnPromptClicked, "prompt");
    // The flag is set after the prompt was added but before a frame has run, so it is in place by
    // the time the marker appears.
    prompt->m_moveCameraToThis = true;
    RunSeconds(1);
    EXPECT_FLOAT_EQ(camera->Position().x, 30);
    EXPECT_TRUE(prompt->FindInChildren<SpriteRenderer>()->IsEnabled());
    // The object stands at x = 30, so a tap in the middle of the screen hits it because the camera
    // has moved there.
    Tap(Middle);
    EXPECT_EQ(heard, "prompt ");

    camera->SetPosition({0, 0, -100});
    // With the camera put back, the prompt is switched off until the object has been brought into
    // view.
    EXPECT_FALSE(PromptManager::AddPromptAndTargetCamera(thing).prompt->Owner()->IsActiveSelf());
    RunSeconds(1);
    EXPECT_TRUE(prompt->Owner()->IsActiveSelf());
    // The object ends at 0.8 of the screen's width, where focusing stops. A value of 0.5 would
    // mean that the prompt had centred the camera on it a second time.
    EXPECT_NEAR(Camera::Main()->WorldToViewport({30, 0, 0}).x, 0.8, 0.01);
}

TEST_F(PromptTest, TheClassThatIsAskedForChoosesTheMarker) {
    const auto heightOfMarker = [this](const char* className) {
        const auto thing = Make("<OnMouseTest/>")->Require<OnMouseBehaviour>();
        const AddedPrompt added = PromptManager::AddPrompt(thing, {.promptType = &*TypeInfo::Find(className)});
        return added.prompt->GetTransform()->LocalPosition().y;
    };
    EXPECT_GT(heightOfMarker("CloudAreaMB"), heightOfMarker("OnMouseBehaviour"));
    // Label has no marker of its own and falls back to the one for OnMouseBehaviour.
    EXPECT_EQ(heightOfMarker("Label"), heightOfMarker("OnMouseBehaviour"));
}

class BlockPromptTest : public PromptTest {
protected:
    void Block(const Handle<Button>& target, const BlockButtonOptions& options = {}) {
        PromptManager::SetBlockButton(target, options);
        RunFrames();
    }
    // Inactive objects are included, so the prompt is found and can be asked even when it is
    // switched off.
    static bool IsDark() { return World::Find<BlockPrompt>(Inactive::Include)->IsFadeOn(); }

    static constexpr Vector2 Elsewhere{200, 200};
    // This button covers 440 to 640 by 910 to 1010 and the other 100 to 300 by 150 to 250. They do
    // not overlap, so a tap on one can't hit the other.
    Handle<Button> button = MakeButton(Middle);
    Handle<Button> other = MakeButton(Elsewhere, "other");
};

TEST_F(BlockPromptTest, OnlyAWholePressOnTheButtonCounts) {
    Listen(*BlockPrompt::OnButtonClicked, "block");
    Block(button);
    EXPECT_THAT(OnScreen("Cutout"), IsRect(440, 910, 200, 100));
    Tap(Elsewhere);
    // A press that begins on the button and ends elsewhere does not count, nor does one that
    // begins elsewhere and ends on the button.
    Press(Middle);
    EXPECT_EQ(button->TargetGraphic()->GetColor(), button->PressedTint());
    Lift(Elsewhere);
    Press(Elsewhere);
    Lift(Middle);

    Press(Middle);
    // Input is blocked and released again while the finger is down. The frames in between let the
    // prompt notice it, and the press is then lost although it ends on the button.
    EventSystemController::SetHardBlock(true, other);
    RunFrames();
    EventSystemController::SetHardBlock(false, other);
    Lift(Middle);
    EXPECT_EQ(heard, "");

    Tap(Middle);
    RunFrames();
    Tap(Elsewhere);
    // The prompt's own event comes before the button's click. The block has ended by the next tap,
    // so the other button can be reached again.
    EXPECT_EQ(heard, "block click other ");
    EXPECT_EQ(button->TargetGraphic()->GetColor(), Color::White);
    EXPECT_FALSE(IsDark());
}

TEST_F(BlockPromptTest, ItWaitsUntilTheButtonIsReadyAndTheStateHasSettled) {
    bool ready = false;
    // The function reads the local variable by reference, so changing it later is enough to make
    // the button ready.
    Block(button, {.buttonReadyForActivationFunction = [&](Button&) { return ready; }});
    Tap(Middle);
    EXPECT_FALSE(Named("Cutout")->IsActiveSelf());
    ready = true;
    // The button becomes ready just as a state is added, so the next tap is still refused, this
    // time because of the state.
    StateManager::AddState("Anything");
    Tap(Middle);
    EXPECT_EQ(heard, "");
    RunSeconds(0.6);
    Tap(Middle);
    EXPECT_EQ(heard, "click ");
}

TEST_F(BlockPromptTest, AHandlerMayMoveItOnOrKeepIt) {
    // The new target is set from inside the click of the old one. When that click ends, the prompt
    // must not clear the target it has just been given.
    button->OnClick().Add(this, [this] { PromptManager::SetBlockButton(other); });
    other->OnClick().Add(this, [this] {
        // The flag becomes true only if the prompt still names this button as the one being
        // executed while its handler runs. The block then stays after the press, until it is
        // cleared by hand, which also resets the flag.
        BlockPrompt::SetBlockButtonWillBeClearedManually(BlockPrompt::CurrentExecuteButton() == other);
    });
    Block(button);
    Tap(Middle);
    Tap(Elsewhere);
    EXPECT_EQ(heard, "click other ");
    EXPECT_TRUE(PromptManager::IsButtonCurrentBlockButton(other));
    PromptManager::ClearBlockButton();
    EXPECT_FALSE(IsDark() || BlockPrompt::BlockButtonWillBeClearedManually());
}

TEST_F(BlockPromptTest, TheFadeCanOutlastThePress) {
    button->OnClick().Add(this, [] { StateManager::AddState("Opened"); });
    Block(button, {.waitToRemoveBlockPrompt = true});
    Tap(Middle);
    // The click adds a state, and the fade has to outlast it: the screen is still dark after 0.4
    // seconds and clear after 0.7.
    RunSeconds(0.4);
    EXPECT_TRUE(IsDark());
    RunSeconds(0.3);
    EXPECT_FALSE(IsDark());
}

TEST_F(BlockPromptTest, NeitherALostButtonNorAFailingOneLeavesInputDead) {
    Block(button);
    EXPECT_FALSE(Input::IsUiEnabled());
    button->Owner()->Destroy();
    // The block has switched UI input off, and the button that would end it is gone. The prompt
    // has to notice this by itself within three frames.
    RunFrames(3);
    EXPECT_TRUE(Input::IsUiEnabled() && !IsDark());

    other->OnClick().Add(this, [] { throw InvalidOperationException("Broken"); });
    Block(other);
    Tap(Elsewhere);
    RunFrames();
    // The exception must be reported exactly once, and the block must still be taken down after
    // it.
    EXPECT_EQ(TakeExceptions().size(), 1U);
    EXPECT_TRUE(Input::IsUiEnabled() && !IsDark());
}

TEST_F(BlockPromptTest, TheMessageKeepsClearOfTheHoleOnAnyScreen) {
    for (const PixelSize size : {PixelSize{1080, 1920}, PixelSize{540, 960}, PixelSize{2048, 1536}}) {
        host.Resize(size);
        for (const float y : {-200.0f, 0.0f, 200.0f}) {
            button->GetRect()->SetAnchoredPosition({0, y});
            // The block is set again for each position, so the message and the hand are placed
            // anew around the moved button.
            Block(button, {.text = "Press it"});
            EXPECT_FALSE(OnScreen("Message").Overlaps(button->ScreenRect().Union(OnScreen("Hand"))))
                << size.width << " " << y;
        }
    }
}

TEST_F(BlockPromptTest, AMessageIsConfirmedWithItsOwnButton) {
    PromptManager::ShowBlockPromptMessage("Read this");
    RunFrames();
    Tap(Elsewhere);
    EXPECT_TRUE(Named("Confirm")->IsActiveInHierarchy());
    Tap(MiddleOf("Confirm"));
    EXPECT_FALSE(PromptManager::IsBlockPromptActive() || IsDark());
    // Neither tap got through to the buttons underneath: the first fell on the other button, the
    // second on Confirm.
    EXPECT_EQ(heard, "");
}

} // namespace
} // namespace Velmor
