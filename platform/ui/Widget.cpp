/*
 * Ties a component to the rectangle that it lives on and judges whether it can be seen. IsShown
 * climbs from that rectangle towards the canvas's and gathers fading and clipping on the way,
 * while MarkLayoutDirty hands changes on to the rectangle, which gets them to the layout.
 */
#include "platform/ui/Widget.h"

#include "platform/assets/Authoring.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"

namespace Velmor {

void Widget::Describe(Type<Widget>& type) {
    type.Base<Component>();
}

const TypeInfo& Widget::TransformType() const {
    return TypeOf<UiRect>();
}

bool Widget::IsShown() const {
    const Handle<Canvas> canvas = IsActiveAndEnabled() ? FindInParents<Canvas>() : nullptr;
    if (!canvas || !canvas->IsShown()) {
        return false;
    }
    Rect visible = ScreenRect().Intersection(Rect::FromCorners({}, World::ScreenSize()));
    Brush brush;
    // The climb starts at the widget's own object, so fading and clipping set there count too. Two
    // groups at alpha 0.5 leave 0.25, and one at 0 hides everything inside.
    for (Ptr<UiRect> rect = &Area(); rect && rect->IsWithin(canvas->Area()); rect = rect->ParentRect()) {
        for (const Handle<Widget>& widget : rect->Widgets()) {
            if (widget && widget->IsActiveAndEnabled()) {
                widget->Adjust(brush);
                visible = widget->ClipsChildren() ? visible.Intersection(rect->ScreenRect()) : visible;
            }
        }
    }
    return brush.alpha > 0 && !visible.IsEmpty();
}

UiRect& Widget::Area() const {
    return *Cast<UiRect>(Ptr<Transform>(GetTransform()));
}

void Widget::MarkLayoutDirty() const {
    if (const Ptr<UiRect> rect = UiRect::Of(GetTransform())) {
        rect->MarkLayoutDirty();
    }
}

void Group::Describe(Type<Group>& type) {
    type.Base<Widget>()
        .Field("alpha", &Group::m_alpha)
        .Field("interactable", &Group::m_interactable)
        .Field("touchable", &Group::m_catchesPointers)
        .Field("clip", &Group::m_clips);
}

} // namespace Velmor
