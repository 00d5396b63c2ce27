/*
 * Turns the words of a play line into touches, keys, clock steps and checks on a Driver. A place
 * is handled in two stages: PlaceReader parses its text at once into a Finder, and Reach calls
 * that Finder again and again inside Driver::Await until it yields a point that is nearly still.
 * The words of a line are used up as they are read, so verbs read them in the order written and
 * keep them out of the part that is tried again. BuiltInVerbs binds the phrases to these
 * functions.
 */
#include "tools/drive/Verbs.h"

#include <cmath>

#include "core/Format.h"
#include "platform/assets/Scenes.h"
#include "platform/input/Input.h"
#include "platform/math/Interpolation.h"
#include "platform/nav/NavAgent.h"
#include "tools/drive/Monkey.h"
#include "tools/drive/Sight.h"

namespace Velmor {
namespace {

using Finder = std::function<Aim()>;

/// Reads the places of one line. A bare pair is of the kind named before it, or else in pixels from the top left.
class PlaceReader {
public:
    PlaceReader(Driver& driver, PlayLine& line) : m_driver(driver), m_line(line) {}

    // Tries a quoted name, then the floor, then the game's own kinds. The kind stays in m_kind, so
    // in "drag tile 1,2 to 3,4" the same reader takes 3,4 for a tile too. A quoted or floor place
    // leaves the remembered kind as it was.
    Finder Next() {
        if (m_line.NextIsQuoted()) {
            const std::string name = m_line.Word();
            return [name, number = m_line.TryNumber().value_or(1)] { return AimAt(name, number); };
        }
        if (m_line.Accept("floor")) {
            // The pair gives x and z on the plane where y is 0: 3,4 becomes (3, 0, 4).
            return [point = m_line.Pair()] { return AimAtWorld({point.x, 0, point.y}); };
        }
        for (const auto& [word, kind] : m_driver.Game().places) {
            if (m_line.Accept(word)) {
                m_kind = &kind;
                break;
            }
        }
        if (m_kind) {
            // The kind reads the rest of the place itself, whether its word was just accepted or
            // remembered from an earlier place.
            return (*m_kind)(m_line);
        }
        return [point = m_line.Pair()] { return Aim{FlipOnScreen(point)}; };
    }

private:
    Driver& m_driver;
    PlayLine& m_line;
    Ptr<const DriveGame::PlaceKind> m_kind;
};

/// Waits, as a player would, until the place can be touched and has all but stopped moving.
Vector2 Reach(Driver& driver, const Finder& find) {
    constexpr float CalmPixelsPerFrame = 1;
    // Starts empty, so the first look cannot succeed: it takes two looks in a row that both find a
    // point.
    std::optional<Vector2> point;
    driver.Await([&]() -> std::string {
        const Aim aim = find();
        // Keeps the last look's point in `before`. An obstacle empties `point`, so the comparison
        // starts over once the place is free again.
        const std::optional<Vector2> before = std::exchange(point, aim.point);
        if (!point) {
            return aim.obstacle;
        }
        if (!Input::IsUiEnabled()) {
            return "The interface takes no input";
        }
        // A step from 100,100 to 100.5,100 is calm enough; one to 103,100 has to wait for another
        // look.
        return before && glm::distance(*before, *point) <= CalmPixelsPerFrame ? "" : "The place keeps moving";
    });
    // Relies on Await returning only after the empty answer, which is not given without a point.
    return *point;
}

void Tap(Driver& driver, PlayLine& line) {
    driver.Tap(Reach(driver, PlaceReader(driver, line).Next()));
}

// The finger comes up where it went down, even if the place has moved meanwhile.
void Hold(Driver& driver, PlayLine& line) {
    const Vector2 point = Reach(driver, PlaceReader(driver, line).Next());
    line.Expect("for");
    driver.Touch(HostEvent::Kind::PointerDown, point);
    driver.RunFor(line.Duration());
    driver.Touch(HostEvent::Kind::PointerUp, point);
    driver.RunFrames(2);
}

void Drag(Driver& driver, PlayLine& line) {
    PlaceReader places(driver, line);
    const Finder start = places.Next();
    if (line.Accept("by")) {
        const Vector2 from = Reach(driver, start);
        // Scripts count downwards and the game upwards, so "by 10,20" moves the finger by (10,
        // -20).
        return driver.Drag(from, from + line.Pair() * Vector2(1, -1));
    }
    line.Expect("to");
    // The end is awaited before the start, so that the start is still fresh when the finger goes
    // down there.
    const Vector2 to = Reach(driver, places.Next());
    driver.Drag(Reach(driver, start), to);
}

// Leaves the finger down for later lines, which can move it and must release it.
void Press(Driver& driver, PlayLine& line) {
    driver.Touch(HostEvent::Kind::PointerDown, Reach(driver, PlaceReader(driver, line).Next()));
    driver.RunFrames(2);
}

void MoveTo(Driver& driver, PlayLine& line) {
    driver.Touch(HostEvent::Kind::PointerMove, Reach(driver, PlaceReader(driver, line).Next()));
    driver.RunFrames(2);
}

// Takes no place: the finger comes up wherever the input last had it.
void Release(Driver& driver, PlayLine&) {
    driver.Touch(HostEvent::Kind::PointerUp, Input::Raw().Position());
    driver.RunFrames(2);
}

void Wheel(Driver& driver, PlayLine& line) {
    const Vector2 middle = World::ScreenSize() / 2.0f;
    driver.GetHost().Push(
        {.kind = HostEvent::Kind::Wheel, .position = middle, .wheel = static_cast<float>(line.Number())});
    driver.RunFrames(2);
}

void Pinch(Driver& driver, PlayLine& line) {
    const float factor = static_cast<float>(line.Decimal());
    // Written as a negation so that NaN, which fails every comparison, is refused as well.
    if (!(factor > 0) || !std::isfinite(factor)) {
        throw PlayFailure("A pinch spreads the fingers by a factor above 0");
    }
    const Vector2 middle = World::ScreenSize() / 2.0f;
    driver.Gesture([&](float t) {
        // Half the distance between the fingers. With factor 2 it grows from GestureSpan / 2 at t
        // = 0 to the whole GestureSpan at t = 1.
        const Vector2 half(Driver::GestureSpan / 2 * Lerp(1.0f, factor, t), 0);
        return std::array{middle - half, middle + half};
    });
}

// The camera's gestures are made about the middle of the screen.
void Turn(Driver& driver, PlayLine& line) {
    driver.Twist(World::ScreenSize() / 2.0f, static_cast<float>(line.Number()));
}

void Tilt(Driver& driver, PlayLine& line) {
    driver.Slide(World::ScreenSize() / 2.0f, static_cast<float>(line.Number()));
}

void WaitUntilArrived(Driver& driver, PlayLine& line) {
    const std::string name = line.Word();
    line.Expect("arrives");
    driver.Await([&]() -> std::string {
        // Looked up afresh on each try, so a walker that appears later is still found.
        const std::vector<Handle<NavAgent>> agents = World::FindAll<NavAgent>();
        const auto named =
            std::ranges::find(agents, name, [](const Handle<NavAgent>& agent) { return agent->Owner()->Name(); });
        if (named == agents.end()) {
            return Format("No walker is named \"{0}\"", name);
        }
        return (*named)->HasArrived() ? "" : Format("\"{0}\" is still on its way", name);
    });
}

void TypeText(Driver& driver, PlayLine& line) {
    driver.Await([&] { return driver.GetHost().IsTextInputOn() ? "" : "Nothing takes text"; });
    driver.GetHost().Push({.kind = HostEvent::Kind::Text, .text = line.Word()});
    driver.RunFrames(2);
}

// Moves the clock in one jump, whereas "wait" goes through RunFor.
void Skip(Driver& driver, PlayLine& line) {
    driver.GetClock().Advance(line.Duration());
    driver.RunFrames();
}

void Resize(Driver& driver, PlayLine& line) {
    const Vector2 size = line.Pair();
    if (size.x < 1 || size.y < 1) {
        throw PlayFailure("A screen has a width and a height");
    }
    driver.GetHost().Resize({ToInt(size.x), ToInt(size.y)});
    driver.RunFrames(2);
}

void ExpectScene(Driver& driver, PlayLine& line) {
    driver.Await([name = line.Word()] {
        return Scenes::ActiveName() == name ? "" : Format("The scene is \"{0}\"", Scenes::ActiveName());
    });
}

// Makes a verb for either outcome. What is wanted but missing is reported as "not" on the screen,
// what is unwanted but there as "still".
DriveGame::Verb Expecting(bool (*isShown)(std::string_view), bool wanted) {
    return [=](Driver& driver, PlayLine& line) {
        driver.Await([=, what = line.Word()] {
            return isShown(what) == wanted ? ""
                                           : Format("\"{0}\" is {1} on the screen", what, wanted ? "not" : "still");
        });
    };
}

void ExpectApart(Driver& driver, PlayLine& line) {
    std::string one = line.Word();
    line.Expect("and");
    driver.Await([one = std::move(one), other = line.Word()] { return OverlapOf(one, other); });
}

DriveGame::Verb Pressing(HostKey key) {
    return [key](Driver& driver, PlayLine&) { driver.PressKey(key); };
}

} // namespace

// Some phrases begin with another, as "wait until" does with "wait", so a lookup has to prefer the
// longer one.
std::map<std::string, DriveGame::Verb> BuiltInVerbs() {
    return {
        {"wait", [](Driver& driver, PlayLine& line) { driver.RunFor(line.Duration()); }},
        {"skip", Skip},
        {"patience", [](Driver& driver, PlayLine& line) { driver.SetPatience(line.Duration()); }},
        {"restart",
         [](Driver& driver, PlayLine& line) { driver.Restart(line.Accept("after") ? line.Duration() : TimeSpan()); }},
        {"resize", Resize},
        {"tap", Tap},
        {"hold", Hold},
        {"drag", Drag},
        {"press", Press},
        {"move to", MoveTo},
        {"release", Release},
        {"wheel", Wheel},
        {"pinch", Pinch},
        {"turn", Turn},
        {"tilt", Tilt},
        {"wait until", WaitUntilArrived},
        {"type", TypeText},
        {"back", Pressing(HostKey::Back)},
        {"enter", Pressing(HostKey::Enter)},
        {"expect scene", ExpectScene},
        {"expect text", Expecting(IsTextShown, true)},
        {"expect no text", Expecting(IsTextShown, false)},
        {"expect object", Expecting(IsObjectShown, true)},
        {"expect no object", Expecting(IsObjectShown, false)},
        {"expect apart", ExpectApart},
        {"expect warning", [](Driver& driver, PlayLine& line) { driver.ExpectWarning(line.Word()); }},
        {"shot", [](Driver& driver, PlayLine& line) { driver.Shot(line.Word()); }},
        {"tree", [](Driver& driver, PlayLine&) { PrintTree(driver.Output()); }},
        {"monkey", [](Driver& driver, PlayLine& line) { Monkey(driver).Play(line.Number()); }},
    };
}

} // namespace Velmor
