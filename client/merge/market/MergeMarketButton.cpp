/*
 * Opens the market and decides when its button is marked. The mark depends on two flags:
 * m_hasFreeChest, read from the save at start and again when the menu hides, and m_hasOpened,
 * which the first opening sets and nothing here clears. The timer tick only weighs these flags
 * against the clock and does not read the stock again.
 */
#include "client/merge/market/MergeMarketButton.h"

#include "client/designdata/buyables/MergeMarketScriptables.h"
#include "client/frame/services/AnalyticsManager.h"
#include "client/frame/time/Timer.h"
#include "client/merge/market/Market.h"
#include "client/merge/market/MergeMarketMenu.h"
#include "client/ui/windows/WindowManager.h"
#include "engine/base/TimeWrapper.h"
#include "platform/assets/Authoring.h"
#include "platform/ui/Image.h"
#include "platform/ui/controls/Button.h"

namespace Velmor {

void MergeMarketButton::Describe(Type<MergeMarketButton>& type) {
    type.Base<Component>()
        .Field("m_button", &MergeMarketButton::m_button)
        .Field("m_notifImg", &MergeMarketButton::m_notifImg)
        .Field("m_freeChestBuyable", &MergeMarketButton::m_freeChestBuyable)
        .Operation("ShowMergeMarketMenu", &MergeMarketButton::ShowMergeMarketMenu);
}

void MergeMarketButton::ShowMergeMarketMenu() {
    // Set before the update, so that the mark for new offers goes at once. A free chest keeps the
    // mark lit until the menu hides and the stock is read again.
    m_hasOpened = true;
    UpdateNotification();
    LogOpening();
    const auto handOverSearch = [self = Keep(this)](MergeMarketMenu& menu) {
        // The search is taken out as it is handed over, so the next opening does not repeat it.
        menu.SetResourceToLookFor(std::exchange(self->m_resourceToFindInMenu, nullptr));
    };
    // The button may be gone by the time the menu hides, hence the check.
    const auto refresh = [self = Handle(this)] {
        if (self) {
            self->UpdateHasFreeChest();
        }
    };
    WindowManager::Show<MergeMarketMenu>(handOverSearch, {.hideAction = refresh});
}

void MergeMarketButton::OnStart() {
    m_expireTime = Market::State().expireTime;
    Timer::OnTimerTick->Add(this, &MergeMarketButton::UpdateNotification);
    UpdateHasFreeChest();
}

void MergeMarketButton::UpdateHasFreeChest() {
    // A chest that is not on offer counts as zero left, so it sets no mark.
    m_hasFreeChest = Market::AmountLeft(MergeMarketBuyableScriptable::Instances[m_freeChestBuyable]->Buyable()) > 0;
    UpdateNotification();
}

void MergeMarketButton::UpdateNotification() {
    // With an expiry of 12:00, an unopened market is marked from just after 12:00. Once opened,
    // even before that time, it is no longer marked for new offers.
    const bool hasNewOffers = m_expireTime < TimeWrapper::UtcNow() && !m_hasOpened;
    m_notifImg->Owner()->SetActive(hasNewOffers || m_hasFreeChest);
}

void MergeMarketButton::LogOpening() const {
    std::vector<AnalyticsParameter> parameters{{"menu_opened", "merge_market"}};
    if (m_hasFreeChest) {
        parameters.push_back({"open_menu_metadata", "free_chest_available"});
    }
    AnalyticsManager::Instance()->LogEvent("open_menu", parameters);
}

} // namespace Velmor
