#pragma once

#include "core/Enums.h"
#include "core/Object.h"
#include "platform/animation/Curve.h"

namespace Velmor {

/// Where a reward comes from, which decides the shape of its flight.
enum class ParameterType {
    Normal = 1,
    Craft = 2,
    MergeMap = 4,
    Order = 8,
    Haggle = 16,
    StartCraft = 32,
    DiscoveryBook = 64
};
BOOST_DESCRIBE_ENUM(ParameterType, Normal, Craft, MergeMap, Order, Haggle, StartCraft, DiscoveryBook)
void IsFlags(ParameterType);

/// One curve, or any blend of two.
struct MinMaxCurve {
    static void Describe(Type<MinMaxCurve>& type);

    float Evaluate(float time, float blend) const { return max ? min.Blend(*max, time, blend) : min.Evaluate(time); }

    Curve min{Ease::Linear};
    std::optional<Curve> max;
};

/// The shape of a flight. Each curve gives the progress at a fraction of the flight's time.
struct FlyingRewardParameters {
    static void Describe(Type<FlyingRewardParameters>& type);

    ParameterType m_type = ParameterType::Normal;
    float m_flyTime = 1;
    /// Each icon flies that much longer than the one before.
    float m_delayBetweenRewards = 0.05f;
    MinMaxCurve m_xCurve;
    MinMaxCurve m_yCurve;
    /// From full size at 0 to nothing at 1.
    Curve m_scaleCurve{Ease::Linear};
};

} // namespace Velmor
