/*
 * Shows a building's alliance orders as cards and lets the player claim, give up, craft for, look
 * for or deliver the chosen one. OnShow reads the orders from the saved alliance, fills the cards
 * and listens for resources and timer ticks; OnHide ends that and drops the selection. The buttons
 * act on m_selectedBigOrder, and UpdateButtonStates picks which of them show. Requests go through
 * AllianceValidationWrapper with input blocked, and their callbacks lift the block and redraw.
 */
#include "client/community/city/BatchOrderTab.h"

#include "client/community/alliance/AllianceBigOrderDisplay.h"
#include "client/community/city/InvestmentTab.h"
#include "client/community/city/InvestmentTabMenu.h"
#include "client/designdata/liveops/CityScriptables.h"
#include "client/frame/input/EventSystemController.h"
#include "client/frame/save/SaveManager.h"
#include "client/frame/settings/PlayerSettings.h"
#include "client/frame/time/Timer.h"
#include "client/server/wrappers/AllianceValidation.h"
#include "client/shop/crafting/CraftButton.h"
#include "client/shop/customers/panel/LockedRecipePathWindow.h"
#include "client/shop/customers/panel/OrderTurnInQualityWarningWindow.h"
#include "client/ui/effects/FlyingRewardManager.h"
#include "client/ui/lists/ObjectPool.h"
#include "client/ui/text/TextLocalizer.h"
#include "client/ui/text/TimeSpanExtensions.h"
#include "client/ui/windows/WindowManager.h"
#include "core/Lists.h"
#include "engine/base/TimeWrapper.h"
#include "engine/data/resources/Resource.h"
#include "engine/logic/city/CityLogic.h"
#include "engine/save/AllianceSaveData.h"
#include "engine/save/CraftSaveData.h"
#include "engine/save/ResourceSaveData.h"
#include "engine/save/SaveSections.h"
#include "engine/state/city/Alliance.h"
#include "engine/state/city/AllianceBatchOrder.h"
#include "engine/state/city/InvestmentBuildingState.h"
#include "engine/state/craft/CraftRecipeRecord.h"
#include "engine/state/craft/RecipeInventory.h"
#include "engine/state/missions/ClaimMissionRewardParameters.h"
#include "engine/state/resources/CraftedItemRecord.h"
#include "engine/state/resources/Inventory.h"
#include "engine/state/resources/ResourceRecord.h"
#include "platform/assets/Authoring.h"
#include "platform/scene/Log.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"

namespace Velmor {
namespace {

// Asked for before each request; the answer ends the block earlier.
constexpr float RequestBlockSeconds = 5;

// The player must be in an alliance when this is called. It is looked up anew each time, so
// callers see the present object.
const Alliance& CurrentAlliance() {
    return *AllianceSaveData::Instance().alliance;
}

} // namespace

void BatchOrderTab::Describe(Type<BatchOrderTab>& type) {
    type.Base<Tab>()
        .Field("m_investmentTabMenu", &BatchOrderTab::m_investmentTabMenu)
        .Field("m_bigOrderContentHolder", &BatchOrderTab::m_bigOrderContentHolder)
        .Field("m_templateBatchOrderDisplay", &BatchOrderTab::m_templateBatchOrderDisplay)
        .Field("m_buttonHolder", &BatchOrderTab::m_buttonHolder)
        .Field("m_claimOrderButton", &BatchOrderTab::m_claimOrderButton)
        .Field("m_craftItemButton", &BatchOrderTab::m_craftItemButton)
        .Field("m_findItemButton", &BatchOrderTab::m_findItemButton)
        .Field("m_completeOrderButton", &BatchOrderTab::m_completeOrderButton)
        .Field("m_declineOrderButton", &BatchOrderTab::m_declineOrderButton)
        .Field("m_refreshText", &BatchOrderTab::m_refreshText)
        .Field("m_levelCapReachedBatchOrderText", &BatchOrderTab::m_levelCapReachedBatchOrderText)
        .Field("m_tutorialLevelCapReachedBatchOrderText", &BatchOrderTab::m_tutorialLevelCapReachedBatchOrderText)
        .Field("m_tokenSprite", &BatchOrderTab::m_tokenSprite)
        .Operation("ClaimSelectedOrder", &BatchOrderTab::ClaimSelectedOrder)
        .Operation("CompleteSelectedOrder", &BatchOrderTab::CompleteSelectedOrder)
        .Operation("CraftSelectedOrderItem", &BatchOrderTab::CraftSelectedOrderItem)
        .Operation("FindSelectedOrderItem", &BatchOrderTab::FindSelectedOrderItem);
}

void BatchOrderTab::OnWake() {
    Tab::OnWake();
    SetAllOrderButtons(false);
}

// Shows or hides the buttons' objects only. Whether a visible button can be pressed is set apart
// from this, in UpdateButtonStates.
void BatchOrderTab::SetAllOrderButtons(bool active) const {
    for (const Handle<Button>& button :
         {m_claimOrderButton, m_completeOrderButton, m_declineOrderButton, m_findItemButton, m_craftItemButton}) {
        button->Owner()->SetActive(active);
    }
}

bool BatchOrderTab::IsMine(const AllianceBigOrder& order) const {
    return order.claimedByPlayer == PlayerSettings::PlayerID();
}

// Also called after a delivery that changed the building's level, without an OnHide before it, so
// its subscriptions must bear repetition. OnAllianceUpdated comes first because it fetches the
// batch order that is read below.
void BatchOrderTab::OnShow(bool /*firstCall*/) {
    OnAllianceUpdated();
    // Static, so that the reference below has something lasting to bind to when the building has
    // no batch order.
    static const std::vector<Ref<AllianceBigOrder>> None;
    const std::vector<Ref<AllianceBigOrder>>& orders = m_allianceBatchOrder ? m_allianceBatchOrder->bigOrders : None;
    // Cards are reused from one showing to the next: with 3 cards and 5 orders, 2 more are cloned.
    while (CountOf(m_allianceBigOrderDisplays) < CountOf(orders)) {
        m_allianceBigOrderDisplays.push_back(Clone(m_templateBatchOrderDisplay, m_bigOrderContentHolder));
    }
    const auto click = [tab = Handle<BatchOrderTab>(this)](MenuItemDisplay<Ref<AllianceBigOrder>>& display,
                                                           const MenuItemDisplay<>::ClickArguments&) {
        if (tab) {
            tab->ClickBigOrderCard(Cast<AllianceBigOrderDisplay>(&display));
        }
    };
    for (int i = 0; i < CountOf(orders); ++i) {
        const Handle<AllianceBigOrderDisplay>& card = m_allianceBigOrderDisplays.at(i);
        card->EnableDisplay();
        card->SetItem(orders.at(i), click);
    }
    m_refreshText->Owner()->SetActive(false);
    // The countdown matters only if at least one order is not persistent.
    if (Any(orders, [](const Ref<AllianceBigOrder>& order) { return !order->persistentOrder; })) {
        AddRefreshTimer();
        UpdateRefresh();
        m_refreshText->Owner()->SetActive(true);
    }
    // Removed first, so that a second OnShow does not leave two subscriptions.
    ResourceRecord::OnAnyResourceAdded.Remove(this, &BatchOrderTab::OnResourceAdded);
    ResourceRecord::OnAnyResourceAdded.Add(this, &BatchOrderTab::OnResourceAdded);
    UpdateButtonStates();
    // Has to come after the cards are enabled, because at the tutorial cap it disables them again.
    LevelCheck();
}

// The saved alliance may hold new order objects, so each card looks its order up again by InGameId
// and takes the present one. A card without an order, or whose order is gone, is disabled. No
// cards are added here; that is left to OnShow.
void BatchOrderTab::OnAllianceUpdated() {
    const Alliance& alliance = CurrentAlliance();
    m_buildingState = alliance.GetInvestmentState(m_buildingType);
    m_allianceBatchOrder = alliance.GetBatchOrder(m_buildingType);
    for (const Handle<AllianceBigOrderDisplay>& card : m_allianceBigOrderDisplays) {
        const Ref<AllianceBigOrder> held = card->Item();
        const Ref<AllianceBigOrder> now =
            held && m_allianceBatchOrder ? m_allianceBatchOrder->GetBigOrder(held->InGameId) : nullptr;
        if (now) {
            card->UpdateOrderReference(now);
        } else {
            card->DisableDisplay();
        }
    }
    LevelCheck();
}

void BatchOrderTab::OnHide() {
    ResourceRecord::OnAnyResourceAdded.Remove(this, &BatchOrderTab::OnResourceAdded);
    SetAllOrderButtons(false);
    if (m_selectedBigOrder) {
        // The card must lose its mark while the handle still points to it.
        m_selectedBigOrder->SetSelected(false);
    }
    m_selectedBigOrder = nullptr;
    m_refreshText->Owner()->SetActive(false);
    RemoveRefreshTimer();
}

// The flag keeps repeated calls of OnShow from adding the tick handler twice.
void BatchOrderTab::AddRefreshTimer() {
    if (!m_onTimerTickRefreshRegistered) {
        Timer::OnTimerTick->Add(this, &BatchOrderTab::UpdateRefresh);
        m_onTimerTickRefreshRegistered = true;
    }
}

void BatchOrderTab::RemoveRefreshTimer() {
    Timer::OnTimerTick->Remove(this, &BatchOrderTab::UpdateRefresh);
    m_onTimerTickRefreshRegistered = false;
}

// Runs on each timer tick. The text is the time left: a refresh at 12:00 seen at 10:30 leaves an
// hour and a half.
void BatchOrderTab::UpdateRefresh() {
    if (m_allianceBatchOrder) {
        m_refreshText->UpdateText(
            TimeSpanExtensions::GetDisplayString(m_allianceBatchOrder->refreshTime - TimeWrapper::UtcNow()));
    }
}

// Any gained resource may make the chosen order payable, so the buttons are worked out again
// whatever the record is.
void BatchOrderTab::OnResourceAdded(ResourceRecord& /*record*/, int /*amountChange*/) {
    UpdateButtonStates();
}

// Starts from everything hidden and then shows what fits the chosen order. No selection or a
// completed order shows nothing. The player's own order shows the decline button and one of
// complete, craft or find; any other order shows the claim button.
void BatchOrderTab::UpdateButtonStates() {
    for (const Handle<Button>& button :
         {m_claimOrderButton, m_completeOrderButton, m_findItemButton, m_craftItemButton}) {
        button->SetInteractable(false);
    }
    SetAllOrderButtons(false);
    const Ref<AllianceBigOrder> order = m_selectedBigOrder ? m_selectedBigOrder->Item() : nullptr;
    if (order && !order->Completed()) {
        if (IsMine(*order)) {
            const Inventory& inventory = *ResourceSaveData::Instance().inventory;
            const bool canComplete = order->CanComplete(inventory, PlayerSettings::PlayerID());
            // A currency cannot be crafted or looked up, so its complete button shows even when
            // the player cannot pay, but cannot be pressed then.
            if (canComplete || order->cost.resource->type == ResourceType::Currency) {
                m_completeOrderButton->Owner()->SetActive(true);
                m_completeOrderButton->SetInteractable(canComplete);
            } else {
                // An item the player lacks leads to the crafting menu if its recipe is known, and
                // otherwise to the window about the locked recipe.
                const bool knowsRecipe = CraftSaveData::Instance().recipeInventory->GetRecordByCraftedResource(
                                             order->cost.resource) != nullptr;
                const Handle<Button>& lead = knowsRecipe ? m_craftItemButton : m_findItemButton;
                lead->Owner()->SetActive(true);
                lead->SetInteractable(true);
            }
            m_declineOrderButton->Owner()->SetActive(true);
        } else {
            m_claimOrderButton->Owner()->SetActive(true);
            // 0 means that nobody holds the order. One held by another player still shows the
            // button, but it cannot be pressed.
            m_claimOrderButton->SetInteractable(order->claimedByPlayer == 0);
        }
    }
    m_buttonHolder->SetActive(m_claimOrderButton->Owner()->IsActiveSelf() ||
                              m_completeOrderButton->Owner()->IsActiveSelf() ||
                              m_declineOrderButton->Owner()->IsActiveSelf() ||
                              m_craftItemButton->Owner()->IsActiveSelf() || m_findItemButton->Owner()->IsActiveSelf());
}

// Hides both notices and then tests three limits in order, the first match winning: the tutorial
// cap, the town hall cap and the building's top level.
void BatchOrderTab::LevelCheck() {
    m_levelCapReachedBatchOrderText->SetActive(false);
    m_tutorialLevelCapReachedBatchOrderText->SetActive(false);
    if (!m_buildingState) {
        return;
    }
    const int cap = InvestmentLevelsScriptable::Instances[static_cast<int>(m_buildingType)]->m_tutorialMaxLevelCap;
    // Applies only to an alliance that is not a multiplayer one. Reaching the cap is enough: with
    // a cap of 3, level 3 already disables the cards.
    if (!CurrentAlliance().MultiplayerAlliance() && m_buildingState->CurrentLevel() >= cap) {
        m_tutorialLevelCapReachedBatchOrderText->SetActive(true);
        for (const Handle<AllianceBigOrderDisplay>& card : m_allianceBigOrderDisplays) {
            card->DisableDisplay();
        }
        return;
    }
    if (m_buildingState->TownHallCapReached()) {
        m_levelCapReachedBatchOrderText->SetActive(true);
    } else if (m_buildingState->MaxLevelReached() && m_investmentTabMenu) {
        // At the top level this tab gives way to the information tab.
        Hide();
        m_investmentTabMenu->InformationTab()->Show();
    }
}

void BatchOrderTab::ClickBigOrderCard(Handle<AllianceBigOrderDisplay> display) {
    if (m_selectedBigOrder) {
        m_selectedBigOrder->SetSelected(false);
    }
    m_selectedBigOrder = display;
    display->SetSelected(true);
    // One button holder serves all cards and moves to the chosen one. Its position is reset so
    // that it sits at the card's origin.
    m_buttonHolder->GetTransform()->SetParent(display->Owner()->GetTransform(), Keeping::LocalPlacement);
    m_buttonHolder->GetTransform()->SetLocalPosition({});
    UpdateButtonStates();
    if (const Ref<AllianceBigOrder> order = display->Item(); order && order->cost.resource) {
        Log::Info(Format("clicked {0} {1}", order->cost.resource->Name, order->cost.amount));
    }
}

void BatchOrderTab::RefreshCards() const {
    for (const Handle<AllianceBigOrderDisplay>& card : m_allianceBigOrderDisplays) {
        card->UpdateImageStates();
    }
}

// The common end of a claim, switch or release, whether it succeeded or failed, and of a refused
// delivery.
void BatchOrderTab::AfterAnswer() {
    EventSystemController::ClearDisableInputTimer();
    RefreshCards();
    UpdateButtonStates();
}

// Does one of three things: an order the player already holds is given up, a free one is claimed,
// and a free one is switched to if the player holds another. Orders that are completed or held by
// someone else are left alone.
void BatchOrderTab::ClaimSelectedOrder() {
    const Ref<AllianceBigOrder> order = m_selectedBigOrder ? m_selectedBigOrder->Item() : nullptr;
    if (!order || order->Completed()) {
        return;
    }
    // The answer may find the tab gone. Input has to be released even then, while the redraw needs
    // a living tab.
    const auto answered = [tab = Keep(this)](const BaseResponse&) {
        if (tab->IsAlive()) {
            tab->AfterAnswer();
        } else {
            EventSystemController::ClearDisableInputTimer();
        }
    };
    if (IsMine(*order)) {
        EventSystemController::StartDisableInputTimer(RequestBlockSeconds);
        AllianceValidationWrapper::UnclaimOrder(*order, m_buildingType, answered, answered);
        return;
    }
    if (order->claimedByPlayer != 0) {
        return;
    }
    EventSystemController::StartDisableInputTimer(RequestBlockSeconds);
    // Completed orders do not count as held. If the player holds A unfinished and picks B, the
    // request is a switch; if A is completed, it is a plain claim.
    const bool holdsClaim = Any(m_allianceBatchOrder->bigOrders, [&](const Ref<AllianceBigOrder>& other) {
        return IsMine(*other) && !other->Completed();
    });
    if (holdsClaim) {
        AllianceValidationWrapper::SwitchOrder(*order, m_buildingType, answered, answered);
    } else {
        AllianceValidationWrapper::ClaimOrder(*order, m_buildingType, answered, answered);
    }
}

// Checks the order again before sending, since claim and inventory may have changed since the
// button was shown. A crafted item also has its qualities looked at, and may need the player's
// consent first.
void BatchOrderTab::CompleteSelectedOrder() {
    const Ref<AllianceBigOrder> order = m_selectedBigOrder ? m_selectedBigOrder->Item() : nullptr;
    if (!order || (order->claimedByPlayer != 0 && !IsMine(*order)) ||
        !order->CanComplete(*ResourceSaveData::Instance().inventory, PlayerSettings::PlayerID())) {
        return;
    }
    if (order->cost.resource->type == ResourceType::CraftedItem) {
        const auto record = ResourceSaveData::Instance().inventory->GetRecord<CraftedItemRecord>(order->cost.resource);
        if (!record) {
            return;
        }
        const auto pairs = record->GetQualitiesThatWillBeUsedToPayForCost(order->cost);
        // An entry without a quality ends the delivery here, with no request sent.
        if (Any(pairs, [](const auto& entry) { return entry.first == ItemQuality::None; })) {
            return;
        }
        // Asks before items better than the order requires are spent. Common items never cause the
        // question, whatever the order asks for.
        if (Any(pairs, [&](const auto& entry) {
                return entry.first > order->cost.quality && entry.first != ItemQuality::Common;
            })) {
            // The answer may come after the card was given up or another one chosen; it then delivers nothing.
            const auto answer = [tab = Keep(this), order](bool yes) {
                if (yes && tab->IsAlive() && tab->m_selectedBigOrder && tab->m_selectedBigOrder->Item() == order) {
                    tab->CompleteSelectedOrder_Internal();
                }
            };
            // The answer comes as the warning closes: the investment window stays open beneath it.
            WindowManager::Show<OrderTurnInQualityWarningWindow>(
                [cost = CraftedItemAmount(order->cost), answer](OrderTurnInQualityWarningWindow& window) {
                    window.Setup(cost, answer, false);
                });
            // Nothing has been sent yet; a yes in the window calls CompleteSelectedOrder_Internal.
            return;
        }
    }
    CompleteSelectedOrder_Internal();
}

void BatchOrderTab::CraftSelectedOrderItem() {
    const Ref<AllianceBigOrder> order = m_selectedBigOrder ? m_selectedBigOrder->Item() : nullptr;
    if (!order || order->cost.resource->type != ResourceType::CraftedItem) {
        return;
    }
    // Without a current craft button nothing happens. The recipe is set before the menu opens, so
    // that the menu can start from it.
    if (const Handle<CraftButton> craft = CraftButton::Current()) {
        craft->m_targetRecipe = order->cost.originalRecipe;
        craft->ShowCraftingMenu();
    }
}

void BatchOrderTab::FindSelectedOrderItem() {
    const Ref<AllianceBigOrder> order = m_selectedBigOrder ? m_selectedBigOrder->Item() : nullptr;
    if (!order || order->cost.resource->type != ResourceType::CraftedItem) {
        return;
    }
    WindowManager::Show<LockedRecipePathWindow>(
        [cost = CraftedItemAmount(order->cost)](LockedRecipePathWindow& window) { window.Setup(cost); });
}

// Needs a selected card with an order and a known building, which its callers have checked or just
// used. The order and card are copied into the callback, because the selection may have changed by
// the time of the answer.
void BatchOrderTab::CompleteSelectedOrder_Internal() {
    // Taken before the request, to be compared with the level after delivery.
    const int levelBefore = m_buildingState->CurrentLevel();
    const Ref<AllianceBigOrder> order = m_selectedBigOrder->Item();
    const Handle<AllianceBigOrderDisplay> card = m_selectedBigOrder;
    EventSystemController::StartDisableInputTimer(RequestBlockSeconds);
    const auto delivered = [tab = Keep(this), order, card, levelBefore](const BaseResponse& answer) {
        EventSystemController::ClearDisableInputTimer();
        // The alliance sent with the answer is preferred; without one, the change is applied to
        // the saved alliance.
        const Ref<Alliance> alliance = answer.alliance ? answer.alliance : AllianceSaveData::Instance().alliance;
        CityLogic::CompleteBigOrderClient(
            *alliance, *order, *ResourceSaveData::Instance().inventory, *MissionSaveData::Instance().MissionContainer,
            DailyLiveOpsSaveData::Instance(), ClaimMissionRewardParameters(SaveManager::SaveInstance()),
            tab->m_buildingType);
        // The game's data has been updated by now, which must happen even if the tab is gone. Only
        // display work follows.
        if (!tab->IsAlive()) {
            return;
        }
        if (card && tab->m_investmentTabMenu) {
            const Handle<InvestmentTabMenu> menu = tab->m_investmentTabMenu;
            // The tokens fly from the card to the menu's invested amount, and the bar is updated
            // only once they have landed. The menu may close during the flight, hence the test in
            // the callback.
            FlyingRewardManager::ShowReward(tab->m_tokenSprite, card->Owner()->GetTransform(),
                                            order->buildingTokensReward,
                                            {.parameterType = ParameterType::Order,
                                             .target = menu->InvestedText()->Owner()->GetTransform(),
                                             .allRewardsFinishedCallback =
                                                 [menu] {
                                                     if (menu) {
                                                         menu->UpdateLevelAndBar();
                                                     }
                                                 },
                                             .waitForTargetToBeActive = true});
        }
        // Dropped before the redraw, so that UpdateButtonStates finds no order and hides the
        // buttons.
        if (tab->m_selectedBigOrder) {
            tab->m_selectedBigOrder->SetSelected(false);
        }
        tab->m_selectedBigOrder = nullptr;
        tab->OnAllianceUpdated();
        // A new level may bring other orders, so the whole tab is filled again. At the same level,
        // new card images and buttons are enough.
        if (tab->m_buildingState->CurrentLevel() != levelBefore) {
            tab->OnShow(false);
        } else {
            tab->RefreshCards();
            tab->UpdateButtonStates();
        }
    };
    // After a refusal the selection stays, so the player can try again.
    const auto refused = [tab = Keep(this)](const BaseResponse&) {
        if (tab->IsAlive()) {
            tab->AfterAnswer();
        } else {
            EventSystemController::ClearDisableInputTimer();
        }
    };
    AllianceValidationWrapper::CompleteOrder(*order, m_buildingType, delivered, refused);
}

} // namespace Velmor
