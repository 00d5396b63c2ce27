#pragma once

#include <array>

#include "platform/animation/Curve.h"
#include "platform/math/Vectors.h"

namespace Velmor {

/// A bone's turn over time, as degrees about z, then x, then y, added to the way it lies at rest. Its text is keys
/// "time:x,y,z", with a smooth line through each angle ("0:0,0,0 0.5:10,0,-4 1:0,0,0"); "linear" first joins them
/// straight.
class BoneCurve {
public:
    static BoneCurve Parse(std::string_view text);
    std::string ToString() const;

    Vector3 Evaluate(float time) const;
    /// The time of the last key.
    float Duration() const { return m_angles[0].Duration(); }
    int KeyCount() const { return m_angles[0].KeyCount(); }

    bool operator==(const BoneCurve&) const = default;

private:
    std::array<Curve, 3> m_angles;
    bool m_linear = false;
};

/// One bone's turn over the seconds of a state. The bone is found by its name below the animator's skeleton.
struct BoneTrack {
    static void Describe(Type<BoneTrack>& type);

    std::string bone;
    BoneCurve turn;
};

} // namespace Velmor
