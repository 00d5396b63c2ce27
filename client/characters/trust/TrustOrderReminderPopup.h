#pragma once

#include <vector>

#include "client/ui/windows/Window.h"
#include "core/Pointers.h"

namespace Velmor {

class ActiveTrustOrder;
class CraftRecipe;
class Image;
class Label;
class OrderDisplay;
class TextLocalizer;
class TrustOrderDisplay;
class TrustOrderProgressDisplay;

/// The running trust order behind the reminder button: whose it is, what they want, how long they wait, and a way to
/// where it can be served. It closes when there is no order to show.
class TrustOrderReminderPopup final : public Window {
public:
    static void Describe(Type<TrustOrderReminderPopup>& type);

    /// Crafts the card's good when the player knows its recipe, otherwise shows the way to that recipe.
    void DisplayButtonClicked(const Handle<OrderDisplay>& orderDisplay);
    void QuickCraft(Ptr<const CraftRecipe> recipe);
    void OpenCostPathWindow(const Handle<OrderDisplay>& orderDisplay);
    void OnTravelButtonClicked();
    void Tick();
    void SetupSample() override;

private:
    void OnShow() override;
    void OnDestroy() override;
    void Update() override;
    /// False when there is no order, and the popup closes.
    bool FillElements();
    /// The save's current trust order, or the sample's.
    Ref<ActiveTrustOrder> CurrentOrder() const;

    Handle<Label> m_timerText;
    Handle<Image> m_charImg;
    Handle<TextLocalizer> m_waitingForYouText;
    std::vector<Handle<Image>> m_checkMarks;
    Handle<TrustOrderDisplay> m_trustOrderDisplay;
    Handle<TrustOrderProgressDisplay> m_trustOrderProgressDisplay;
    Ref<ActiveTrustOrder> m_sampleOrder;
};

} // namespace Velmor
