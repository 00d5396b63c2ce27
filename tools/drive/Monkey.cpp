/*
 * Plays a game at random. Play repeats Act, which draws a number and picks one kind of input, and
 * starts the game again whenever it has quit. All chance comes from m_random, so a run can be
 * repeated only if the draws keep their number and order; an added or moved draw changes
 * everything after it. Places to touch come from SomePoint, which favours what is on the screen at
 * that moment.
 */
#include "tools/drive/Monkey.h"

#include "core/Format.h"
#include "core/Lists.h"
#include "platform/input/Input.h"
#include "tools/drive/Sight.h"

namespace Velmor {

using Kind = HostEvent::Kind;

Monkey::Monkey(Driver& driver) : m_driver(driver) {
    // The clock is part of the seed, so a second monkey later in the same play does other things
    // than the first.
    std::seed_seq seed{int64_t{driver.Options().seed}, driver.GetClock().UtcNow().Ticks()};
    m_random.seed(seed);
}

void Monkey::Play(int actions) {
    for (int action = 1; action <= actions; ++action) {
        try {
            Act();
            // The restart and the way back are inside the `try`, so their failures name the action
            // as well.
            if (!m_driver.IsRunning()) {
                m_driver.Restart();
                if (m_driver.Game().resume) {
                    m_driver.Game().resume(m_driver);
                }
            }
        } catch (const PlayFailure& failure) {
            throw PlayFailure(Format("At the monkey's action {0}: {1}", action, failure.what()));
        }
    }
}

void Monkey::Act() {
    // The limits add up, so a branch's chance is its limit less the one before: a tap has 50 in
    // 100, and temptation 65 - 50 = 15.
    const int roll = Below(100);
    if (roll < 50) {
        m_driver.Tap(SomePoint());
    } else if (roll < 65) {
        GiveInToTemptation();
    } else if (roll < 77) {
        // Drawn in a statement of its own, because C++ does not fix the order in which a call's
        // arguments are worked out.
        const Vector2 from = SomePoint();
        m_driver.Drag(from, SomePoint());
    } else if (roll < 80) {
        Pinch();
    } else if (roll < 85) {
        m_driver.PressKey(HostKey::Back);
    } else if (roll < 87) {
        TypeSomething();
    } else if (roll < 90) {
        // From 1 second to 65536, which is over 18 hours, passed in one leap before a single
        // frame.
        m_driver.GetClock().Advance(TimeSpan::FromSeconds(1 << Below(17)));
        m_driver.RunFrames();
    } else if (roll < 91) {
        LeaveAndReturn();
    } else if (roll < 94) {
        TurnOrTilt();
    } else if (roll < 96) {
        HoldAndMove();
    } else if (roll < 97) {
        m_driver.GetHost().Push(
            {.kind = Kind::Wheel, .position = SomePoint(), .wheel = static_cast<float>(Below(7) - 3)});
        m_driver.RunFrames(2);
    } else {
        m_driver.RunFrames(1 + Below(Driver::FramesPerSecond));
    }
}

void Monkey::GiveInToTemptation() {
    const auto& tempt = m_driver.Game().temptMonkey;
    // Drawn apart from the second number to fix their order, and drawn even if the game offers no
    // temptation.
    const unsigned first = m_random();
    if (const auto drag = tempt ? tempt(first, m_random()) : std::nullopt) {
        m_driver.Drag(drag->first, drag->second);
    } else {
        m_driver.Tap(SomePoint());
    }
}

void Monkey::Pinch() {
    // The ending is chosen once, as the list is made, so both fingers lift or both are cancelled;
    // one time in four it is the latter.
    for (const Kind kind :
         {Kind::PointerDown, Kind::PointerMove, Below(4) == 0 ? Kind::PointerCancel : Kind::PointerUp}) {
        for (const int finger : {0, 1}) {
            m_driver.Touch(kind, SomePoint(), finger);
            // This may be no frame at all, so that events of both fingers can reach the game
            // together.
            m_driver.RunFrames(Below(3));
        }
    }
    m_driver.RunFrames(2);
}

/// Two fingers that twist about a point, or slide up or down side by side; or the mouse dragged with its right button.
void Monkey::TurnOrTilt() {
    const Vector2 middle = SomePoint();
    // Both amounts are drawn whichever case uses them: -180 to 180 degrees, and -300 to 300
    // pixels.
    const float degrees = static_cast<float>(Below(361) - 180);
    const float slide = static_cast<float>(Below(601) - 300);
    switch (Below(3)) {
        case 0: m_driver.Twist(middle, degrees); break;
        case 1: m_driver.Slide(middle, slide); break;
        default:
            m_driver.GetHost().Push({.kind = Kind::Turn, .position = middle, .delta = {slide, degrees}});
            m_driver.RunFrames(2);
    }
}

/// A finger that rests, as on something to pick up, and then maybe wanders off before it lets go.
void Monkey::HoldAndMove() {
    m_driver.Touch(Kind::PointerDown, SomePoint());
    // From 0 to 119 frames, just under two seconds.
    m_driver.RunFrames(Below(2 * Driver::FramesPerSecond));
    for (int step = Below(4); step > 0; --step) {
        m_driver.Touch(Kind::PointerMove, SomePoint());
        m_driver.RunFrames(1 + Below(10));
    }
    // The finger lifts where the pointer last was, so that letting go adds no jump.
    m_driver.Touch(Below(8) == 0 ? Kind::PointerCancel : Kind::PointerUp, Input::Raw().Position());
    m_driver.RunFrames(2);
}

void Monkey::LeaveAndReturn() {
    for (const Kind kind : {Kind::FocusLost, Kind::FocusGained}) {
        m_driver.GetHost().Push({.kind = kind});
        m_driver.RunFrames();
    }
}

void Monkey::TypeSomething() {
    constexpr std::array Texts = {"a", "Kettle 12", "<b>", "{0}", "é€😀", "  "};
    // Text goes only to a game that is taking it, but the key below is pressed in either case.
    if (m_driver.GetHost().IsTextInputOn()) {
        m_driver.GetHost().Push({.kind = Kind::Text, .text = Texts.at(Below(CountOf(Texts)))});
    }
    m_driver.PressKey(Below(2) == 0 ? HostKey::Enter : HostKey::Backspace);
}

Vector2 Monkey::SomePoint() {
    // Three times in four a touchable point is tried. If there is none, or in the fourth case, any
    // pixel of the screen will do.
    if (Below(4) != 0) {
        if (const std::vector<Vector2> points = TouchablePoints(); !points.empty()) {
            return points[Below(CountOf(points))];
        }
    }
    const PixelSize size = World::Screen().size;
    const int x = Below(size.width);
    return {x, Below(size.height)};
}

} // namespace Velmor
