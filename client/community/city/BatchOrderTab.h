/*
 * Keeps the state of a tab on which the player picks one of an alliance's big orders and acts on
 * it. The building's type and state come in through setters, while the cards, the batch and the
 * selection are members of the tab. Button actions and alliance updates enter through the public
 * methods.
 */
#pragma once

#include "client/ui/windows/tabs/Tab.h"
#include "engine/data/city/InvestmentBuildingType.h"
#include "engine/state/city/AllianceBigOrder.h"
#include "platform/assets/AssetReference.h"

namespace Velmor {

class Alliance;
class AllianceBatchOrder;
class AllianceBigOrderDisplay;
class Button;
class InvestmentBuildingState;
class InvestmentTabMenu;
class ResourceRecord;
class TextLocalizer;
template <class T>
class MenuItemDisplay;

/// The page of a city building with its big orders: the player claims one, delivers it from the inventory for building
/// tokens, or lets it go for someone else.
class BatchOrderTab final : public Tab {
public:
    static void Describe(Type<BatchOrderTab>& type);

    // Constant answers: no state of the building can lock the tab or mark it as having news.
    bool IsUnlocked() const override { return true; }
    bool HasNotification() const override { return false; }

    void OnAllianceUpdated();
    void UpdateButtonStates();
    void ClaimSelectedOrder();
    void CompleteSelectedOrder();
    void CraftSelectedOrderItem();
    void FindSelectedOrderItem();
    void SetBuildingType(InvestmentBuildingType type) { m_buildingType = type; }
    // Leaves m_buildingType alone, so a change of building needs both setters.
    void SetBuildingState(Ref<InvestmentBuildingState> state) { m_buildingState = std::move(state); }

    // Refers to the tab's own list, so it follows later changes and must not be kept beyond the
    // life of the tab.
    const std::vector<Handle<AllianceBigOrderDisplay>>& Cards() const { return m_allianceBigOrderDisplays; }

private:
    void OnWake() override;
    void OnShow(bool firstCall) override;
    void OnHide() override;

    void SetAllOrderButtons(bool active) const;
    void AddRefreshTimer();
    void RemoveRefreshTimer();
    void UpdateRefresh();
    void OnResourceAdded(ResourceRecord& record, int amountChange);
    void LevelCheck();
    void ClickBigOrderCard(Handle<AllianceBigOrderDisplay> display);
    void CompleteSelectedOrder_Internal();
    void AfterAnswer();
    bool IsMine(const AllianceBigOrder& order) const;
    // Const covers only the members themselves; the cards are reached through handles and can
    // still be changed.
    void RefreshCards() const;

    Handle<InvestmentTabMenu> m_investmentTabMenu;
    Handle<Transform> m_bigOrderContentHolder;
    Handle<AllianceBigOrderDisplay> m_templateBatchOrderDisplay;
    Handle<SceneObject> m_buttonHolder;
    Handle<Button> m_claimOrderButton;
    Handle<Button> m_craftItemButton;
    Handle<Button> m_findItemButton;
    Handle<Button> m_completeOrderButton;
    Handle<Button> m_declineOrderButton;
    Handle<TextLocalizer> m_refreshText;
    Handle<SceneObject> m_levelCapReachedBatchOrderText;
    Handle<SceneObject> m_tutorialLevelCapReachedBatchOrderText;
    AssetReference m_tokenSprite;
    std::vector<Handle<AllianceBigOrderDisplay>> m_allianceBigOrderDisplays;
    // Stays None until SetBuildingType is called.
    InvestmentBuildingType m_buildingType = InvestmentBuildingType::None;
    Ref<InvestmentBuildingState> m_buildingState;
    Ref<AllianceBatchOrder> m_allianceBatchOrder;
    bool m_onTimerTickRefreshRegistered = false;
    Handle<AllianceBigOrderDisplay> m_selectedBigOrder;
};

} // namespace Velmor
