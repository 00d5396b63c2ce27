/*
 * Shows a crafted item with its quality and sells a raise to the next one.
 * DisplayReceivedQualityItem queues the window with a call to Setup, which stores the item and
 * decides on the offer; OnShow then draws the stored item, so Setup has to run before it. A click
 * on the buy button sends the purchase to the server, and the answer closes the window and applies
 * the purchase to the local state.
 */
#include "client/shop/crafting/QualityItemCraftedWindow.h"

#include "client/designdata/ResourceScriptable.h"
#include "client/designdata/buyables/ShopBuyableScriptables.h"
#include "client/designdata/shop/CraftDataScriptables.h"
#include "client/frame/assets/ContentLoader.h"
#include "client/frame/input/EventSystemController.h"
#include "client/server/wrappers/ShopValidation.h"
#include "client/shop/menus/ShopSave.h"
#include "client/ui/resources/ItemQualityVisuals.h"
#include "client/ui/resources/ResourceBuyButton.h"
#include "client/ui/text/LocalizationExtensions.h"
#include "client/ui/text/TextLocalizer.h"
#include "client/ui/windows/BackButtonBehaviour.h"
#include "client/ui/windows/QueueInfo.h"
#include "client/ui/windows/WindowManager.h"
#include "core/Type.h"
#include "engine/data/buyables/ShopBuyables.h"
#include "engine/data/resources/CraftRecipe.h"
#include "engine/logic/shop/ShopBuyableLogic.h"
#include "engine/protocol/responses/BuyableResponses.h"
#include "engine/state/missions/ClaimMissionRewardParameters.h"
#include "platform/assets/Authoring.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRect.h"

namespace Velmor {
namespace {

// An upper bound on the wait: the server's answer lifts the block sooner.
constexpr float UpgradeInputBlockSeconds = 3;

std::optional<ItemQuality> NextQuality(ItemQuality quality) {
    switch (quality) {
        case ItemQuality::Common: return ItemQuality::Uncommon;
        case ItemQuality::Uncommon: return ItemQuality::Rare;
        case ItemQuality::Rare: return ItemQuality::Epic;
        // Epic, like a quality not named above, has no next step, so Setup makes no offer for it.
        default: return std::nullopt;
    }
}

} // namespace

void QualityItemCraftedWindow::Describe(Type<QualityItemCraftedWindow>& type) {
    using W = QualityItemCraftedWindow;
    type.Base<Window>()
        .Field("m_upgradeQualityBuyable", &W::m_upgradeQualityBuyable)
        .Field("m_itemImg", &W::m_itemImg)
        .Field("m_recipeNameText", &W::m_recipeNameText)
        .Field("m_buyUpgradeButton", &W::m_buyUpgradeButton)
        .Field("m_upgradeItemText", &W::m_upgradeItemText);
}

void QualityItemCraftedWindow::DisplayReceivedQualityItem(CraftedItemAmount craftedItem) {
    // The item is captured by value because the setup may run after this function has returned.
    WindowManager::QueueWindow<QualityItemCraftedWindow>(
        [craftedItem](QualityItemCraftedWindow& window) { window.Setup(craftedItem); },
        {.priority = QueueInfo::GetPriority<QualityItemCraftedWindow>()});
}

void QualityItemCraftedWindow::Setup(CraftedItemAmount craftedItem) {
    m_craftedItem = std::move(craftedItem);
    const std::optional<ItemQuality> next = NextQuality(m_craftedItem.quality);
    // The offer needs both a next quality and the logic's consent for this item and purse. Both
    // branches set the button and the text, so a second Setup on the same window leaves nothing of
    // the first.
    if (next &&
        UpgradeCraftedItemQualityBuyableLogic::CanUpgradeRecentlyCraftedItem(m_craftedItem, ShopSave::Purse())) {
        m_buyUpgradeButton->Owner()->SetActive(true);
        m_buyUpgradeButton->Setup(m_upgradeQualityBuyable->m_baseData->GetUpgradeCost(m_craftedItem),
                                  [window = Handle(this)] {
                                      // The button holds only a handle to the window, so it is
                                      // tested at the click.
                                      if (window) {
                                          window->OnBuyButtonClicked();
                                      }
                                  });
        // The text names the quality on offer, not the present one: a Rare item shows Epic in
        // Epic's colour.
        const Color color = CraftDataScriptable::First()->GetQualityColor(*next);
        m_upgradeItemText->SetEnabled(true);
        m_upgradeItemText->UpdateText(
            Format("<color=#{0}>{1}</color>", color.ToHexRgba(), LocalizationExtensions::GetLocalized(*next)));
    } else {
        m_buyUpgradeButton->Owner()->SetActive(false);
        m_upgradeItemText->SetEnabled(false);
    }
}

void QualityItemCraftedWindow::SetupSample() {
    // Rare still has a quality above it, so the sample can show the offer too.
    Setup(CraftedItemAmount(CraftRecipe::instances.Values().at(0)->craftedResource, 2, ItemQuality::Rare));
}

void QualityItemCraftedWindow::OnShow() {
    const AssetReference sprite = ResourceScriptable::Instances[*m_craftedItem.resource]->m_spriteRef;
    ContentLoader::SetSprite(sprite, m_itemImg);
    m_recipeNameText->SetText(LocalizationExtensions::GetLocalizedName(*m_craftedItem.resource));
    // The instance from an earlier OnShow is passed back in and the result kept, so the visuals
    // carry over from one showing to the next.
    m_itemQualityVisualInstance =
        ItemQualityVisuals::Setup(m_craftedItem.quality, *Cast<UiRect>(m_itemImg->GetTransform()), sprite,
                                  m_recipeNameText.Get(), m_itemQualityVisualInstance);
}

void QualityItemCraftedWindow::OnBuyButtonClicked() {
    // Input is blocked before the request goes out, so that a second click cannot start another
    // purchase during the block.
    EventSystemController::StartDisableInputTimer(UpgradeInputBlockSeconds);
    const Ptr<const UpgradeCraftedItemQualityBuyable> buyable = m_upgradeQualityBuyable->m_baseData;
    // The item and the buyable are captured as they are now, so the answer applies to what was
    // bought even if the window has been given another item since.
    BuyableValidationWrapper::PurchaseUpgradeCraftedItemBuyable(
        *buyable, m_craftedItem,
        [window = Keep(this), buyable, item = m_craftedItem](const PurchaseBuyableServerResponse&) {
            EventSystemController::ClearDisableInputTimer();
            // The window may have been destroyed while the request was under way. Only Hide
            // depends on it; the purchase below is applied either way.
            if (window->IsAlive()) {
                window->Hide();
            }
            UpgradeCraftedItemQualityBuyableLogic::Purchase(item, buyable, ShopSave::Purse(), ShopSave::Purchases(),
                                                            ShopSave::Missions(), ShopSave::RewardParameters());
        });
}

void QualityItemCraftedWindow::OnWake() {
    BackButtonBehaviour::OnBackButtonClicked->Add(this, &QualityItemCraftedWindow::OnBackButton);
}

void QualityItemCraftedWindow::OnDestroy() {
    // Pairs with the Add in OnWake, so the event does not call a destroyed window.
    BackButtonBehaviour::OnBackButtonClicked->Remove(this, &QualityItemCraftedWindow::OnBackButton);
    ContentLoader::ReleaseSprite(m_itemImg);
}

void QualityItemCraftedWindow::OnBackButton() {
    // The subscription lasts from OnWake to OnDestroy, so the event also arrives while the window
    // is inactive and has to be ignored then.
    if (Owner()->IsActiveInHierarchy() && !WindowManager::PlayingCutscene()) {
        Hide();
    }
}

} // namespace Velmor
