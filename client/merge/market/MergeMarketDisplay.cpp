/*
 * Fills the card of one market offer. SetItemInternal sets what stays fixed for the offer, its
 * icon, name and amount, and then calls UpdateVisuals for the price, stock and buy button.
 * UpdateVisuals can be called again by itself after a purchase. The icon is obtained through
 * ContentLoader and released there when the card is destroyed.
 */
#include "client/merge/market/MergeMarketDisplay.h"

#include "client/frame/assets/ContentLoader.h"
#include "client/merge/grid/Board.h"
#include "client/merge/market/Market.h"
#include "client/ui/hud/MainUIHelper.h"
#include "client/ui/resources/ResourceCostDisplay.h"
#include "client/ui/text/GeneralLocalizations.h"
#include "client/ui/text/LocalizationExtensions.h"
#include "engine/data/board/items/SpecialItemData.h"
#include "platform/assets/Authoring.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"

namespace Velmor {

void MergeMarketDisplay::Describe(Type<MergeMarketDisplay>& type) {
    type.Base<MenuItemDisplay<>>()
        .Field("m_image", &MergeMarketDisplay::m_image)
        .Field("m_nameText", &MergeMarketDisplay::m_nameText)
        .Field("m_amountText", &MergeMarketDisplay::m_amountText)
        .Field("m_amountLeftText", &MergeMarketDisplay::m_amountLeftText)
        .Field("m_costDisplay", &MergeMarketDisplay::m_costDisplay)
        .Field("m_buyButton", &MergeMarketDisplay::m_buyButton)
        .Field("m_buyOutFade", &MergeMarketDisplay::m_buyOutFade)
        .Field("m_notifImg", &MergeMarketDisplay::m_notifImg)
        .Operation("OnInfoButtonClicked", &MergeMarketDisplay::OnInfoButtonClicked);
}

void MergeMarketDisplay::UpdateVisuals(std::optional<int> amountLeft) {
    // Only a missing amount falls back to the record; a passed 0 stands and shows the offer as
    // sold out.
    const int left = amountLeft.value_or(Market::AmountLeft(m_item));
    // The cost depends on the purchases made, so it is worked out again on each update.
    m_costDisplay->SetCost(m_item->Cost(Market::Purchases()));
    m_amountLeftText->SetText(GeneralLocalizations::AmountLeft(left));
    m_buyButton->SetInteractable(left > 0);
    m_buyOutFade->SetActive(left <= 0);
    // Being free is not enough: with none left the mark stays off, while the button is disabled
    // and the fade is shown.
    m_notifImg->Owner()->SetActive(left > 0 && Market::IsFree(*m_item));
}

void MergeMarketDisplay::OnInfoButtonClicked() {
    MainUIHelper::ShowGridItemInfo(m_item->gridItemData);
}

std::string MergeMarketDisplay::ObjectNameSuffix() const {
    return m_item->ToString();
}

void MergeMarketDisplay::OnDestroy() {
    // Pairs with the SetSprite call in SetItemInternal.
    ContentLoader::ReleaseSprite(m_image);
}

void MergeMarketDisplay::SetItemInternal(const Ptr<const MergeMarketBuyable>& buyable) {
    // Null for items that are not collectables, which decides the amount shown below.
    const Ptr<const GridCollectableData> pouch = As<GridCollectableData>(buyable->gridItemData);
    ContentLoader::SetSprite(Board::IconOf(*buyable->gridItemData), m_image);
    m_nameText->SetText(LocalizationExtensions::GetLocalizedName(*buyable->gridItemData));
    // A collectable shows what it pays out, not how many are sold: one with a reward of 50 reads
    // "x50" even if a single item is bought. Another item sold in threes reads "x3".
    m_amountText->SetText(Format("x{0}", pouch ? pouch->collectReward.amount : buyable->amountOfGridItems));
    // This reads m_item rather than the parameter, so m_item must already hold the new offer here.
    UpdateVisuals();
}

} // namespace Velmor
