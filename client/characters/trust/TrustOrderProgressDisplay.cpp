/*
 * Shows how far a trust order has come: a fill bar, a mark for each step and the token amount of
 * the next delivery. UpdateElements compares the finished suborders with the number it last saw
 * and sends a flying reward for each new one. The amount changes only when those rewards have
 * landed.
 */
#include "client/characters/trust/TrustOrderProgressDisplay.h"

#include "client/designdata/trust/TrustCharacterDataScriptable.h"
#include "client/frame/assets/ContentLoader.h"
#include "client/ui/effects/FlyingRewardManager.h"
#include "engine/data/customers/OrderData.h"
#include "engine/data/trust/TrustOrderData.h"
#include "engine/state/trust/TrustOrders.h"
#include "platform/assets/Authoring.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Velmor {
namespace {

// With a chain of 2, 3, 5, one delivery gives 3. Past the end of the chain, as with three
// deliveries, the amount is 1.
int TokensFor(int delivered) {
    const std::vector<int>& chain = OrderData::instance->trustOrderTokenChain;
    return delivered >= 0 && delivered < CountOf(chain) ? chain[static_cast<size_t>(delivered)] : 1;
}

} // namespace

void TrustOrderProgressDisplay::Describe(Type<TrustOrderProgressDisplay>& type) {
    using Progress = TrustOrderProgressDisplay;
    type.Base<Component>()
        .Field("m_trustTokenImg", &Progress::m_trustTokenImg)
        .Field("m_trustTokenAmountText", &Progress::m_trustTokenAmountText)
        .Field("m_trustCustomerCompletionFillBar", &Progress::m_trustCustomerCompletionFillBar)
        .Field("m_tokenThresholds", &Progress::m_tokenThresholds)
        .Field("m_smallTrustTokenImages", &Progress::m_smallTrustTokenImages);
}

int TrustOrderProgressDisplay::Delivered() const {
    return static_cast<int>(std::ranges::count_if(m_trustOrder->subOrders, &ActiveSubTrustOrder::orderComplete));
}

void TrustOrderProgressDisplay::UpdateElements(Ref<ActiveTrustOrder> trustOrder, bool firstUpdate) {
    m_trustOrder = std::move(trustOrder);
    const int done = Delivered();
    // The first update only records the count, so suborders finished earlier send no rewards.
    if (firstUpdate) {
        m_previousOrdersFinished = done;
        UpdateTrustTokenAmount();
    }
    const AssetReference& token =
        TrustCharacterDataScriptable::Of(m_trustOrder->trustOrderData->trustCharacter)->m_tokenRef;
    ContentLoader::SetSprite(token, m_trustTokenImg);
    for (const Handle<Image>& image : m_smallTrustTokenImages) {
        ContentLoader::SetSprite(token, image);
    }
    const int count = CountOf(m_trustOrder->subOrders);
    m_trustCustomerCompletionFillBar->SetFillAmount(count > 0 ? static_cast<float>(done) / static_cast<float>(count)
                                                              : 0);
    if (!firstUpdate && done != m_previousOrdersFinished) {
        // Going from 1 finished to 3 sends two rewards, from marks 1 and 2, worth TokensFor(1) and
        // TokensFor(2).
        for (int i = std::max(m_previousOrdersFinished, 0); i < done && i < CountOf(m_tokenThresholds); ++i) {
            FlyingRewardManager::ShowReward(token, m_tokenThresholds[static_cast<size_t>(i)]->GetTransform(),
                                            TokensFor(i),
                                            {.target = m_trustTokenImg->GetTransform(),
                                             .allRewardsFinishedCallback =
                                                 [self = Handle(this)] {
                                                     // The display may be destroyed while the rewards are
                                                     // still flying.
                                                     if (self) {
                                                         self->UpdateTrustTokenAmount();
                                                     }
                                                 },
                                             .waitForTargetToBeActive = true});
        }
        m_previousOrdersFinished = done;
    }
    // Comes after the rewards, which start from the marks switched off here. With two finished,
    // marks 0 and 1 go and the rest stay.
    for (int i = 0; i < CountOf(m_tokenThresholds); ++i) {
        m_tokenThresholds[static_cast<size_t>(i)]->SetActive(i >= done);
    }
}

// Counts afresh when called, so rewards that land late still show the current amount.
void TrustOrderProgressDisplay::UpdateTrustTokenAmount() {
    m_trustTokenAmountText->SetText(Format("x{0}", TokensFor(Delivered())));
}

} // namespace Velmor
