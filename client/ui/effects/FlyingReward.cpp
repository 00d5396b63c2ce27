/*
 * Moves one icon from start to target and shrinks it on the way. StartFlying stores the curves and
 * blends that the motion reads as it runs, and hands the motion the arrival callback. Park hides
 * the icon and releases its sprite, so the next flight has to set a sprite again.
 */
#include "client/ui/effects/FlyingReward.h"

#include "client/frame/assets/ContentLoader.h"
#include "platform/animation/Motion.h"
#include "platform/assets/Authoring.h"
#include "platform/ui/Image.h"

namespace Velmor {

void FlyingReward::Describe(Type<FlyingReward>& type) {
    type.Base<Component>()
        .Field("m_image", &FlyingReward::m_image)
        .Field("m_rectTransform", &FlyingReward::m_rectTransform);
}

void FlyingReward::StartFlying(Flight flight, const FlyingRewardParameters& parameters) {
    m_playScaleTweenOnArrival = flight.playScaleTweenOnArrival;
    ContentLoader::SetSprite(flight.sprite, m_image);
    m_xCurve = parameters.m_xCurve;
    m_yCurve = parameters.m_yCurve;
    m_xCurveRandomLerp = flight.curveBlend.x;
    m_yCurveRandomLerp = flight.curveBlend.y;

    const auto fly = [this, start = flight.start, target = flight.target,
                      shrinking = parameters.m_scaleCurve](float t) {
        // Each axis has its own progress, which bends the path. From (0, 0) to (100, 200), a
        // progress of (0.5, 0.25) puts the icon at (50, 50).
        const Vector2 progress(m_xCurve.Evaluate(t, m_xCurveRandomLerp), m_yCurve.Evaluate(t, m_yCurveRandomLerp));
        m_rectTransform->SetLocalPosition(Vector3(start + (target - start) * progress, 0));
        m_rectTransform->SetLocalScale(Vector3(1 - shrinking.Evaluate(t)));
    };
    Motion::Start(this, flight.seconds, fly).OnComplete(std::move(flight.onArrival));
}

void FlyingReward::Park() {
    Owner()->SetActive(false);
    m_image->SetEnabled(false);
    ContentLoader::ReleaseSprite(m_image);
}

void FlyingReward::OnDestroy() {
    ContentLoader::ReleaseSprite(m_image);
}

} // namespace Velmor
