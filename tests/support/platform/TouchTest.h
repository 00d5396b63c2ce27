#pragma once

#include "platform/math/Rect.h"
#include "tests/support/platform/WorldTest.h"

namespace Velmor {

/// A World that a test touches as a player would. On its screen a canvas's unit is one pixel.
class TouchTest : public WorldTest {
protected:
    TouchTest() : WorldTest({1080, 1920}) {}

    // Each of these plays the frames that it takes.
    void Press(Vector2 at, int finger = 0);
    void MoveTo(Vector2 to, int finger = 0);
    void Lift(Vector2 at, int finger = 0);
    void Tap(Vector2 at);
    /// Presses and moves in ten steps, but does not lift.
    void Drag(Vector2 from, Vector2 to);
    void TurnWheel(Vector2 at, float notches);
    void PressKey(HostKey key, bool shift = false);
    void TypeText(std::string text);

    /// The first object of that name, active or not. Throws if there is none.
    static Handle<SceneObject> Named(std::string_view name);
    static Rect OnScreen(std::string_view name);
    static Vector2 MiddleOf(std::string_view name) { return OnScreen(name).Center(); }
};

void PrintTo(const Rect& rect, std::ostream* stream);

MATCHER_P4(IsRect, x, y, width, height, "") {
    const Vector4 error = glm::abs(Vector4(arg.x, arg.y, arg.width, arg.height) - Vector4(x, y, width, height));
    return glm::all(glm::lessThan(error, Vector4(0.05f)));
}

} // namespace Velmor
