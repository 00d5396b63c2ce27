#pragma once

#include "client/ui/windows/Window.h"
#include "platform/assets/AssetReference.h"

namespace Velmor {

/// A window that explains something. All that it shows is in its template.
class InfoPopup final : public Window {
public:
    static void Describe(Type<InfoPopup>& type);
};

/// An explanation that the player can call up, named by the key of its window's template.
namespace InfoSetting {

void DisplayInPopup(const AssetReference& setting);

} // namespace InfoSetting

} // namespace Velmor
