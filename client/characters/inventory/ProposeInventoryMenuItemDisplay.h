#pragma once

#include <optional>
#include <utility>

#include "client/ui/lists/MenuItemDisplay.h"
#include "engine/state/resources/ResourceRecord.h"
#include "platform/math/Color.h"

namespace Velmor {

class Label;
class ResourceRecordDisplay;

/// A good that the player holds, at one quality.
using HeldQuality = std::pair<Ref<ResourceRecord>, ItemQuality>;

/// One held good at one quality in the list of what may be proposed to a customer: what it sells for, and the haggle
/// energy that proposing it costs.
class ProposeInventoryMenuItemDisplay final : public MenuItemDisplay<HeldQuality> {
public:
    static void Describe(Type<ProposeInventoryMenuItemDisplay>& type);

    std::string ObjectNameSuffix() const override;
    /// The energy that proposing the good costs; it turns red when the player has less.
    static int ProposeCost(Ptr<const Resource> resource);

private:
    void SetItemInternal(const HeldQuality& item) override;

    Handle<Label> m_nameText;
    Handle<ResourceRecordDisplay> m_recordDisplay;
    Handle<Label> m_priceText;
    Handle<Label> m_costText;
    Color m_unaffordableColor{1, 0, 0, 1};
    /// The authored colours, which a plain good and an affordable cost keep.
    std::optional<Color> m_plainNameColor;
    std::optional<Color> m_plainCostColor;
};

} // namespace Velmor
