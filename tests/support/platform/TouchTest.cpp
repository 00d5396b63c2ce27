/*
 * Turns a test's gestures into host events and runs frames after each one, so that the world has
 * had frames to react before the next step. Tap and Drag are built from the single steps, and the
 * lookups find objects and their screen rectangles by name.
 */
#include "tests/support/platform/TouchTest.h"

#include "core/Lists.h"
#include "platform/ui/UiRect.h"

namespace Velmor {

using enum HostEvent::Kind;

void TouchTest::Press(Vector2 at, int finger) {
    host.Push({.kind = PointerDown, .pointer = finger, .position = at});
    RunFrames();
}

void TouchTest::MoveTo(Vector2 to, int finger) {
    host.Push({.kind = PointerMove, .pointer = finger, .position = to});
    RunFrames();
}

void TouchTest::Lift(Vector2 at, int finger) {
    host.Push({.kind = PointerUp, .pointer = finger, .position = at});
    RunFrames();
}

// Press runs its frames before the lift is pushed, so the two do not arrive together.
void TouchTest::Tap(Vector2 at) {
    Press(at);
    Lift(at);
}

void TouchTest::Drag(Vector2 from, Vector2 to) {
    Press(from);
    for (int step = 1; step <= 10; ++step) {
        // From (0, 0) to (100, 0), step 3 is at (30, 0) and step 10 at the end itself.
        MoveTo(glm::mix(from, to, static_cast<float>(step) / 10));
    }
}

void TouchTest::TurnWheel(Vector2 at, float notches) {
    host.Push({.kind = Wheel, .position = at, .wheel = notches});
    RunFrames();
}

void TouchTest::PressKey(HostKey key, bool shift) {
    host.Push({.kind = Key, .key = key, .shift = shift});
    RunFrames();
}

void TouchTest::TypeText(std::string text) {
    host.Push({.kind = Text, .text = std::move(text)});
    RunFrames();
}

Handle<SceneObject> TouchTest::Named(std::string_view name) {
    const std::vector<Handle<Transform>> all = World::FindAll<Transform>(Inactive::Include);
    return First(all, [name](const Handle<Transform>& each) { return each->Owner()->Name() == name; })->Owner();
}

// The object must have a UiRect.
Rect TouchTest::OnScreen(std::string_view name) {
    return Named(name)->Require<UiRect>()->ScreenRect();
}

// GoogleTest finds this by its name and prints a rectangle's numbers when a check fails.
void PrintTo(const Rect& rect, std::ostream* stream) {
    *stream << rect.x << ", " << rect.y << ", " << rect.width << " x " << rect.height;
}

} // namespace Velmor
