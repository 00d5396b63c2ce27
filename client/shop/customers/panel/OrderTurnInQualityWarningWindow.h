#pragma once

#include <functional>

#include "client/ui/windows/Window.h"
#include "engine/state/resources/ResourceAmount.h"

namespace Velmor {

class ResourceAmountDisplay;

/// Asks before an order is paid with goods of a better quality than it asks for, and shows which pieces would go.
class OrderTurnInQualityWarningWindow final : public Window {
public:
    static void Describe(Type<OrderTurnInQualityWarningWindow>& type);

    /// The callback hears the answer exactly once: true only after the yes button. With `waitForWindowManager` it
    /// hears it once no window is showing any more. A cost that the stock cannot pay closes the window at once.
    void Setup(const CraftedItemAmount& orderCost, std::function<void(bool)> optionCallback, bool waitForWindowManager);
    void OnYesButtonPressed();
    void OnNoButtonPressed();
    void SetupSample() override;

private:
    void OnHide() override;
    static Routine DeliverWhenNoWindowShows(std::function<void(bool)> callback, bool option);

    Handle<ResourceAmountDisplay> m_costDisplay;
    std::vector<Handle<ResourceAmountDisplay>> m_qualitiesThatWillBeUsedDisplays;
    std::function<void(bool)> m_optionCallback;
    bool m_option = false;
    bool m_waitForWindowManager = false;
};

} // namespace Velmor
