#pragma once

#include <functional>
#include <vector>

#include "platform/scene/Component.h"

namespace Velmor {

class BaseCustomerMB;
class Camera;
class Canvas;
class CustomerMB;
class StoryCustomerMB;
class TrustCustomerMB;

/// The panel of the customer that the player has selected. This form only opens and closes for a customer and hands
/// outcomes back to the director; its buttons come with the panel itself.
class CustomerCanvas final : public Component {
public:
    static void Describe(Type<CustomerCanvas>& type);

    using GeneralActionCallback =
        std::function<void(bool customerFinished, bool rejected, bool deselected, bool selectClosestCustomer,
                           Handle<Velmor::CustomerMB> customerMB)>;
    using ArrowClickAction = std::function<void(int)>;

    void Setup(Handle<Camera> camera, GeneralActionCallback generalAction, ArrowClickAction arrowClickAction);
    /// Opens the panel for the customer, or closes it for none.
    void SelectCustomer(Handle<Velmor::CustomerMB> customer, bool showArrowButtons);
    /// Deselects when the customer's state is gone.
    void UpdateUI(bool firstUpdate);
    void UpdateArrowButtons(bool show);
    /// Whether a tap lay on the selected customer's card buttons, and went to them.
    bool TryToClickCustomerDisplayUI();
    /// A missing customer means the selected one.
    void GeneralAction(bool customerFinished, bool rejected, bool deselected, bool selectClosestCustomer,
                       Handle<Velmor::CustomerMB> customerMB = nullptr);
    void ArrowClicked(int add);

    bool IsCanvasEnabled() const;
    const Handle<Velmor::CustomerMB>& CustomerMB() const { return m_currentCustomerMB; }
    Handle<Velmor::BaseCustomerMB> BaseCustomerMB() const;
    Handle<Velmor::TrustCustomerMB> TrustCustomerMB() const;
    Handle<Velmor::StoryCustomerMB> StoryCustomerMB() const;

    /// The director's list of present customers.
    const std::vector<Handle<Velmor::CustomerMB>>* CurrentCustomerMBs = nullptr;

private:
    void OnDestroy() override;
    /// The device's back key leaves the customer.
    void OnBackButtonClicked();

    Handle<Canvas> m_canvas;
    Handle<Camera> m_camera;
    GeneralActionCallback m_generalAction;
    ArrowClickAction m_arrowClickedAction;
    Handle<Velmor::CustomerMB> m_currentCustomerMB;
    bool m_showArrowButtons = false;
};

} // namespace Velmor
