/*
 * Shows an order made of several sub-orders as one current card and a row of cards for the rest.
 * Bind stores the chain and moves on from a completed sub-order, after which UpdateDisplays fills
 * the cards from the chain and the index. MarkSelected switches between the small single card and
 * the full row. Trust orders add a countdown, refreshed by the timer's tick, and a sign for a
 * lapsed order, polled in Update; story chains use the shared part alone.
 */
#include "client/shop/customers/TrustOrderDisplay.h"

#include "client/frame/time/Timer.h"
#include "client/ui/text/TextLocalizer.h"
#include "client/ui/text/TimeSpanExtensions.h"
#include "engine/data/customers/OrderData.h"
#include "engine/logic/trust/TrustOrderLogic.h"
#include "engine/save/CustomerSaveData.h"
#include "engine/save/SaveSections.h"
#include "engine/state/customers/CustomerManager.h"
#include "engine/state/missions/ActiveMission.h"
#include "engine/state/missions/MissionContainer.h"
#include "platform/assets/Authoring.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Velmor {
namespace {

constexpr const char* TimeoutFormat = "<sprite name=time> {0}";

// Looks for the tutorial's mission among the active regular ones. Without order data the id sought
// is 0.
bool TrustTutorialActive() {
    const int tutorial = OrderData::instance ? OrderData::instance->trustOrderTutorialCompleteMissionId : 0;
    const MissionContainer& missions = *MissionSaveData::Instance().MissionContainer;
    return Any(missions.activeRegularMissions(),
               [&](const Ref<ActiveMission>& mission) { return mission->MissionDescriptionId == tutorial; });
}

} // namespace

template <typename Chain>
void SubOrderCards<Chain>::DescribeCards(auto& type) {
    // The template keyword is needed because the type of the parameter is itself deduced.
    type.template Base<Component>()
        .Field("m_canvas", &SubOrderCards::m_canvas)
        .Field("m_currentSubOrderDisplay", &SubOrderCards::m_currentSubOrderDisplay)
        .Field("m_inactiveSubOrderDisplays", &SubOrderCards::m_inactiveSubOrderDisplays)
        .OptionalField("m_highlightedTextMaterial", &SubOrderCards::m_highlightedTextMaterial);
}

template <typename Chain>
void SubOrderCards<Chain>::SetupCards(const std::function<void(int)>& arrowButtonAction,
                                      const std::function<void(Handle<OrderDisplay>)>& displayClickAction,
                                      const Handle<Camera>& camera) {
    m_canvas->SetCamera(camera);
    // ShowHeld uses this default as the outline while the order cannot be delivered, which sets
    // the current card apart from the row.
    m_currentSubOrderDisplay->SetDefaultTextMaterial(m_highlightedTextMaterial);
    m_currentSubOrderDisplay->Setup(arrowButtonAction, displayClickAction, camera);
    for (const Handle<OrderDisplay>& card : m_inactiveSubOrderDisplays) {
        card->Setup(arrowButtonAction, displayClickAction, camera);
        // The row stays hidden until the customer is selected.
        card->Owner()->SetActive(false);
    }
}

// Expects a chain, since its sub-orders are read at once. The index moves only when the current
// sub-order is complete, so a sub-order chosen by the player survives an update.
template <typename Chain>
void SubOrderCards<Chain>::Bind(const Ref<Chain>& chain) {
    m_chain = chain;
    m_currentSubOrderDisplay->CostAmountText()->SetEnabled(true);
    const auto& subOrders = chain->subOrders;
    const bool currentComplete =
        m_subOrderIndex >= 0 && m_subOrderIndex < std::ssize(subOrders) && subOrders[m_subOrderIndex]->orderComplete;
    if (!subOrders.empty() && currentComplete) {
        // Takes the first open sub-order: with done, open, done, open and index 0 it becomes 1.
        // When all are done it stays -1 and UpdateDisplays hides the current card.
        m_subOrderIndex = -1;
        for (int i = 0; i < std::ssize(subOrders); ++i) {
            if (!subOrders[i]->orderComplete) {
                m_subOrderIndex = i;
                break;
            }
        }
    }
}

// A result also proves that the chain exists and the index is in range, which UpdateDisplays
// relies on.
template <typename Chain>
Ref<BaseOrder> SubOrderCards<Chain>::CurrentSubOrder() const {
    if (!m_chain || m_subOrderIndex < 0 || m_subOrderIndex >= std::ssize(m_chain->subOrders)) {
        return nullptr;
    }
    return m_chain->subOrders[m_subOrderIndex];
}

template <typename Chain>
void SubOrderCards<Chain>::MarkSelected(bool selected) {
    m_customerSelected = selected;
    m_canvas->SetCatchesPointers(selected);
    for (const Handle<OrderDisplay>& card : m_inactiveSubOrderDisplays) {
        card->Owner()->SetActive(selected);
        // Has to come before UpdateDisplays: SetSize switches the amount label on, and SetComplete
        // then switches it off for finished sub-orders.
        card->SetSize(true);
    }
    m_currentSubOrderDisplay->Owner()->SetActive(true);
    m_currentSubOrderDisplay->SetSize(selected);
    // Follows SetSize, because the outline shows only on a card already marked as expanded.
    m_currentSubOrderDisplay->SetOutline(selected);
    OnSelected(selected);
    // Comes last, since it hides again those cards switched on above that have no sub-order to
    // show.
    UpdateDisplays();
}

template <typename Chain>
void SubOrderCards<Chain>::SetSubOrder(const Ref<BaseOrder>& subOrder) {
    m_subOrderIndex = -1;
    if (m_chain) {
        for (int i = 0; i < std::ssize(m_chain->subOrders); ++i) {
            // Compares references to the same base type, so it is the order object itself that
            // must match.
            if (Ref<BaseOrder>(m_chain->subOrders[i]) == subOrder) {
                m_subOrderIndex = i;
            }
        }
    }
    UpdateDisplays();
}

template <typename Chain>
void SubOrderCards<Chain>::UpdateDisplays() {
    if (!CurrentSubOrder()) {
        m_currentSubOrderDisplay->Owner()->SetActive(false);
        return;
    }
    m_currentSubOrderDisplay->SetOrder(CurrentSubOrder());
    if (!m_customerSelected) {
        for (const Handle<OrderDisplay>& card : m_inactiveSubOrderDisplays) {
            card->Owner()->SetActive(false);
        }
        return;
    }
    size_t next = 0;
    for (int i = 0; i < std::ssize(m_chain->subOrders); ++i) {
        // Skips the current sub-order, and further ones once the cards run out. With four
        // sub-orders, index 1 and two cards, sub-orders 0 and 2 get cards and 3 gets none.
        if (i == m_subOrderIndex || next >= m_inactiveSubOrderDisplays.size()) {
            continue;
        }
        const Handle<OrderDisplay>& card = m_inactiveSubOrderDisplays[next++];
        card->SetOrder(m_chain->subOrders[i]);
        card->SetComplete(m_chain->subOrders[i]->orderComplete);
        card->Owner()->SetActive(true);
    }
    // Hides the cards left over: three sub-orders fill two cards, so a third card goes dark.
    for (; next < m_inactiveSubOrderDisplays.size(); ++next) {
        m_inactiveSubOrderDisplays[next]->Owner()->SetActive(false);
    }
}

// The members are defined in this source file, so each chain type used elsewhere must be
// instantiated here to link.
template class SubOrderCards<ActiveTrustOrder>;
template class SubOrderCards<ActiveStoryChain>;

void TrustOrderDisplay::Describe(Type<TrustOrderDisplay>& type) {
    DescribeCards(type);
    type.OptionalField("m_timeOutImage", &TrustOrderDisplay::m_timeOutImage)
        .OptionalField("m_timeoutText", &TrustOrderDisplay::m_timeoutText);
}

void TrustOrderDisplay::Setup(const std::function<void(int)>& arrowButtonAction,
                              const std::function<void(Handle<OrderDisplay>)>& displayClickAction,
                              const Handle<Camera>& camera) {
    SetupCards(arrowButtonAction, displayClickAction, camera);
    if (m_timeoutText) {
        m_timeoutText->SetStringDirect(TimeoutFormat);
    }
}

void TrustOrderDisplay::SetTrustOrder(const Ref<ActiveTrustOrder>& trustOrder) {
    Bind(trustOrder);
    // SetTrustOrder may run many times, and the flag keeps the tick subscribed once. Without a
    // label there is nothing to refresh and no subscription.
    if (m_timeoutText && !std::exchange(m_subscribed, true)) {
        Timer::OnTimerTick->Add(this, &TrustOrderDisplay::UpdateTimeout);
    }
    UpdateDisplays();
    // Fills in the time at once instead of waiting for the next tick.
    UpdateTimeout();
}

// Called from MarkSelected; the countdown is seen only on a selected customer, though ticks keep
// its text current meanwhile.
void TrustOrderDisplay::OnSelected(bool selected) {
    if (m_timeoutText) {
        m_timeoutText->Owner()->SetActive(selected);
    }
}

void TrustOrderDisplay::UpdateTimeout() {
    if (!m_timeoutText) {
        return;
    }
    const Ref<CustomerManager>& customers = CustomerSaveData::Instance().customerManager;
    const Ref<ActiveTrustOrder>& order = customers->currentTrustOrder;
    // The order comes from the save data, not from the bound chain, so it may be gone while the
    // card still stands. The text is emptied then, during the tutorial, and when the finish is
    // MinValue, which leaves nothing to count down to.
    if (TrustTutorialActive() || !order || order->orderFinish == TimeWrapper::MinValue) {
        m_timeoutText->SetStringDirect("");
        return;
    }
    // With a finish at 10:30 UTC and the clock at 10:10, a span of 20 minutes is formatted into
    // the placeholder.
    m_timeoutText->SetStringDirect(TimeoutFormat,
                                   TimeSpanExtensions::GetDisplayString(order->orderFinish - TimeWrapper::UtcNow()));
}

void TrustOrderDisplay::Update() {
    // The image doubles as the record that the lapse has been shown, so polling stops once it is
    // on.
    if (!m_timeOutImage || m_timeOutImage->IsActiveSelf()) {
        return;
    }
    const CustomerManager& customers = *CustomerSaveData::Instance().customerManager;
    if (customers.currentTrustOrder && CustomerLogic::TrustCustomerTimedOut(customers)) {
        m_timeOutImage->SetActive(true);
        // The good and its amount make way for the sign.
        m_currentSubOrderDisplay->CostResourceImage()->Owner()->SetActive(false);
        m_currentSubOrderDisplay->CostAmountText()->Owner()->SetActive(false);
    }
}

void TrustOrderDisplay::OnDestroy() {
    Timer::OnTimerTick->Remove(this, &TrustOrderDisplay::UpdateTimeout);
}

void StoryChainDisplay::Describe(Type<StoryChainDisplay>& type) {
    DescribeCards(type);
}

void StoryChainDisplay::Setup(const std::function<void(int)>& arrowButtonAction,
                              const std::function<void(Handle<OrderDisplay>)>& displayClickAction,
                              const Handle<Camera>& camera) {
    SetupCards(arrowButtonAction, displayClickAction, camera);
}

void StoryChainDisplay::SetStoryChain(const Ref<ActiveStoryChain>& storyChain) {
    // Bind goes first, as it may change the index that UpdateDisplays draws from.
    Bind(storyChain);
    UpdateDisplays();
}

} // namespace Velmor
