/*
 * Declares the window that offers shortcuts for one running timer. The timer is seen through up to
 * two interfaces, one priced in gems and one shortened by an advert, each with an optional owner
 * to call. Setup has to come before any tick or click, since Timed and Price dereference what it
 * stores.
 */
#pragma once

#include "client/merge/windows/SpeedUpMB.h"
#include "client/ui/windows/Window.h"
#include "core/time/DateTime.h"
#include "engine/state/resources/ResourceAmount.h"

namespace Velmor {

class AdRewardButton;
class AdRewardScriptable;
class Button;
class GridItemSpeedupBuyableScriptable;
class IAdSpeedUp;
class IGemSpeedUp;
class ISpeedUp;
class Label;
class SceneObject;
class TextLocalizer;

/// Offers to end a wait early: for gems, for a video, or in its last moments for nothing.
class TimeSpeedupMenu final : public Window {
public:
    // Inclusive: with exactly 5 minutes left the advert is still offered.
    static constexpr float ADSPEEDUP_MINIMUM_MINUTES = 5;

    static void Describe(Type<TimeSpeedupMenu>& type);

    /// Either pair may be none, which hides its offer.
    void Setup(Ref<IGemSpeedUpMB> gemSpeedUpMB, Ref<IGemSpeedUp> gemSpeedUp, Ref<IAdSpeedUpMB> adSpeedUpMB,
               Ref<IAdSpeedUp> adSpeedUp, Ptr<const GridItemSpeedupBuyableScriptable> buyable,
               Ptr<const AdRewardScriptable> adReward);
    void SetupSample() override;
    void GemSpeedupButtonClick();
    void FreeSpeedupButtonClick();

private:
    void OnDisable() override;
    void SetupAdButton();
    void TimerTick();
    const ISpeedUp& Timed() const;
    ResourceAmount Price() const;

    Handle<Label> m_timeText;
    Handle<Button> m_gemButton;
    Handle<Label> m_gemButtonText;
    // Hidden as a whole while the free button shows.
    Handle<SceneObject> m_regularButtonParent;
    Handle<Button> m_freeButton;
    Handle<AdRewardButton> m_adRewardButton;
    Handle<TextLocalizer> m_adSpeedUpMinutesRemoveText;

    Ref<IGemSpeedUpMB> m_gemSpeedUpMB;
    Ref<IGemSpeedUp> m_gemSpeedUp;
    Ref<IAdSpeedUpMB> m_adSpeedUpMB;
    Ref<IAdSpeedUp> m_adSpeedUp;
    Ptr<const GridItemSpeedupBuyableScriptable> m_buyable;
    Ptr<const AdRewardScriptable> m_adReward;
    // Fixed in Setup; each tick subtracts the current time from it.
    DateTime m_completionTime;
};

} // namespace Velmor
