#include "client/community/alliance/AllianceButton.h"

#include "client/community/alliance/AllianceMenu.h"
#include "client/ui/windows/WindowManager.h"
#include "platform/assets/Authoring.h"

namespace Velmor {

void AllianceButton::Describe(Type<AllianceButton>& type) {
    type.Base<Component>().Operation("ShowAllianceMenu", &AllianceButton::ShowAllianceMenu);
}

void AllianceButton::ShowAllianceMenu() {
    WindowManager::Show<AllianceMenu>();
}

} // namespace Velmor
