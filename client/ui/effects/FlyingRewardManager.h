#pragma once

#include <functional>
#include <random>

#include "client/frame/Singleton.h"
#include "client/ui/effects/FlyingRewardParameters.h"
#include "platform/assets/AssetReference.h"

namespace Velmor {

class FloatingReward;
class FlyingReward;
class Resource;
class UIScaleTween;
class UiRect;

/// How a reward flies.
struct FlyingRewardOptions {
    ParameterType parameterType = ParameterType::Normal;
    /// Without one: a resource's place in the HUD, or else the top right corner.
    Handle<Transform> target = nullptr;
    /// When the first icon arrives.
    std::function<void()> callback = nullptr;
    /// When no icon of any reward is in flight any more.
    std::function<void()> allRewardsFinishedCallback = nullptr;
    bool playScaleTweenOnArrival = true;
    /// Waits a little for a hidden target to appear, and failing that flies to the corner.
    bool waitForTargetToBeActive = false;
};

/// Flies icons of what the player has gained from where it was earned to where it is counted. A reward starts at a
/// rectangle of the interface, at an object of the world, or without either in the middle of the screen.
class FlyingRewardManager final : public SingletonComponent<FlyingRewardManager> {
public:
    /// As an amount: a handful.
    static constexpr int RandomAmount = -1;

    static void Describe(Type<FlyingRewardManager>& type);

    /// The resource's counter in the HUD starts to count when the first icon arrives.
    static void ShowReward(const Resource& reward, Handle<Transform> startTransform, int change,
                           FlyingRewardOptions options = {});
    /// One icon for each of a small amount, and a handful for a large one.
    static void ShowReward(const AssetReference& rewardSpriteRef, Handle<Transform> startTransform, int amount,
                           FlyingRewardOptions options = {});

    static void ShowFloatingReward(Handle<Transform> startTransform, const AssetReference& spriteRef,
                                   std::string_view text, float duration = 1.5f);
    static void ShowFloatingReward(Handle<Transform> startTransform, const Resource& resource, std::string_view text,
                                   float duration = 1.5f);

    int IconsInFlight() const { return static_cast<int>(m_activeFlyingRewards.size()); }

private:
    Routine Fly(AssetReference sprite, Vector2 start, int amount, FlyingRewardOptions options);
    Routine AwaitLanding(std::function<void()> allRewardsFinishedCallback);
    const FlyingRewardParameters& ParametersFor(ParameterType type) const;
    int IconCountFor(int amount);
    Vector2 GetCanvasPos(Ptr<Transform> transform, Ptr<UiRect> fallback) const;
    Handle<FlyingReward> TakeIcon();
    void OnFlyingRewardFinished(const Handle<FlyingReward>& icon, const Handle<Transform>& target);
    Handle<UIScaleTween> PopFor(const Handle<Transform>& target);

    Handle<FlyingReward> m_flyingRewardTemplate;
    Handle<UiRect> m_rewardParentRectTransform;
    Handle<UiRect> m_middleOfScreen;
    Handle<UiRect> m_topRightOfScreen;
    int m_minRewardAmount = 3;
    int m_maxRewardAmount = 5;
    Handle<UIScaleTween> m_targetScaleTweenTemplate;
    /// The last that fits counts; if none does, the first.
    std::vector<FlyingRewardParameters> m_parametersList;
    float m_waitForActiveFlyTargetTimeout = 2;
    Handle<FloatingReward> m_floatingRewardTemplate;
    Handle<UiRect> m_floatingRewardsParent;

    /// Its own, so that what is only for show takes no numbers from the rules.
    std::minstd_rand m_random;
    std::vector<Handle<FlyingReward>> m_activeFlyingRewards;
    std::vector<Handle<FlyingReward>> m_inActiveFlyingRewards;
    std::vector<std::pair<Handle<Transform>, Handle<UIScaleTween>>> m_scaleTweenDict;
};

} // namespace Velmor
