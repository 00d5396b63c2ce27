#pragma once

#include <functional>

#include "client/ui/effects/FlyingRewardParameters.h"
#include "platform/assets/AssetReference.h"
#include "platform/scene/Transform.h"

namespace Velmor {

class Image;
class UiRect;

/// One icon of a reward on its way to where it is counted.
class FlyingReward final : public Component {
public:
    struct Flight {
        AssetReference sprite;
        Vector2 start;
        Vector2 target;
        float seconds = 1;
        /// Where between its two curves each axis runs, from 0 to 1.
        Vector2 curveBlend;
        bool playScaleTweenOnArrival = true;
        std::function<void()> onArrival;
    };

    static void Describe(Type<FlyingReward>& type);

    void StartFlying(Flight flight, const FlyingRewardParameters& parameters);
    /// Out of sight until its next flight.
    void Park();
    bool PlayScaleTweenOnArrival() const { return m_playScaleTweenOnArrival; }

private:
    void OnDestroy() override;

    Handle<Image> m_image;
    Handle<UiRect> m_rectTransform;

    MinMaxCurve m_xCurve;
    MinMaxCurve m_yCurve;
    float m_xCurveRandomLerp = 0;
    float m_yCurveRandomLerp = 0;
    bool m_playScaleTweenOnArrival = true;
};

} // namespace Velmor
