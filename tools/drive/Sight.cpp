/*
 * Tells from the live scene what a player could see and touch: whether a text or object is shown,
 * where to put a finger, what overlaps, and the tree of it all. Objects are located by ShownAt,
 * which gives a rectangle for a widget, a bare point for a collider, or nothing. Names and texts
 * are turned into objects first, and the middles of those then go through CoverOf, which asks what
 * a finger would really land on. Points are pixels from the lower left, but the printed tree
 * counts from the upper left. Nothing is kept between calls, so an answer may be out of date a
 * frame later.
 */
#include "tools/drive/Sight.h"

#include <ostream>

#include "core/Format.h"
#include "core/Lists.h"
#include "core/Text.h"
#include "platform/input/Collider.h"
#include "platform/input/Input.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Control.h"
#include "platform/world/Camera.h"
#include "platform/world/SpriteRenderer.h"

namespace Velmor {
namespace {

Rect ScreenBounds() {
    return Rect::FromCorners({}, World::ScreenSize());
}

/// The part of the screen where the object's own widget is, or the point where its collider is.
std::optional<Rect> ShownAt(const SceneObject& object) {
    // Widgets come before colliders, so an object with both is placed by its widget. The first
    // that is active and shown decides.
    for (const Handle<Widget>& widget : object.FindAll<Widget>()) {
        if (widget->IsActiveAndEnabled() && widget->IsShown()) {
            return widget->ScreenRect().Intersection(ScreenBounds());
        }
    }
    for (const Handle<Collider>& collider : object.FindAll<Collider>()) {
        if (collider->IsActiveAndEnabled() && Camera::Main()) {
            // In front of the camera, and on the screen.
            const Vector3 point = Camera::Main()->WorldToScreen(collider->WorldBounds().center);
            if (point.z > 0 && ScreenBounds().Contains(point)) {
                // A rectangle without size marks a mere point; callers tell the two apart with
                // IsEmpty.
                return Rect::FromCorners(point, point);
            }
        }
    }
    return std::nullopt;
}

/// The object itself or, if that is a mere holder, the first below it that is shown.
Handle<SceneObject> FirstShown(const SceneObject& object) {
    for (const Handle<Transform>& transform : object.FindAllInChildren<Transform>()) {
        if (ShownAt(*transform->Owner())) {
            return transform->Owner();
        }
    }
    return nullptr;
}

std::vector<Handle<Label>> ShownLabels() {
    return Where(World::FindAll<Label>(),
                 [](const Handle<Label>& label) { return label->IsEnabled() && label->IsShown(); });
}

std::vector<Handle<SceneObject>> ShownObjectsNamed(std::string_view name) {
    // Without a slash rfind gives npos, and adding 1 wraps it to 0, so the whole name is taken.
    const std::string_view lastName = name.substr(name.rfind('/') + 1);
    std::vector<Handle<SceneObject>> objects;
    for (const Handle<Transform>& transform : World::FindAll<Transform>()) {
        const SceneObject& object = *transform->Owner();
        // The slash put before both sides makes whole parts match: "b/c" fits "a/b/c", but not
        // "ab/c". Comparing the last name first spares most objects the building of a path.
        if (object.Name() == lastName && ("/" + object.Path()).ends_with(Format("/{0}", name))) {
            if (const Handle<SceneObject> shown = FirstShown(object)) {
                objects.push_back(shown);
            }
        }
    }
    return objects;
}

/// What is shown of an object: the widget that shows it, or all that it and those below it draw in the world.
struct Shown {
    Handle<SceneObject> object;
    Rect rect;
};

std::vector<Shown> ShownExtentsNamed(std::string_view name) {
    const std::string_view lastName = name.substr(name.rfind('/') + 1);
    std::vector<Shown> extents;
    for (const Handle<Transform>& transform : World::FindAll<Transform>()) {
        const SceneObject& object = *transform->Owner();
        if (object.Name() != lastName || !("/" + object.Path()).ends_with(Format("/{0}", name))) {
            continue;
        }
        // A holder that is shown as a mere point, such as a canvas in the world, is as large as what it holds.
        Handle<SceneObject> shown;
        for (const Handle<Transform>& below : object.FindAllInChildren<Transform>()) {
            const std::optional<Rect> at = ShownAt(*below->Owner());
            // The first that is shown is taken, and gives way only if it is a point and a later
            // one has a size. Once one with a size is found, it stays.
            if (at && (!shown || (ShownAt(*shown)->IsEmpty() && !at->IsEmpty()))) {
                shown = below->Owner();
            }
        }
        if (!shown) {
            continue;
        }
        Rect rect = ShownAt(*shown).value();
        // Only for what is shown in the world: a widget's own rectangle is already its extent. The
        // sprites are sought from the named object down, not from the part that was found shown.
        if (const Handle<Camera> camera = Camera::Main(); camera && !shown->Find<Widget>()) {
            for (const Handle<SpriteRenderer>& sprite : object.FindAllInChildren<SpriteRenderer>()) {
                if (sprite->IsActiveAndEnabled() && !sprite->Bounds().IsEmpty()) {
                    rect = rect.Union(camera->ScreenRectOf(sprite->Bounds(), sprite->GetTransform()->LocalToWorld()));
                }
            }
        }
        // Cut to the screen, so that parts beyond its edge cannot count as an overlap.
        extents.push_back({shown, rect.Intersection(ScreenBounds())});
    }
    return extents;
}

/// What a finger at that point would land on in place of the object; none if it would reach it.
Handle<SceneObject> CoverOf(const SceneObject& object, Vector2 point) {
    // The interface lies over the world, so a collider is looked for only where no widget is hit,
    // and only if the object has a collider itself.
    Handle<SceneObject> hit = Input::UiAt(point);
    if (const Handle<Collider> collider = hit || !object.Find<Collider>() ? nullptr : Collider::At(point)) {
        hit = collider->Owner();
    }
    if (!hit) {
        return nullptr;
    }
    const Transform& target = *object.GetTransform();
    const Handle<Control> control = hit->FindInParents<Control>();
    // A hit on something inside the object, or on something that holds it, reaches it. So does a
    // hit elsewhere in the same control: a finger on a button's background reaches the label
    // beside that background.
    const bool reached = hit->GetTransform()->IsWithin(target) || target.IsWithin(*hit->GetTransform()) ||
                         (control && target.IsWithin(*control->GetTransform()));
    return reached ? nullptr : hit;
}

std::string LineFor(const SceneObject& object, const Rect& rect) {
    // Flipped, so that the printed position counts down from the top, as in a picture.
    const Vector2 middle = FlipOnScreen(rect.Center());
    const auto classes =
        Select(std::span(object.Components()).subspan(1), [](const auto& part) { return part->ClassName(); });
    std::string line = Format("{0} [{1}] at {2:.0f},{3:.0f}", object.Name(), Join(classes, " "), middle.x, middle.y);
    if (!rect.IsEmpty()) {
        line += Format(" size {0:.0f}x{1:.0f}", rect.width, rect.height);
    }
    if (const Handle<Label> label = object.Find<Label>()) {
        // Line breaks are written out as \n, to keep each object on one line of the tree.
        line +=
            Format(" \"{0}\"{1}", ReplaceAll(label->PlainText(), "\n", "\\n"), label->IsClipped() ? " (clipped)" : "");
    }
    if (const Handle<Control> control = object.Find<Control>(); control && !control->IsInteractable()) {
        line += " (not interactable)";
    }
    return line;
}

std::string TreeOf(const SceneObject& object, size_t depth) {
    // An inactive object leaves out everything below it too.
    if (!object.IsActiveInHierarchy()) {
        return {};
    }
    std::string below;
    for (const Handle<Transform>& child : object.GetTransform()->Children()) {
        // The children come first, because an object that is not shown itself is printed only if
        // something below it is. It then has just its name, to hold the indented lines together.
        below += TreeOf(*child->Owner(), depth + 1);
    }
    const std::optional<Rect> rect = ShownAt(object);
    if (!rect && below.empty()) {
        return {};
    }
    return std::string(2 * depth, ' ') + (rect ? LineFor(object, *rect) : object.Name()) + "\n" + below;
}

} // namespace

bool IsTextShown(std::string_view text) {
    // Any part of a label's text will do here, while AimAt wants the whole of it, apart from
    // spaces at the ends.
    return Any(ShownLabels(), [&](const Handle<Label>& label) { return HasSubstring(label->PlainText(), text); });
}

bool IsObjectShown(std::string_view name) {
    return !ShownObjectsNamed(name).empty();
}

std::string OverlapOf(std::string_view one, std::string_view other) {
    const std::vector<Shown> ones = ShownExtentsNamed(one);
    const std::vector<Shown> others = ShownExtentsNamed(other);
    if (ones.empty() || others.empty()) {
        // A missing object is a problem as well, so a misspelt name cannot pass for two things
        // that keep apart.
        return Format("\"{0}\" is not on the screen", ones.empty() ? one : other);
    }
    for (const Shown& first : ones) {
        for (const Shown& second : others) {
            if (first.rect.Overlaps(second.rect)) {
                return Format("{0} overlaps {1}", first.object->Path(), second.object->Path());
            }
        }
    }
    // Empty means that nothing overlaps, which is also the answer that Driver::Await waits for.
    return "";
}

Aim AimAt(std::string_view textOrName, int number) {
    const auto saysIt = [&](const Handle<Label>& label) { return Trim(label->PlainText()) == textOrName; };
    // Labels that say the text come before objects of that name, and `number` counts through both
    // in this order, from 1.
    std::vector<Handle<SceneObject>> candidates = Select(Where(ShownLabels(), saysIt), &Label::Owner);
    Append(candidates, ShownObjectsNamed(textOrName));

    Aim aim{.obstacle = Format("\"{0}\" is not on the screen{1}", textOrName, number > 1 ? " that often" : "")};
    std::vector<Vector2> points;
    for (const Handle<SceneObject>& candidate : candidates) {
        const Vector2 point = ShownAt(*candidate).value().Center();
        if (const Handle<SceneObject> cover = CoverOf(*candidate, point)) {
            // Each candidate that cannot be touched replaces the reason, so the last one's is
            // reported.
            aim.obstacle = Format("\"{0}\" is covered by {1}", textOrName, cover->Path());
        } else if (candidate->FindInParents<Control>() && !Input::UiAt(point)) {
            aim.obstacle = Format("\"{0}\" lets a finger pass through its middle", textOrName);
        } else if (!Contains(points, point)) {
            points.push_back(point);
        }
    }
    // With one point found and `number` 2, index 1 does not exist, and the obstacle is given
    // instead.
    return HasIndex(points, number - 1) ? Aim{points[number - 1]} : aim;
}

Aim AimAtWorld(Vector3 point) {
    if (!Camera::Main()) {
        return {.obstacle = "No camera shows the world"};
    }
    const Vector2 onScreen = Camera::Main()->WorldToScreen(point);
    if (!ScreenBounds().Contains(onScreen)) {
        return {.obstacle = "The place is off the screen"};
    }
    // Only the interface can cover a place in the world; colliders in front of it are not asked
    // about.
    if (const Handle<SceneObject> cover = Input::UiAt(onScreen)) {
        return {.obstacle = "The place is covered by " + cover->Path()};
    }
    return {onScreen};
}

Vector2 FlipOnScreen(Vector2 point) {
    // Works both ways: on a screen 960 high, 100 becomes 860, and 860 becomes 100 again.
    return {point.x, ScreenBounds().height - point.y};
}

std::vector<Vector2> TouchablePoints() {
    std::vector<Handle<SceneObject>> objects = Select(World::FindAll<Control>(), &Control::Owner);
    Append(objects, Select(World::FindAll<Collider>(), &Collider::Owner));
    std::vector<Vector2> points;
    for (const Handle<SceneObject>& object : objects) {
        const std::optional<Rect> rect = ShownAt(*object);
        // A control must be reachable at its middle. A collider only needs to be free of the
        // interface there, so one that stands behind another still counts.
        if (rect && (object->Find<Control>() ? !CoverOf(*object, rect->Center()) : !Input::UiAt(rect->Center()))) {
            points.push_back(rect->Center());
        }
    }
    return points;
}

void PrintTree(std::ostream& output) {
    // Each root starts at depth 0, and roots with nothing shown print nothing.
    for (const Handle<Transform>& root : World::Roots()) {
        output << TreeOf(*root->Owner(), 0);
    }
}

} // namespace Velmor
