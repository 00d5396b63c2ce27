/*
 * Tests how a press on an object in the world turns into down, drag, up and cancel events, and
 * what holds it back: a cooldown, a drag, a second finger, the interface, a higher priority or an
 * input block. The fixture makes a camera and things with colliders, whose listeners each add a
 * word to the shared string heard. Tests simulate fingers at screen points and compare the words
 * in order; TakeHeard starts the text afresh, so each comparison covers only what happened since
 * the last one.
 */
#include "client/frame/input/EventSystemController.h"
#include "client/ui/pointer/OnMouseBehaviourQueue.h"
#include "client/ui/pointer/WorldButton.h"
#include "platform/assets/Authoring.h"
#include "platform/input/Input.h"
#include "platform/world/SpriteRenderer.h"
#include "platform/world/TouchCameraController.h"
#include "tests/support/client/GatedTest.h"

namespace Velmor {
namespace {

// Raises an event from the MouseCanceled hook, so that a cancel can be listened to like the down
// and up events.
class PressedThing final : public OnMouseBehaviour {
public:
    static void Describe(Type<PressedThing>& type) { type.Base<OnMouseBehaviour>(); }

    Event<> canceled;

private:
    void MouseCanceled() override { canceled.Raise(); }
};

class WorldPointerTest : public GatedTest {
protected:
    WorldPointerTest() { Make(R"(<Camera position="0,0,-100"/>)"); }

    Handle<PressedThing> MakeThing(const std::string& attributes = "") {
        const auto thing =
            Make("<PressedThing " + attributes + R"(><Collider size="4,4"/></PressedThing>)")->Require<PressedThing>();
        Listen(thing->MouseDownEvent, "down");
        Listen(thing->MouseUpEvent, "up");
        Listen(thing->canceled, "canceled");
        return thing;
    }

    static constexpr Vector2 Aside{545, 960};
};

TEST_F(WorldPointerTest, ATapEndsInOneCancelAndThenCoolsDown) {
    const auto thing = MakeThing();
    Press(Middle);
    EXPECT_TRUE(OnMouseBehaviour::LastSelected() == thing);
    Lift(Middle);
    // A cancel follows the up even after an ordinary tap, so the word alone does not mean that the
    // press failed.
    EXPECT_EQ(TakeHeard(), "down up canceled ");
    EXPECT_FALSE(OnMouseBehaviour::LastSelected());

    // The cooldown outlasts 0.3 seconds, so this tap is swallowed. The next one, 0.2 seconds
    // later, counts, which shows that a swallowed tap does not start the cooldown again.
    RunSeconds(0.3);
    Tap(Middle);
    EXPECT_EQ(TakeHeard(), "");
    RunSeconds(0.2);
    Tap(Middle);
    EXPECT_EQ(TakeHeard(), "down up canceled ");
}

TEST_F(WorldPointerTest, WhatADragDoesToThePress) {
    // Words after the bar come from the lift. By default the drag cancels the press and the lift
    // still gives an up; without that cancel the press lives until the lift; and where an up
    // requires a press, the lift after a cancelled one is silent.
    const std::pair<const char*, const char*> cases[] = {
        {"", "down canceled | up "},
        {R"(m_cancelIsPressedOnMouseDrag="false")", "down | up canceled "},
        {R"(m_requireIsPressedForMouseUp="true")", "down canceled | "},
    };
    for (const auto& [attributes, expected] : cases) {
        const auto thing = MakeThing(attributes);
        Press(Middle);
        MoveTo(Aside);
        EXPECT_TRUE(thing->IsPressed()) << "a flick is no drag yet";
        RunSeconds(0.06);
        heard += "| ";
        Lift(Aside);
        EXPECT_EQ(TakeHeard(), expected) << attributes;
        EXPECT_TRUE(thing->CanInteract()) << "a drag starts no cooldown";
        // The next case makes its thing in the same place, so this one must no longer be there to
        // take the press.
        thing->Owner()->SetActive(false);
    }
}

TEST_F(WorldPointerTest, ASecondFingerCancelsButTheDragGoesOn) {
    const auto thing = MakeThing();
    Press(Middle);
    // Listening starts after the first press, so the drag in the expected text comes from the time
    // after it.
    Listen(thing->MouseDragEvent, "drag");
    Press({100, 100}, 1);
    EXPECT_EQ(TakeHeard(), "down canceled drag ");
}

TEST_F(WorldPointerTest, TheInterfaceComesFirst) {
    MakeThing(R"(m_cancelIsPressedOnMouseOverUI="true")");
    Make(R"(<Canvas><Image color="#fff" size="100"/></Canvas>)");
    RunFrames();
    Press(Middle);
    // The image covers the thing, so no down is raised, yet with this flag set the thing is still
    // told to cancel.
    EXPECT_EQ(TakeHeard(), "canceled ");
}

TEST_F(WorldPointerTest, TheFirstOfTheHighestPriorityWinsTheFrame) {
    const std::vector things{MakeThing(R"(m_priority="1")"), MakeThing(R"(m_priority="5")"),
                             MakeThing(R"(m_priority="5")"), MakeThing(R"(m_priority="9")")};
    for (const auto& thing : things) {
        OnMouseBehaviourQueue::QueueMouseDown(thing);
    }
    // Queueing only collects candidates, and the choice is made when a frame runs. The thing with
    // priority 9 is destroyed before that, which leaves two with 5, and the one queued first wins.
    things[3]->Owner()->Destroy();
    RunFrames();
    EXPECT_EQ(TakeHeard(), "down ");
    EXPECT_TRUE(things[1]->IsPressed());
}

TEST_F(WorldPointerTest, AWhitelistedObjectPassesTheGateButNoBlock) {
    const auto plain = MakeThing();
    const auto listed = MakeThing(R"(m_whiteListedWhenStatesAreInvalid="true")");
    Input::SetUiEnabled(false);
    EXPECT_FALSE(plain->CanInteract());
    EXPECT_TRUE(listed->CanInteract());

    // The first two blocks are each lifted before the next one is set, so each is seen to stop the
    // whitelisted thing by itself.
    OnMouseBehaviour::SetBlockAllMouseBehaviours(true);
    EXPECT_FALSE(listed->CanInteract());
    OnMouseBehaviour::SetBlockAllMouseBehaviours(false);
    EventSystemController::SetHardBlock(true, plain);
    EXPECT_FALSE(listed->CanInteract());
    EventSystemController::SetHardBlock(false, plain);
    EventSystemController::StartDisableInputTimer(1);
    EXPECT_FALSE(listed->CanInteract());
}

TEST_F(WorldPointerTest, AnOverrideTakesThePressUntilItIsRemoved) {
    const auto thing = MakeThing(R"(m_requireIsPressedForMouseUp="true")");
    Listen(thing->MouseDownOverrideEvent, "override");
    Tap(Middle);
    EXPECT_EQ(TakeHeard(), "override ");
    // The next tap counts at once, so a tap that the override took has not started the cooldown.
    thing->MouseDownOverrideEvent.RemoveAll(this);
    Tap(Middle);
    EXPECT_EQ(TakeHeard(), "down up canceled ");
}

TEST_F(WorldPointerTest, AWorldButtonShowsItsStateAndHoldsTheCamera) {
    const auto button =
        Make(
            R"(<WorldButton><SpriteRenderer name="Face" bind="m_spriteRenderer" sprite="gem"/><Collider/></WorldButton>)")
            ->Require<WorldButton>();
    Press(Middle);
    EXPECT_EQ(On<SpriteRenderer>("Face")->GetColor(), (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_TRUE(TouchCameraController::IsObjectDragged());

    // Switching the button off has to release what the press held, since no lift is sent that
    // could do it: the colour changes from grey to black, the camera is free again and the button
    // is no longer pressed.
    button->SetInteractable(false);
    EXPECT_EQ(On<SpriteRenderer>("Face")->GetColor(), Color::Black);
    EXPECT_FALSE(TouchCameraController::IsObjectDragged() || button->ButtonIsPressed());
}

} // namespace
} // namespace Velmor
