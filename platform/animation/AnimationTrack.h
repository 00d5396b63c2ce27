#pragma once

#include "platform/animation/Curve.h"
#include "platform/scene/Transform.h"

namespace Velmor {

/// What a track can move. Positions (X, Y, Z) and Rotation, in degrees about z, are added to where the object was when
/// the state began; the scales multiply its scale of then. Alpha is that of the object's "alpha" or "color"
/// field, Active is on from 0.5, and Field is any float field of one of its components.
enum class AnimatedProperty { X, Y, Z, Rotation, Scale, ScaleX, ScaleY, Alpha, Active, Field };
BOOST_DESCRIBE_ENUM(AnimatedProperty, X, Y, Z, Rotation, Scale, ScaleX, ScaleY, Alpha, Active, Field)

/// A track at work on an object, which must still exist.
struct TrackBinding {
    Handle<Component> subject;
    std::function<void(float)> set;
    /// The value that puts the property back as it was.
    float rest = 0;
};

/// One property of one object over the seconds of a state.
struct AnimationTrack {
    static void Describe(Type<AnimationTrack>& type);

    /// Notes the property's present value. Throws if the object has no such field.
    TrackBinding BindTo(const Handle<Transform>& object) const;

    /// The animator's own object if none.
    Handle<Transform> target;
    AnimatedProperty property = AnimatedProperty::Scale;
    /// For AnimatedProperty::Field.
    std::string field;
    Curve curve;
};

} // namespace Velmor
