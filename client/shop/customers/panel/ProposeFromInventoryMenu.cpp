/*
 * Turns crafted stock into menu entries, each a pair of record and quality, and hands the tapped
 * pair to the caller's action. SetItems has to run before the menu shows: it gathers the records
 * and keeps the action, and without it the list is empty. OnShow then expands the records through
 * EntriesOf, so amounts are read at showing time while the set of records dates from SetItems.
 */
#include "client/shop/customers/panel/ProposeFromInventoryMenu.h"

#include "core/Lists.h"
#include "engine/data/resources/Resource.h"
#include "engine/save/ResourceSaveData.h"
#include "engine/state/resources/CraftedItemRecord.h"
#include "engine/state/resources/Inventory.h"
#include "platform/assets/Authoring.h"

namespace Velmor {
namespace {

// Entries of one good follow this order before the menu sorts them, and a quality left out here
// gets no entry even when pieces of it are held.
constexpr ItemQuality ListedQualities[] = {ItemQuality::Common, ItemQuality::Uncommon, ItemQuality::Rare,
                                           ItemQuality::Epic};

} // namespace

void ProposeFromInventoryMenu::Describe(Type<ProposeFromInventoryMenu>& type) {
    type.Base<OrganizedMenu<>>();
}

void ProposeFromInventoryMenu::SetItems(std::function<void(Ptr<const Resource>, ItemQuality)> orderSelectedAction) {
    const auto crafted = ResourceSaveData::Instance().inventory->GetRecords<CraftedItemRecord>();
    m_records = Select(crafted, [](const Ref<CraftedItemRecord>& record) { return Ref<ResourceRecord>(record); });
    m_orderSelectedAction = std::move(orderSelectedAction);
}

// The sample's two Common and one Epic mint_tonic, with no others in stock, give two entries:
// Uncommon and Rare count 0 and are passed over. A crafted record with no pieces gives an empty
// list, so it adds nothing to the menu.
std::vector<HeldQuality> ProposeFromInventoryMenu::EntriesOf(const Ref<ResourceRecord>& record) {
    const Ref<CraftedItemRecord> crafted = As<CraftedItemRecord>(record);
    if (!crafted) {
        return {{record, ItemQuality::None}};
    }
    std::vector<HeldQuality> entries;
    for (const ItemQuality quality : ListedQualities) {
        if (crafted->GetQualityAmount(quality) > 0) {
            entries.emplace_back(record, quality);
        }
    }
    return entries;
}

std::string ProposeFromInventoryMenu::NameSortParameter(const HeldQuality& item) {
    return item.first->resource->Name;
}

void ProposeFromInventoryMenu::OnShow() {
    std::vector<HeldQuality> entries;
    for (const Ref<ResourceRecord>& record : m_records) {
        std::ranges::move(EntriesOf(record), std::back_inserter(entries));
    }
    Setup(std::move(entries));
    OrganizedMenu::OnShow();
}

void ProposeFromInventoryMenu::OnHide() {
    OrganizedMenu::OnHide();
}

void ProposeFromInventoryMenu::SetupSortOptions() {
    m_defaultSortOption.m_stringParamFunc = NameSortParameter;
}

void ProposeFromInventoryMenu::DisplayClicked(Display& display, const Display::ClickArguments&) {
    // Taken, so that a second tap before the menu has gone proposes nothing more.
    if (const auto action = std::exchange(m_orderSelectedAction, nullptr)) {
        action(display.Item().first->resource, display.Item().second);
    }
    // Runs whether or not an action was held, so the menu also closes after a tap in the sample,
    // whose action is empty.
    Hide();
}

void ProposeFromInventoryMenu::SetupSample() {
    Inventory& inventory = *ResourceSaveData::Instance().inventory;
    inventory.AddResource(CraftedItemAmount(Resource::instances["mint_tonic"], 2, ItemQuality::Common));
    inventory.AddResource(CraftedItemAmount(Resource::instances["mint_tonic"], 1, ItemQuality::Epic));
    SetItems({});
}

} // namespace Velmor
