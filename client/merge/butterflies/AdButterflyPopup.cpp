/*
 * Fills a window with the gifts that the save's ad butterfly carries, one display per gift, and
 * redeems the gift whose video was watched. OnShow reads the gifts from the save and ShowChoices
 * deals them out to the displays, each with the same watched callback. When a button reports back,
 * SuccessfulAdCallback applies the reward to the shared save state and then hides the window.
 */
#include "client/merge/butterflies/AdButterflyPopup.h"

#include "client/designdata/buyables/OfferBuyableScriptables.h"
#include "client/frame/assets/ContentLoader.h"
#include "client/merge/grid/Board.h"
#include "engine/data/board/items/GridItemData.h"
#include "engine/logic/areas/ButterflyLogic.h"
#include "engine/logic/buyables/AdsLogic.h"
#include "engine/save/GridSaveData.h"
#include "engine/save/SaveSections.h"
#include "engine/state/board/ButterfliesState.h"
#include "platform/assets/Authoring.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Velmor {

void AdButterflyRewardDisplay::Describe(Type<AdButterflyRewardDisplay>& type) {
    type.Base<Component>()
        .Field("m_rewardImage", &AdButterflyRewardDisplay::m_rewardImage)
        .Field("m_rewardAmountText", &AdButterflyRewardDisplay::m_rewardAmountText)
        .Field("m_adRewardButton", &AdButterflyRewardDisplay::m_adRewardButton)
        .Field("m_adRewardScriptable", &AdButterflyRewardDisplay::m_adRewardScriptable);
}

void AdButterflyRewardDisplay::SetReward(const GridItemReward& reward, AdRewardButton::WatchedCallback callback) {
    ContentLoader::SetSprite(Board::IconOf(*reward.gridItem), m_rewardImage);
    m_rewardAmountText->SetText(Format("x{0}", reward.amount));
    // The watched callback is handed nothing but the button and a response, so the item's Id goes
    // into the button here to tell the gifts apart later.
    m_adRewardButton->Setup(m_adRewardScriptable->m_baseData, std::move(callback), reward.gridItem->Id);
    m_adRewardButton->UpdateUI();
}

void AdButterflyRewardDisplay::OnDestroy() {
    ContentLoader::ReleaseSprite(m_rewardImage);
}

void AdButterflyPopup::Describe(Type<AdButterflyPopup>& type) {
    type.Base<Window>().Field("m_displays", &AdButterflyPopup::m_displays);
}

void AdButterflyPopup::SetupSample() {
    // One gift of amount 2 for each display, so that no display is switched off by ShowChoices.
    const std::vector gifts(m_displays.size(), GridItemReward{GridItemData::instances.Values().at(0), 2});
    GridSaveData::Instance().butterflies->adButterfly =
        MakeRef<Butterfly>(ButterflyLogic::AdButterflyId, 0, gifts, TimeWrapper::MinValue);
}

void AdButterflyPopup::OnShow() {
    const Ref<Butterfly>& butterfly = GridSaveData::Instance().butterflies->adButterfly;
    ShowChoices(butterfly ? butterfly->gridItems : std::vector<GridItemReward>());
}

void AdButterflyPopup::ShowChoices(const std::vector<GridItemReward>& choices) {
    const auto onWatched = [self = Keep(this)](AdRewardButton& button, const BaseResponse&) {
        self->SuccessfulAdCallback(button);
    };
    // With three displays and two gifts the third display is switched off; gifts beyond the last
    // display are not shown. An empty list switches every display off.
    for (size_t index = 0; index < m_displays.size(); ++index) {
        m_displays[index]->Owner()->SetActive(index < choices.size());
        if (index < choices.size()) {
            m_displays[index]->SetReward(choices[index], onWatched);
        }
    }
}

void AdButterflyPopup::SuccessfulAdCallback(const AdRewardButton& button) {
    GridSaveData& board = GridSaveData::Instance();
    // Redeeming comes before Hide, because the window's hide action checks the save to see whether
    // the butterfly is still on offer.
    AdsLogic::RedeemAdButterflyReward(button.GenericIdentifier(), button.AdReward(), *AdsSaveData::Instance().adsState,
                                      *board.butterflies, board.bubbles);
    // The reward is applied even if the popup was destroyed while the video ran; just the hiding
    // depends on it.
    if (IsAlive()) {
        Hide();
    }
}

} // namespace Velmor
