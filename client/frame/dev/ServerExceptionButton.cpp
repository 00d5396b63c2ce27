#include "client/frame/dev/ServerExceptionButton.h"

#include "client/server/wrappers/ShopValidation.h"
#include "platform/assets/Authoring.h"
#include "platform/ui/controls/Button.h"

namespace Velmor {

void ServerExceptionButton::Describe(Type<ServerExceptionButton>& type) {
    type.Base<Component>();
}

void ServerExceptionButton::CauseServerException() {
    constexpr int NobodysId = -20;
    // A sale to nobody, which the server refuses; nothing is shown before.
    CustomerValidationWrapper::CompleteOrder(NobodysId, [] {}).Send();
}

void ServerExceptionButton::OnWake() {
    Require<Button>()->OnClick().Add(this, &ServerExceptionButton::CauseServerException);
}

} // namespace Velmor
