#pragma once

#include <functional>

#include "client/merge/items/GridItemMB.h"
#include "client/merge/items/YieldingItemMB.h"
#include "client/merge/overlays/GridItemUI_Timer.h"
#include "client/merge/overlays/StatusOverlays.h"
#include "client/merge/popups/GridItemPopupUI.h"
#include "client/merge/windows/SpeedUpMB.h"
#include "client/server/RequestCallback.h"
#include "core/time/DateTime.h"
#include "engine/protocol/BaseResponse.h"
#include "engine/state/board/items/Harvestable.h"

namespace Velmor {

class GridItemSpeedupBuyableScriptable;

/// The view of an item that makes the player wait, with the countdown and the ways to cut it short.
class TimedItemMB : public YieldingItemMB, public IUITimer, public IGemSpeedUpMB, public IAdSpeedUpMB {
public:
    static void Describe(Type<TimedItemMB>& type);

    void AffectedByOtherItem(Handle<GridItemMB> other) override;
    void CompleteUITimerCallback() override {}
    void ClickUITimerCallback(bool isFreeTime) final;
    int GetGemCost() const final;
    void FreeSpeedUp() final;

protected:
    static constexpr std::string_view GemSpeedUp = "speed_up_gem_buyable";

    /// Ends the wait in its last moments.
    virtual void FinishForFree() = 0;
    /// Shows what an instant worker has done, once its animation has ended.
    virtual void OnInstantWorkDone() {}
    virtual bool OffersSpeedUp() const { return true; }

    /// Takes over a predicted countdown, if there is one.
    void ShowUITimer(DateTime completionTime);
    void ShowUITimerPredict();
    /// Moves the countdown, or shows one.
    void UpdateUITimer(DateTime completionTime);
    void HideUITimer();
    /// Shows how many steps are left, this one included.
    void ShowCharges(int harvestStep, int maxHarvestSteps);
    void HideChargeBar();
    void HidePopup();
    void ShowSpeedUpMenu(std::string_view buyableName);

    /// Says what is missing for the harvest, if anything is.
    bool HasResourcesFor(const Harvestable& harvestable);
    void RefuseForLackOfWorkers();
    void OfferHarvest(GridItemPopupUI_Harvest& popup, int harvestStep, int maxHarvestSteps) const;

    // The two orders of a speed-up for gems. Each tells whether it was paid.
    bool PayThenNotify(const GridItemSpeedupBuyableScriptable& buyable);
    void AskThenPay(const GridItemSpeedupBuyableScriptable& buyable, std::function<void()> onPaid);

    Handle<GridItemUI_Timer> m_buildTimer;

private:
    bool Pay(const GridItemSpeedupBuyableScriptable& buyable);
    void SendPurchase(const GridItemSpeedupBuyableScriptable& buyable, const Reply<BaseResponse>& success) const;

    Handle<GridItemUI_ChargeBar> m_chargeBar;
    bool m_timerIsPredicted = false;
};

} // namespace Velmor
