/*
 * Names the fields of both structs to their type descriptions, each under the same string as its
 * member. Default values stay in the header, and a new field is not described until it is added
 * here.
 */
#include "client/ui/effects/FlyingRewardParameters.h"

#include "platform/assets/Authoring.h"

namespace Velmor {

void MinMaxCurve::Describe(Type<MinMaxCurve>& type) {
    type.Field("min", &MinMaxCurve::min).Field("max", &MinMaxCurve::max);
}

void FlyingRewardParameters::Describe(Type<FlyingRewardParameters>& type) {
    type.Field("m_type", &FlyingRewardParameters::m_type)
        .Field("m_flyTime", &FlyingRewardParameters::m_flyTime)
        .Field("m_delayBetweenRewards", &FlyingRewardParameters::m_delayBetweenRewards)
        .Field("m_xCurve", &FlyingRewardParameters::m_xCurve)
        .Field("m_yCurve", &FlyingRewardParameters::m_yCurve)
        .Field("m_scaleCurve", &FlyingRewardParameters::m_scaleCurve);
}

} // namespace Velmor
