/*
 * Opens an explaining window whose template is chosen by the setting's key, and does nothing for
 * an invalid reference.
 */
#include "client/missions/InfoSetting.h"

#include "client/ui/windows/WindowManager.h"
#include "platform/assets/Authoring.h"

namespace Velmor {

void InfoPopup::Describe(Type<InfoPopup>& type) {
    type.Base<Window>();
}

void InfoSetting::DisplayInPopup(const AssetReference& setting) {
    if (setting.IsValid()) {
        WindowManager::Show<InfoPopup>({}, {.windowKey = setting.Key()});
    }
}

} // namespace Velmor
