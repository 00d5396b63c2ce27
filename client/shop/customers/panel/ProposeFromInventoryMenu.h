#pragma once

#include "client/characters/inventory/ProposeInventoryMenuItemDisplay.h"
#include "client/ui/lists/OrganizedMenu.h"

namespace Velmor {

/// Lists every crafted good that the player holds, once for each quality held, so that one of them can be proposed to
/// a customer in place of its order.
class ProposeFromInventoryMenu final : public OrganizedMenu<HeldQuality> {
public:
    static void Describe(Type<ProposeFromInventoryMenu>& type);

    /// The action hears the chosen good and quality, at most once for each showing.
    void SetItems(std::function<void(Ptr<const Resource>, ItemQuality)> orderSelectedAction);
    static std::string NameSortParameter(const HeldQuality& item);
    /// A crafted good gives one entry for each quality of which it has a piece; any other record gives one.
    static std::vector<HeldQuality> EntriesOf(const Ref<ResourceRecord>& record);
    void SetupSample() override;

private:
    void OnShow() override;
    void OnHide() override;
    void SetupFilterGroups() override {}
    void SetupSortOptions() override;
    void DisplayClicked(Display& display, const Display::ClickArguments& arguments) override;

    std::vector<Ref<ResourceRecord>> m_records;
    std::function<void(Ptr<const Resource>, ItemQuality)> m_orderSelectedAction;
};

} // namespace Velmor
