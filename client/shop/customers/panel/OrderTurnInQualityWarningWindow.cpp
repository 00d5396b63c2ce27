/*
 * Shows which qualities of a good an order would use up and passes the player's yes or no to a
 * callback. Setup stores the callback and fills the displays from the inventory's record, and the
 * buttons merely note the answer and hide the window. OnHide alone delivers it, so closing in
 * another way answers as well, with no. The answer goes out at once or, if asked for, from a
 * routine that waits until no window shows.
 */
#include "client/shop/customers/panel/OrderTurnInQualityWarningWindow.h"

#include "client/frame/input/EventSystemController.h"
#include "client/ui/resources/RewardDisplays.h"
#include "client/ui/windows/WindowManager.h"
#include "engine/data/resources/Resource.h"
#include "engine/save/ResourceSaveData.h"
#include "engine/state/resources/CraftedItemRecord.h"
#include "engine/state/resources/Inventory.h"
#include "platform/assets/Authoring.h"

namespace Velmor {

void OrderTurnInQualityWarningWindow::Describe(Type<OrderTurnInQualityWarningWindow>& type) {
    using Warning = OrderTurnInQualityWarningWindow;
    type.Base<Window>()
        .Field("m_costDisplay", &Warning::m_costDisplay)
        .Field("m_qualitiesThatWillBeUsedDisplays", &Warning::m_qualitiesThatWillBeUsedDisplays)
        .Operation("OnYesButtonPressed", &Warning::OnYesButtonPressed)
        .Operation("OnNoButtonPressed", &Warning::OnNoButtonPressed);
}

void OrderTurnInQualityWarningWindow::Setup(const CraftedItemAmount& orderCost,
                                            std::function<void(bool)> optionCallback, bool waitForWindowManager) {
    // The callback and the default answer are stored before the checks below, so that their early
    // Hide answers no instead of leaving the caller without a reply.
    m_optionCallback = std::move(optionCallback);
    m_option = false;
    m_waitForWindowManager = waitForWindowManager;
    const Ref<CraftedItemRecord> record =
        ResourceSaveData::Instance().inventory->GetRecord<CraftedItemRecord>(orderCost.resource);
    if (!record) {
        Hide();
        return;
    }
    const std::vector<CraftedItemRecord::QualityCount> pairs =
        record->GetQualitiesThatWillBeUsedToPayForCost(orderCost);
    // One entry of quality None is enough to close the window without asking.
    if (std::ranges::any_of(pairs, [](const auto& pair) { return pair.first == ItemQuality::None; })) {
        Hide();
        return;
    }
    m_costDisplay->SetAmount(orderCost, record->GetAmountOfQualityAndAbove(orderCost.quality));
    // The number of displays is fixed, so those left over are switched off: with four displays and
    // two pairs, the first two are filled and the others hidden. Pairs beyond the last display are
    // not shown.
    for (int index = 0; index < CountOf(m_qualitiesThatWillBeUsedDisplays); ++index) {
        const Handle<ResourceAmountDisplay>& display = m_qualitiesThatWillBeUsedDisplays.at(index);
        display->Owner()->SetActive(index < CountOf(pairs));
        if (index < CountOf(pairs)) {
            const auto [quality, amount] = pairs.at(index);
            display->SetAmount(CraftedItemAmount(orderCost.resource, amount, quality),
                               record->GetAmountOfQualityAndAbove(quality));
        }
    }
}

void OrderTurnInQualityWarningWindow::OnYesButtonPressed() {
    // Has to be set before Hide, because OnHide reads it.
    m_option = true;
    Hide();
}

void OrderTurnInQualityWarningWindow::OnNoButtonPressed() {
    m_option = false;
    Hide();
}

void OrderTurnInQualityWarningWindow::OnHide() {
    // Taken now, so that each setup answers once and a later setup of the reused window is not answered by this one.
    std::function<void(bool)> callback = std::exchange(m_optionCallback, nullptr);
    if (!callback) {
        return;
    }
    if (m_waitForWindowManager) {
        // Runs on the event system's controller, so the wait does not hang on this window, which
        // is just closing. The answer is passed by value, and a later Setup that resets m_option
        // cannot alter it.
        EventSystemController::Instance()->StartRoutine(DeliverWhenNoWindowShows(std::move(callback), m_option));
    } else {
        callback(m_option);
    }
}

// Looks again once a frame, and skips the waiting altogether if no window shows at the first look.
Routine OrderTurnInQualityWarningWindow::DeliverWhenNoWindowShows(std::function<void(bool)> callback, bool option) {
    while (WindowManager::IsShowing()) {
        co_await NextFrame();
    }
    callback(option);
}

// Adds real goods to the player's inventory. Starting from no stock, one common item cannot cover
// a cost of three, so uncommon ones have to make up the other two. The empty callback makes OnHide
// return without answering.
void OrderTurnInQualityWarningWindow::SetupSample() {
    const Ptr<const Resource> good = Resource::instances["mint_tonic"];
    Inventory& inventory = *ResourceSaveData::Instance().inventory;
    inventory.AddResource(CraftedItemAmount(good, 1, ItemQuality::Common));
    inventory.AddResource(CraftedItemAmount(good, 5, ItemQuality::Uncommon));
    Setup(CraftedItemAmount(good, 3, ItemQuality::Common), {}, false);
}

} // namespace Velmor
