#include "client/shop/customers/panel/CustomerCanvas.h"

#include "client/frame/state/StateManager.h"
#include "client/shop/customers/BaseCustomerMB.h"
#include "client/shop/customers/StoryCustomerMB.h"
#include "client/shop/customers/TrustCustomerMB.h"
#include "client/ui/windows/BackButtonBehaviour.h"
#include "client/ui/windows/WindowManager.h"
#include "core/Type.h"
#include "platform/assets/Authoring.h"
#include "platform/ui/Canvas.h"

namespace Velmor {
namespace {

constexpr const char* PanelState = "CustomerCanvas";

} // namespace

void CustomerCanvas::Describe(Type<CustomerCanvas>& type) {
    type.Base<Component>().OptionalField("m_canvas", &CustomerCanvas::m_canvas);
}

void CustomerCanvas::Setup(Handle<Camera> camera, GeneralActionCallback generalAction,
                           ArrowClickAction arrowClickAction) {
    m_camera = std::move(camera);
    m_generalAction = std::move(generalAction);
    m_arrowClickedAction = std::move(arrowClickAction);
    BackButtonBehaviour::OnBackButtonClicked->Add(this, &CustomerCanvas::OnBackButtonClicked);
}

void CustomerCanvas::OnDestroy() {
    BackButtonBehaviour::OnBackButtonClicked->RemoveAll(this);
}

void CustomerCanvas::OnBackButtonClicked() {
    if (m_currentCustomerMB && !WindowManager::IsShowing()) {
        GeneralAction(false, false, true, false);
    }
}

void CustomerCanvas::SelectCustomer(Handle<Velmor::CustomerMB> customer, bool showArrowButtons) {
    m_currentCustomerMB = std::move(customer);
    if (!m_currentCustomerMB) {
        if (m_canvas) {
            m_canvas->SetEnabled(false);
        }
        if (StateManager::HasState(PanelState)) {
            StateManager::RemoveState(PanelState);
        }
        return;
    }
    if (m_canvas) {
        m_canvas->SetEnabled(true);
    }
    if (!StateManager::HasState(PanelState)) {
        StateManager::AddState(PanelState);
    }
    UpdateArrowButtons(showArrowButtons);
    UpdateUI(true);
}

void CustomerCanvas::UpdateUI(bool /*firstUpdate*/) {
    if (!m_currentCustomerMB || !m_currentCustomerMB->CustomerStateIsValid()) {
        GeneralAction(false, false, true, false);
        return;
    }
    m_currentCustomerMB->UpdateOrder();
}

void CustomerCanvas::UpdateArrowButtons(bool show) {
    m_showArrowButtons = show;
}

bool CustomerCanvas::TryToClickCustomerDisplayUI() {
    return false;
}

void CustomerCanvas::GeneralAction(bool customerFinished, bool rejected, bool deselected, bool selectClosestCustomer,
                                   Handle<Velmor::CustomerMB> customerMB) {
    if (m_generalAction) {
        m_generalAction(customerFinished, rejected, deselected, selectClosestCustomer,
                        customerMB ? customerMB : m_currentCustomerMB);
    }
}

void CustomerCanvas::ArrowClicked(int add) {
    if (m_arrowClickedAction) {
        m_arrowClickedAction(add);
    }
}

bool CustomerCanvas::IsCanvasEnabled() const {
    return m_currentCustomerMB && (!m_canvas || m_canvas->IsEnabled());
}

Handle<Velmor::BaseCustomerMB> CustomerCanvas::BaseCustomerMB() const {
    return As<Velmor::BaseCustomerMB>(m_currentCustomerMB);
}

Handle<Velmor::TrustCustomerMB> CustomerCanvas::TrustCustomerMB() const {
    return As<Velmor::TrustCustomerMB>(m_currentCustomerMB);
}

Handle<Velmor::StoryCustomerMB> CustomerCanvas::StoryCustomerMB() const {
    return As<Velmor::StoryCustomerMB>(m_currentCustomerMB);
}

} // namespace Velmor
