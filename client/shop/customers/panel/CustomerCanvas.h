#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "client/frame/state/StateBehaviour.h"
#include "client/shop/customers/CustomerActionOutcome.h"
#include "engine/state/resources/ResourceAmount.h"
#include "platform/assets/AssetReference.h"
#include "platform/math/Color.h"

namespace Velmor {

class BaseCustomer;
class BaseCustomerMB;
class BaseOrder;
class Button;
class Camera;
class Canvas;
class CustomerManager;
class CustomerMB;
class HaggleEnergyDisplay;
class HaggleManager;
class Inventory;
class Label;
class MissionDescriptionScriptable;
class QuickOrder;
class ResourceAmountDisplay;
class ResourceRecord;
class StoryCustomerMB;
class TrustCustomerMB;
class TrustOrderProgressDisplay;

/// One action button of the customer panel, with the haggle energy that the action gives or costs and perhaps a
/// second button beside it.
class CustomerCanvasButton final : public Component {
public:
    static void Describe(Type<CustomerCanvasButton>& type);

    /// An empty text hides the label. The second button is never usable while the first is not.
    void Set(bool interactable, const std::string& haggleEnergyText, const std::optional<ResourceAmount>& cost = {},
             std::optional<bool> alternateButtonInteractable = {});
    void SetShown(bool shown) const;

    Handle<Button> m_button;
    Handle<ResourceAmountDisplay> m_buttonIcon;
    Handle<Label> m_haggleEnergyText;
    Handle<SceneObject> m_haggleEnergyTextParent;
    Handle<Button> m_alternateButton;
};

/// The panel of the one customer that the player has selected: the actions that fit it, each with the haggle energy
/// it gives or costs. Regular customers are served at once and the server hears of it a moment later; trust and story
/// sub-orders and chats wait for the server's answer. Every outcome goes back to the director through one callback.
class CustomerCanvas final : public StateBehaviour {
public:
    using GeneralActionCallback = std::function<void(CustomerActionOutcome, Handle<Velmor::CustomerMB>)>;
    using ArrowClickAction = std::function<void(int)>;
    using Action = void (CustomerCanvas::*)();

    static void Describe(Type<CustomerCanvas>& type);

    CustomerCanvas();

    void Setup(Handle<Camera> camera, GeneralActionCallback generalAction, ArrowClickAction arrowClickAction);
    /// Opens the panel for the customer, or closes it for none.
    void SelectCustomer(Handle<Velmor::CustomerMB> customer, bool showArrowButtons);
    /// Deselects when the customer's state is gone.
    void UpdateUI(bool firstUpdate);
    void UpdateArrowButtons(bool show);
    /// Whether a tap lay on the selected customer's card, whose button under it then hears it.
    bool TryToClickCustomerDisplayUI();
    /// A tap on the panel's background.
    void OnHideButtonClicked();
    void ArrowClicked(int add);
    /// A missing customer means the selected one.
    void GeneralAction(CustomerActionOutcome outcome, Handle<Velmor::CustomerMB> customerMB = nullptr);
    /// Runs the action for a customer that may act now; a customer whose state is gone is deselected instead.
    void ButtonAction(Action action);

    bool IsCanvasEnabled() const;
    const Handle<Velmor::CustomerMB>& CustomerMB() const { return m_currentCustomerMB; }
    const Handle<Velmor::BaseCustomerMB>& BaseCustomerMB() const { return m_baseCustomerMB; }
    const Handle<Velmor::TrustCustomerMB>& TrustCustomerMB() const { return m_trustCustomerMB; }
    const Handle<Velmor::StoryCustomerMB>& StoryCustomerMB() const { return m_storyCustomerMB; }
    /// The order that the propose button offers; none when nothing can be proposed.
    const Ref<BaseOrder>& ProposeCandidate() const { return m_proposeOrder; }

    /// The order to offer from all that could be proposed, which is not empty.
    static Ref<BaseOrder> ChooseProposeOrder(const std::vector<Ref<QuickOrder>>& proposable,
                                             const BaseCustomer& customer, const CustomerManager& customerManager,
                                             const Inventory& inventory, int haggleEnergy);

    // The actions of the buttons.
    void CompleteOrder();
    void CompleteOrderInternal();
    void CompleteQuickOrder();
    /// Sells a regular customer its order at once, with the sound, the silver and the sparkle of a sale, and tells the
    /// server a moment later; the caller decides where the customer goes next. Whether the customer leaves after it,
    /// and none when the order cannot be paid.
    std::optional<bool> Sell(Handle<Velmor::BaseCustomerMB> customer);
    void ProposeOrderButton();
    void ProposeFromInventory();
    void ProposeOrder(Ptr<const Resource> resource, ItemQuality quality);
    void DiscountOrder();
    void SurchargeOrder();
    void RejectOrder();
    void RejectTrustOrder();
    void ChatWithCustomer();
    void QuickCraft();
    void ShowLockedRecipePath();
    void ExitCustomerView();

    /// The director's list of present customers.
    const std::vector<Handle<Velmor::CustomerMB>>* CurrentCustomerMBs = nullptr;
    const Handle<CustomerCanvasButton>& SurchargeButton() const { return m_surchargeButton; }

private:
    static bool Completed(const Ptr<const MissionDescriptionScriptable>& mission);

    /// A request of a regular customer that waits for the others of this moment.
    struct PendingRequest {
        Handle<Velmor::BaseCustomerMB> customer;
        std::function<void()> send;
    };

    void OnWake() override;
    void OnDisable() override;
    void OnDestroy() override;

    void SetCustomer(Handle<Velmor::CustomerMB> customer);
    void SetOpen(bool open);
    void Deselect();
    void UpdateElements(bool firstUpdate);
    void UpdateBaseCustomer();
    void UpdateTrustCustomer(bool firstUpdate);
    void UpdateStoryCustomer();
    void OnBackButton();
    void OnResourceAdded(ResourceRecord& record, int amount);

    std::optional<ResourceAmount> CurrentCost() const;
    /// Whether the customer leaves.
    bool CompleteBaseCustomerOrderLogic(Handle<Velmor::BaseCustomerMB> baseCustomerMB);
    void CompleteSubOrder(bool story);
    void ProposeOrderLogic(Handle<Velmor::BaseCustomerMB> baseCustomerMB, Ref<QuickOrder> proposedOrder);
    void DiscountOrderLogic(Handle<Velmor::BaseCustomerMB> baseCustomerMB);
    void SurchargeOrderLogic(Handle<Velmor::BaseCustomerMB> baseCustomerMB);
    void RejectBaseCustomerOrderLogic(Handle<Velmor::BaseCustomerMB> baseCustomerMB);
    void OnChatAnswered(Handle<Velmor::BaseCustomerMB> customer, int randomMultiplier);
    void StartWaitingToCallServer(Handle<Velmor::BaseCustomerMB> customerMB, std::function<void()> callback);
    Routine WaitForOtherBaseCustomersBeforeExecuting(Handle<Velmor::BaseCustomerMB> customerMB);
    /// Hands every request still waiting to the server, as the panel goes.
    void SendPendingRequests();
    void UpdateHaggleEnergyDisplay(int oldEnergy, int currentEnergy, bool showFlyingReward);
    void HoldBackHaggleRise() const;
    int CurrentHaggleEnergy() const;

    Handle<Canvas> m_canvas;
    std::vector<Handle<SceneObject>> m_activateObjects;
    Handle<CustomerCanvasButton> m_completeOrderButton;
    Handle<CustomerCanvasButton> m_lockedRecipePathButton;
    Handle<CustomerCanvasButton> m_proposeButton;
    Handle<CustomerCanvasButton> m_discountButton;
    Handle<CustomerCanvasButton> m_surchargeButton;
    Handle<CustomerCanvasButton> m_rejectButton;
    Handle<CustomerCanvasButton> m_chatButton;
    Handle<Button> m_quickCraftButton;
    Handle<Button> m_backButton;
    Handle<SceneObject> m_arrowButtonsHolder;
    Handle<Transform> m_trustElementsParent;
    Handle<TrustOrderProgressDisplay> m_trustOrderProgressDisplay;
    Ptr<const MissionDescriptionScriptable> m_firstTrustMission;
    Ptr<const MissionDescriptionScriptable> m_cityUnlockMission;
    AssetReference m_citySceneRef;
    AssetReference m_clickOnCustomerSound;
    AssetReference m_customerDiscountSound;
    AssetReference m_customerSurchargeSound;
    AssetReference m_customerProposeSound;
    AssetReference m_customerRejectSound;
    AssetReference m_customerSellSound;
    AssetReference m_customerChatSuccessSound;
    AssetReference m_customerChatFailSound;
    Color m_chatBadColor{1, 0.3f, 0.25f, 1};

    Ref<CustomerManager> m_customerManager;
    Ref<HaggleManager> m_haggleManager;
    Ref<Inventory> m_inventory;
    Handle<HaggleEnergyDisplay> m_haggleEnergyDisplay;
    Handle<Camera> m_camera;
    GeneralActionCallback m_generalAction;
    ArrowClickAction m_arrowClickedAction;
    Handle<Velmor::CustomerMB> m_currentCustomerMB;
    Handle<Velmor::BaseCustomerMB> m_baseCustomerMB;
    Handle<Velmor::TrustCustomerMB> m_trustCustomerMB;
    Handle<Velmor::StoryCustomerMB> m_storyCustomerMB;
    Ref<BaseOrder> m_proposeOrder;
    bool m_updateUiOnResourceAdded = true;
    /// A trust or story sub-order has been sent and not answered yet.
    bool m_subOrderInFlight = false;
    std::vector<PendingRequest> m_pendingRequests;
};

} // namespace Velmor
