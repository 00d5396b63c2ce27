/*
 * Goes through the active labels and controls below an object, tests labels for clipped text and
 * then both kinds for their place on the screen, one axis at a time.
 */
#include "platform/ui/LayoutFaults.h"

#include "core/Format.h"
#include "platform/scene/World.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Control.h"
#include "platform/ui/controls/ScrollView.h"

namespace Velmor {
namespace {

/// In pixels, for rounding.
constexpr float Tolerance = 1;

Handle<ScrollView> ViewAround(const Widget& widget) {
    // Starting at the parent makes a view that is asked about itself find the next one outward, so
    // that the climb in IsOnScreenAlong comes to an end.
    const Handle<Transform>& parent = widget.GetTransform()->Parent();
    return parent ? parent->FindInParents<ScrollView>() : nullptr;
}

bool IsOnScreenAlong(int axis, const Widget& widget) {
    for (Handle<ScrollView> view = ViewAround(widget); view; view = ViewAround(*view)) {
        // The nearest view that scrolls along this axis is judged in the widget's place. One that
        // scrolls only vertically does not excuse a widget that sticks out sideways.
        if (axis == 0 ? view->ScrollsHorizontally() : view->ScrollsVertically()) {
            return IsOnScreenAlong(axis, *view);
        }
    }
    const Rect rect = widget.ScreenRect();
    return rect.Min()[axis] >= -Tolerance && rect.Max()[axis] <= World::ScreenSize()[axis] + Tolerance;
}

} // namespace

std::vector<std::string> FindLayoutFaults(const SceneObject& root) {
    std::vector<std::string> faults;
    for (const Handle<Widget>& widget : root.FindAllInChildren<Widget>()) {
        const Handle<Label> label = As<Label>(widget);
        if (!widget->IsActiveAndEnabled() || !(label || Is<Control>(widget))) {
            continue;
        }
        if (label && label->IsClipped()) {
            faults.push_back(Format("{0} is too small for \"{1}\"", widget->Owner()->Path(), label->PlainText()));
        }
        if (!IsOnScreenAlong(0, *widget) || !IsOnScreenAlong(1, *widget)) {
            faults.push_back(Format("{0} lies off the screen", widget->Owner()->Path()));
        }
    }
    return faults;
}

} // namespace Velmor
