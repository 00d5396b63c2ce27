#include "client/shop/customers/CustomerManagerMB.h"

#include "client/shop/grid/ShopGridManagerMB.h"
#include "platform/assets/Authoring.h"

namespace Velmor {

void CustomerManagerMB::Describe(Type<CustomerManagerMB>& type) {
    type.Base<Component>();
}

void CustomerManagerMB::Setup(Handle<ShopGridManagerMB> shopGridManager) {
    m_shopGridManager = std::move(shopGridManager);
    m_shopGridManager->OnEditingStateChanged.Add(this, &CustomerManagerMB::OnEditingStateChanged);
}

void CustomerManagerMB::OnEditingStateChanged(bool isEditing) {
    m_isEditing = isEditing;
}

} // namespace Velmor
