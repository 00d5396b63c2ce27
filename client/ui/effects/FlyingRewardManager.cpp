/*
 * Turns a gain into a flight of icons over the interface. The static calls find the manager and
 * start the routine Fly, which settles the target, picks the flight's parameters and launches the
 * icons, and then waits in AwaitLanding until none is in flight. An icon is in the active list
 * while it flies and in the inactive list once it has landed, from where TakeIcon uses it again.
 * All rewards share these two lists, so the end of one reward depends on the others in flight.
 */
#include "client/ui/effects/FlyingRewardManager.h"

#include "client/designdata/ResourceScriptable.h"
#include "client/frame/time/FramerateManager.h"
#include "client/ui/effects/FloatingReward.h"
#include "client/ui/effects/FlyingReward.h"
#include "client/ui/hud/MainUIHelper.h"
#include "client/ui/resources/ResourceRecordDisplay.h"
#include "client/ui/tweens/UIScaleTween.h"
#include "core/Lists.h"
#include "platform/assets/Authoring.h"
#include "platform/assets/Instantiate.h"
#include "platform/scene/FrameTime.h"
#include "platform/scene/Log.h"
#include "platform/ui/UiRect.h"
#include "platform/world/Camera.h"

namespace Velmor {
namespace {

// Calling an empty std::function throws, and both callbacks of the options may be left unset.
void CallIfSet(const std::function<void()>& callback) {
    if (callback) {
        Guarded(nullptr, callback);
    }
}

bool IsActive(const Handle<Transform>& transform) {
    return transform && transform->Owner()->IsActiveInHierarchy();
}

} // namespace

void FlyingRewardManager::Describe(Type<FlyingRewardManager>& type) {
    type.Base<Component>()
        .Field("m_flyingRewardTemplate", &FlyingRewardManager::m_flyingRewardTemplate)
        .Field("m_rewardParentRectTransform", &FlyingRewardManager::m_rewardParentRectTransform)
        .Field("m_middleOfScreen", &FlyingRewardManager::m_middleOfScreen)
        .Field("m_topRightOfScreen", &FlyingRewardManager::m_topRightOfScreen)
        .Field("m_minRewardAmount", &FlyingRewardManager::m_minRewardAmount)
        .Field("m_maxRewardAmount", &FlyingRewardManager::m_maxRewardAmount)
        .Field("m_targetScaleTweenTemplate", &FlyingRewardManager::m_targetScaleTweenTemplate)
        .Field("m_parametersList", &FlyingRewardManager::m_parametersList)
        .Field("m_waitForActiveFlyTargetTimeout", &FlyingRewardManager::m_waitForActiveFlyTargetTimeout)
        .Field("m_floatingRewardTemplate", &FlyingRewardManager::m_floatingRewardTemplate)
        .Field("m_floatingRewardsParent", &FlyingRewardManager::m_floatingRewardsParent);
}

void FlyingRewardManager::ShowReward(const Resource& reward, Handle<Transform> startTransform, int change,
                                     FlyingRewardOptions options) {
    // Without a HUD the options pass through unchanged, and a reward with no target flies to the
    // top right corner.
    if (const Handle<MainUIHelper> hud = MainUIHelper::Instance()) {
        if (!options.target) {
            options.target = hud->GetResourceTransform(&reward);
        }
        // The capture copies the caller's callback before the assignment replaces it, so the
        // wrapper calls the caller's and not itself. The counter is updated first, so the callback
        // runs after it.
        options.callback = [display = hud->GetResourceRecordDisplay(&reward), callback = options.callback] {
            if (display) {
                display->UpdateUIManually();
            }
            CallIfSet(callback);
        };
    }
    ShowReward(ResourceScriptable::Instances[reward]->m_spriteRef, std::move(startTransform), change,
               std::move(options));
}

void FlyingRewardManager::ShowReward(const AssetReference& rewardSpriteRef, Handle<Transform> startTransform,
                                     int amount, FlyingRewardOptions options) {
    if (const Handle<FlyingRewardManager>& manager = Instance()) {
        // The start is worked out now, before the routine can wait for its target, so the icons
        // leave from where the transform stood at the call.
        const Vector2 start = manager->GetCanvasPos(startTransform, manager->m_middleOfScreen);
        manager->StartRoutine(manager->Fly(rewardSpriteRef, start, amount, std::move(options)));
    } else {
        // With no manager nothing flies, but callers may be waiting for these callbacks, so both
        // run at once, in the order a flight would call them.
        CallIfSet(options.callback);
        CallIfSet(options.allRewardsFinishedCallback);
    }
}

void FlyingRewardManager::ShowFloatingReward(Handle<Transform> startTransform, const AssetReference& spriteRef,
                                             std::string_view text, float duration) {
    if (const Handle<FlyingRewardManager>& manager = Instance()) {
        Clone(manager->m_floatingRewardTemplate, manager->m_floatingRewardsParent)
            ->StartFloating(manager->GetCanvasPos(startTransform, manager->m_middleOfScreen), spriteRef, text,
                            duration);
    }
}

void FlyingRewardManager::ShowFloatingReward(Handle<Transform> startTransform, const Resource& resource,
                                             std::string_view text, float duration) {
    ShowFloatingReward(std::move(startTransform), ResourceScriptable::Instances[resource]->m_spriteRef, text, duration);
}

// The sprite and the options are taken by value because the routine runs on after its caller has
// returned.
Routine FlyingRewardManager::Fly(AssetReference sprite, Vector2 start, int amount, FlyingRewardOptions options) {
    Handle<Transform> target = options.target;
    if (options.waitForTargetToBeActive) {
        const auto deadline = FrameTime::Now() + m_waitForActiveFlyTargetTimeout;
        co_await Until([&] { return !target || IsActive(target) || FrameTime::Now() >= deadline; });
        // A target that is gone or still hidden at the deadline is dropped. The icons then fly to
        // the corner, and nothing pops when they arrive.
        if (!IsActive(target)) {
            target = nullptr;
        }
    }

    const FlyingRewardParameters& parameters = ParametersFor(options.parameterType);
    const Vector2 end = GetCanvasPos(target, m_topRightOfScreen);
    std::uniform_real_distribution<float> blend;
    for (int index = 0, count = IconCountFor(amount); index < count; ++index) {
        const Handle<FlyingReward> icon = TakeIcon();
        const auto arrive = [self = Keep(this), icon, target, onHit = index == 0 ? options.callback : nullptr] {
            self->OnFlyingRewardFinished(icon, target);
            CallIfSet(onHit);
        };
        // The icons set out together and differ only in flight time, so they land one after
        // another. With a fly time of 1 and a delay of 0.05, the first three take 1, 1.05 and 1.1
        // seconds. That makes index 0 the first to land, which is why it carries the callback.
        icon->StartFlying(
            {.sprite = sprite,
             .start = start,
             .target = end,
             .seconds = parameters.m_flyTime + parameters.m_delayBetweenRewards * static_cast<float>(index),
             .curveBlend = {blend(m_random), blend(m_random)},
             .playScaleTweenOnArrival = options.playScaleTweenOnArrival,
             .onArrival = arrive},
            parameters);
        m_activeFlyingRewards.push_back(icon);
    }
    co_await NextFrame();
    co_await AwaitLanding(options.allRewardsFinishedCallback);
}

Routine FlyingRewardManager::AwaitLanding(std::function<void()> allRewardsFinishedCallback) {
    const Handle<FramerateManager> framerate = FramerateManager::Instance();
    if (framerate) {
        FramerateManager::OverrideFramerate(framerate->m_defaultFramerate);
    }
    // This waits for the icons of every reward, so one that starts while another is in flight also
    // holds back the other's callback.
    co_await Until([&] { return m_activeFlyingRewards.empty(); });
    CallIfSet(allRewardsFinishedCallback);
    if (framerate) {
        FramerateManager::StopOverriding();
    }
}

// Types are compared as bit flags, so an entry with Craft and MergeMap (2 | 4 = 6) fits a request
// for Craft, as 6 & 2 is not 0. The list needs at least one entry, since at(0) throws on an empty
// one.
const FlyingRewardParameters& FlyingRewardManager::ParametersFor(ParameterType type) const {
    const auto match = std::find_if(m_parametersList.rbegin(), m_parametersList.rend(), [type](const auto& parameters) {
        return (static_cast<int>(parameters.m_type) & static_cast<int>(type)) != 0;
    });
    return match != m_parametersList.rend() ? *match : m_parametersList.at(0);
}

// RandomAmount is tested first because, as -1, it would otherwise pass as a small amount. With the
// defaults 3 and 5, an amount of 5 gives 5 icons, while 6 or RandomAmount gives 3 or 4, since the
// distribution includes both its ends. The inner max keeps the range valid when the two limits are
// equal.
int FlyingRewardManager::IconCountFor(int amount) {
    if (amount != RandomAmount && amount <= m_maxRewardAmount) {
        return amount;
    }
    return std::uniform_int_distribution(m_minRewardAmount,
                                         std::max(m_minRewardAmount, m_maxRewardAmount - 1))(m_random);
}

// An interface rectangle counts before a world position, which needs a main camera; otherwise the
// centre of the fallback stands, so the fallback must not be null. The result is local to the
// parent of the icons.
Vector2 FlyingRewardManager::GetCanvasPos(Ptr<Transform> transform, Ptr<UiRect> fallback) const {
    Vector2 onScreen = fallback->ScreenRect().Center();
    if (const Ptr<UiRect> rect = UiRect::Of(transform)) {
        onScreen = rect->ScreenRect().Center();
    } else if (transform && Camera::Main()) {
        onScreen = Vector2(Camera::Main()->WorldToScreen(transform->Position()));
    }
    return m_rewardParentRectTransform->ScreenToLocal(onScreen).value_or(Vector2());
}

Handle<FlyingReward> FlyingRewardManager::TakeIcon() {
    if (m_inActiveFlyingRewards.empty()) {
        return Clone(m_flyingRewardTemplate, m_rewardParentRectTransform);
    }
    const Handle<FlyingReward> icon = m_inActiveFlyingRewards.front();
    m_inActiveFlyingRewards.erase(m_inActiveFlyingRewards.begin());
    // Park switched the object off, so a reused icon has to be switched on before it flies.
    icon->Owner()->SetActive(true);
    return icon;
}

void FlyingRewardManager::OnFlyingRewardFinished(const Handle<FlyingReward>& icon, const Handle<Transform>& target) {
    RemoveFirst(m_activeFlyingRewards, icon);
    m_inActiveFlyingRewards.push_back(icon);
    icon->Park();
    if (target && icon->PlayScaleTweenOnArrival()) {
        PopFor(target)->Play(target);
    }
}

// An entry that already belongs to the target comes first, so icons landing in quick succession
// share one tween instead of several scaling the same target. Next comes an entry whose target is
// gone or whose tween is idle, and only then a new copy.
Handle<UIScaleTween> FlyingRewardManager::PopFor(const Handle<Transform>& target) {
    auto entry = std::ranges::find_if(m_scaleTweenDict, [&](const auto& each) { return each.first == target; });
    if (entry == m_scaleTweenDict.end()) {
        entry = std::ranges::find_if(m_scaleTweenDict,
                                     [](const auto& each) { return !each.first || !each.second->IsPlaying(); });
    }
    if (entry == m_scaleTweenDict.end()) {
        return m_scaleTweenDict.emplace_back(target, Clone(m_targetScaleTweenTemplate, GetTransform())).second;
    }
    entry->first = target;
    return entry->second;
}

} // namespace Velmor
