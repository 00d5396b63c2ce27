/*
 * Turns an animated property into a binding: the object or component concerned, a setter that
 * takes the curve's number and, for some, the number that it starts from. `BindTo` picks the kind
 * of binding. Transform properties work relative to the state at the moment of binding, so binding
 * again takes a new starting point. Other numbers are found by field name among the object's
 * components and are set outright.
 */
#include "platform/animation/AnimationTrack.h"

#include "core/Format.h"
#include "platform/math/Rotations.h"
#include "platform/scene/SceneCodecs.h"

namespace Velmor {
namespace {

TrackBinding BindPosition(Transform* transform, int axis) {
    // By steps, so that whatever else moves the object meanwhile still counts.
    return {transform, [transform, axis, applied = 0.0f](float offset) mutable {
                // Only the change since the last call is added. Offsets 5 and then 8 move the
                // object by 5 and 3, and a shift of 2 made by others in between remains, for 10 in
                // all.
                Vector3 position = transform->LocalPosition();
                position[axis] += offset - std::exchange(applied, offset);
                transform->SetLocalPosition(position);
            }};
}

TrackBinding BindRotation(Transform* transform) {
    // Each call starts from the rotation at binding, so turns do not add up, but a rotation set by
    // others meanwhile is overwritten.
    return {transform, [transform, base = transform->LocalRotation()](float degrees) {
                transform->SetLocalRotation(base * FromEulerAngles({0, 0, degrees}));
            }};
}

TrackBinding BindScale(Transform* transform, glm::bvec3 axes) {
    const auto set = [transform, axes, base = transform->LocalScale()](float factor) {
        // Axes that are not chosen keep their present scale, so a track for x and one for y can
        // run side by side. A base x of 2 with factor 1.5 gives 3.
        transform->SetLocalScale(glm::mix(transform->LocalScale(), base * factor, axes));
    };
    return {transform, set, 1};
}

TrackBinding BindActivity(Transform* transform) {
    const auto set = [transform](float value) { transform->Owner()->SetActive(value >= 0.5f); };
    return {transform, set, transform->Owner()->IsActiveSelf() ? 1.0f : 0.0f};
}

/// Binds to `number(value)` of the first plain field that has that name and holds a V.
template <class V>
std::optional<TrackBinding> BindField(const SceneObject& object, std::string_view name, float& (*number)(V&)) {
    for (const Ref<Component>& component : object.Components()) {
        const Ptr<const FieldInfo> field = component->GetType().FindField(name);
        // A field with a getter has no plain storage to point to, and one of another type cannot
        // be read as V. Either way the search goes on with the next component.
        if (field && !field->get && field->shape->type == typeid(V)) {
            // `dynamic_cast<void*>` gives the start of the whole object, whichever base the
            // pointer is to. `place` points into the component, so the setter must not outlive it.
            V* place = static_cast<V*>(field->In(dynamic_cast<void*>(component.Get())));
            return TrackBinding{component, [place, number](float value) { number(*place) = value; }, number(*place)};
        }
    }
    return std::nullopt;
}

TrackBinding BindNumber(const SceneObject& object, std::string_view name) {
    auto binding = BindField<float>(object, name, [](float& value) -> float& { return value; });
    // A float named "alpha" on any component goes before a colour, whose alpha part is used only
    // when there is none.
    if (!binding && name == "alpha") {
        binding = BindField<Color>(object, "color", [](Color& color) -> float& { return color.a; });
    }
    if (!binding && name == "alpha") {
        binding = BindField<std::optional<Color>>(object, "color", [](std::optional<Color>& color) -> float& {
            // The starting number is read through this too, so binding alone already fills an
            // empty colour.
            return (color ? *color : color.emplace()).a;
        });
    }
    if (!binding) {
        throw InvalidOperationException(Format("The object {0} has no \"{1}\" to animate", object.Name(), name));
    }
    return *binding;
}

} // namespace

void AnimationTrack::Describe(Type<AnimationTrack>& type) {
    type.OptionalField("target", &AnimationTrack::target)
        .Field("property", &AnimationTrack::property)
        .Field("field", &AnimationTrack::field)
        .Field("curve", &AnimationTrack::curve);
}

TrackBinding AnimationTrack::BindTo(const Handle<Transform>& object) const {
    Transform* transform = &*object;
    switch (property) {
        case AnimatedProperty::X: return BindPosition(transform, 0);
        case AnimatedProperty::Y: return BindPosition(transform, 1);
        case AnimatedProperty::Z: return BindPosition(transform, 2);
        case AnimatedProperty::Rotation: return BindRotation(transform);
        case AnimatedProperty::Scale: return BindScale(transform, {true, true, true});
        case AnimatedProperty::ScaleX: return BindScale(transform, {true, false, false});
        case AnimatedProperty::ScaleY: return BindScale(transform, {false, true, false});
        case AnimatedProperty::Active: return BindActivity(transform);
        case AnimatedProperty::Alpha: return BindNumber(*object->Owner(), "alpha");
        case AnimatedProperty::Field: break;
    }
    // A field named "alpha" gets the same fallback to a colour as the `Alpha` property.
    return BindNumber(*object->Owner(), field);
}

} // namespace Velmor
