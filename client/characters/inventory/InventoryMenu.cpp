/*
 * Fills the inventory window group by group each time it is shown. Each configuration gets its
 * group cloned once, selects the matching resources and hands them over. The group reads the
 * player's records, turns them into sorted entries, gives these to its item instances and then
 * sets its height. Groups and items are kept between showings, so whatever depends on the contents
 * has to be set anew each time. A click on an item leads to a recipe card or a tooltip.
 */
#include "client/characters/inventory/InventoryMenu.h"

#include "client/designdata/ResourceScriptable.h"
#include "client/shop/crafting/SingleCraftCardPopup.h"
#include "client/ui/layout/GridLayoutMaximiser.h"
#include "client/ui/lists/ObjectPool.h"
#include "client/ui/resources/RewardDisplays.h"
#include "client/ui/text/LocalizationExtensions.h"
#include "client/ui/tooltips/TooltipManager.h"
#include "client/ui/windows/WindowManager.h"
#include "core/Format.h"
#include "core/Lists.h"
#include "engine/save/ResourceSaveData.h"
#include "engine/state/resources/CraftedItemRecord.h"
#include "engine/state/resources/Inventory.h"
#include "engine/state/resources/ResourceLimitContainer.h"
#include "platform/assets/Authoring.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layouts.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/controls/Button.h"

namespace Velmor {
namespace {

// One good's qualities are listed in this order. A quality that is missing here gets no entry.
constexpr ItemQuality ListedQualities[] = {ItemQuality::Common, ItemQuality::Uncommon, ItemQuality::Rare,
                                           ItemQuality::Epic};

Inventory& PlayerInventory() {
    return *ResourceSaveData::Instance().inventory;
}

} // namespace

void InventoryGroupConfig::Describe(Type<InventoryGroupConfig>& type) {
    using Config = InventoryGroupConfig;
    type.Field("m_headerString", &Config::m_headerString)
        .Field("m_resourceType", &Config::m_resourceType)
        .Field("m_craftCategory", &Config::m_craftCategory)
        .Field("m_resourceSubType", &Config::m_resourceSubType)
        .Field("m_displayResourcesWithoutRecords", &Config::m_displayResourcesWithoutRecords)
        .Field("m_displayRecordsWithZeroAmount", &Config::m_displayRecordsWithZeroAmount);
}

// All the conditions must hold together. The type has no wildcard and must always match, while the
// category and the subtype are skipped when left at their none values.
std::vector<Ptr<const ResourceScriptable>> InventoryGroupConfig::SelectResources() const {
    return Where(ResourceScriptable::Instances.Values(), [this](const Ptr<const ResourceScriptable>& asset) {
        const Resource& resource = *asset->m_baseData;
        return !asset->m_hideInInventoryMenu && resource.type == m_resourceType &&
               (m_craftCategory == CraftCategory::NONE || resource.CraftingCategory() == m_craftCategory) &&
               (m_resourceSubType == ResourceSubType::None || resource.subType == m_resourceSubType);
    });
}

// m_group must exist by now; OnShow clones it before the call. Setup comes first because the
// visibility below depends on the instances that it makes.
void InventoryGroupConfig::SetupGroup() {
    m_group->Setup(SelectResources(), *this);
    // Instances made for an earlier showing count, although they are hidden now.
    m_group->Owner()->SetActive(!m_group->ItemInstances().empty());
}

void InventoryMenu::Describe(Type<InventoryMenu>& type) {
    type.Base<Window>()
        .Field("m_groupParent", &InventoryMenu::m_groupParent)
        .Field("m_groupTemplate", &InventoryMenu::m_groupTemplate)
        .Field("m_configs", &InventoryMenu::m_configs);
}

void InventoryMenu::OnShow() {
    Window::OnShow();
    for (InventoryGroupConfig& config : m_configs) {
        // Only the first showing clones the group; later ones fill the same one again.
        if (!config.m_group) {
            config.m_group = Clone(m_groupTemplate, m_groupParent);
        }
        config.SetupGroup();
    }
}

void InventoryMenuItem::Describe(Type<InventoryMenuItem>& type) {
    type.Base<Component>()
        .Field("m_resourceDisplay", &InventoryMenuItem::m_resourceDisplay)
        .Field("m_button", &InventoryMenuItem::m_button)
        .Operation("OnButtonClicked", &InventoryMenuItem::OnButtonClicked);
}

// Each property is set for both cases, since an instance that showed a locked resource may show a
// held one next time. A locked item hides its amount and name, and its button takes no clicks.
void InventoryMenuItem::Setup(const ResourceAmount& resourceAmount, bool locked) {
    m_resourceDisplay->SetAmount(resourceAmount);
    m_resourceDisplay->AmountText()->Owner()->SetActive(!locked);
    m_resourceDisplay->NameText()->SetEnabled(!locked);
    m_resourceDisplay->Icon()->SetColor(locked ? Color::Black : Color::White);
    m_button->SetInteractable(!locked);
}

void InventoryMenuItem::OnButtonClicked() {
    const Ptr<const Resource> resource = m_resourceDisplay->GetResourceAmount().resource;
    if (resource->type == ResourceType::CraftedItem) {
        // The resource is captured by value, so the callback does not depend on this item's
        // display.
        WindowManager::Show<SingleCraftCardPopup>([resource](SingleCraftCardPopup& popup) { popup.Setup(resource); });
        return;
    }
    // Other goods have no card, so their name appears as a tooltip at the top right corner of the
    // icon.
    TooltipManager::PositionMessage(LocalizationExtensions::GetLocalizedName(*resource),
                                    *UiRect::Of(m_resourceDisplay->Icon()->GetTransform()), Corner::TopRight);
}

void InventoryMenuGroup::Describe(Type<InventoryMenuGroup>& type) {
    using Group = InventoryMenuGroup;
    type.Base<Component>()
        .Field("m_headerText", &Group::m_headerText)
        .Field("m_storageCapacityText", &Group::m_storageCapacityText)
        .Field("m_layoutElement", &Group::m_layoutElement)
        .Field("m_itemParent", &Group::m_itemParent)
        .Field("m_itemTemplate", &Group::m_itemTemplate)
        .Field("m_layoutMaximiser", &Group::m_layoutMaximiser)
        .Field("m_baseHeight", &Group::m_baseHeight)
        .Field("m_heightIncreasePerRow", &Group::m_heightIncreasePerRow);
}

// The height has to come last, because FitHeight counts the instances that ShowItems may have
// added.
void InventoryMenuGroup::Setup(const std::vector<Ptr<const ResourceScriptable>>& resources,
                               const InventoryGroupConfig& config) {
    m_headerText->SetText(config.m_headerString.GetLocalizedString());
    ShowStorage(resources, config);
    ShowItems(EntriesOf(resources, config));
    FitHeight();
}

void InventoryMenuGroup::ShowStorage(const std::vector<Ptr<const ResourceScriptable>>& resources,
                                     const InventoryGroupConfig& config) {
    const bool crafted = config.m_resourceType == ResourceType::CraftedItem;
    // Only groups of crafted items show a capacity. The label is switched both ways and the other
    // groups return before any counting.
    m_storageCapacityText->Owner()->SetActive(crafted);
    if (!crafted) {
        return;
    }
    const Inventory& inventory = PlayerInventory();
    int stored = 0;
    for (const Ptr<const ResourceScriptable>& asset : resources) {
        // A resource without a record adds nothing. Records of 3 and 5 under a cap of 20 give "8 /
        // 20".
        if (const Ref<ResourceRecord> record = inventory.GetRecord(asset->m_baseData)) {
            stored += record->GetAmount();
        }
    }
    const int cap = inventory.resourceLimitContainer->GetMaxAmount(config.m_craftCategory);
    m_storageCapacityText->SetText(Format("{0} / {1}", stored, cap));
}

// Builds one entry for a plain resource and one for each held quality of a crafted good. Each is
// paired with its localized name for the sort, and the names are dropped at the end.
std::vector<InventoryMenuGroup::Entry> InventoryMenuGroup::EntriesOf(
    const std::vector<Ptr<const ResourceScriptable>>& resources, const InventoryGroupConfig& config) {
    const Inventory& inventory = PlayerInventory();
    std::vector<std::pair<Entry, std::string>> named;
    for (const Ptr<const ResourceScriptable>& asset : resources) {
        const Ptr<const Resource> resource = asset->m_baseData;
        const Ref<ResourceRecord> record = inventory.GetRecord(resource);
        // A record with an amount is always listed. A record at zero needs
        // m_displayRecordsWithZeroAmount. A resource without a record needs both flags, because it
        // fails the second condition too unless zero amounts are shown.
        const bool listed = (record || config.m_displayResourcesWithoutRecords) &&
                            (config.m_displayRecordsWithZeroAmount || (record && record->GetAmount() != 0));
        if (!listed) {
            continue;
        }
        const std::string name = LocalizationExtensions::GetLocalizedName(*resource);
        // A crafted good with 2 Common and 1 Rare gives two entries, and qualities with a count of
        // zero are left out. A crafted good without a record does not enter this branch and
        // becomes a single locked entry below.
        if (const Ref<CraftedItemRecord> crafted = As<CraftedItemRecord>(record)) {
            for (const ItemQuality quality : ListedQualities) {
                if (const int count = crafted->GetQualityAmount(quality); count > 0) {
                    named.push_back({{CraftedItemAmount(resource, count, quality), true}, name});
                }
            }
        } else {
            // Held means that a record exists, not that the amount is above zero, so a resource
            // that was used up is still shown unlocked with 0.
            named.push_back({{ResourceAmount(resource, record ? record->GetAmount() : 0), bool(record)}, name});
        }
    }
    // Held entries come first, as false sorts before true, and names decide within each half. The
    // sort must be stable: the qualities of one good share a name and keep the order in which they
    // were added.
    std::ranges::stable_sort(named, [](const auto& left, const auto& right) {
        return std::tuple(!left.first.held, left.second) < std::tuple(!right.first.held, right.second);
    });
    return Select(named, [](const auto& entry) { return entry.first; });
}

void InventoryMenuGroup::ShowItems(const std::vector<Entry>& entries) {
    // Instances are only ever added. With five instances and three entries, the items at index 3
    // and 4 are hidden below and wait for a longer list.
    while (CountOf(m_itemInstances) < CountOf(entries)) {
        m_itemInstances.push_back(Clone(m_itemTemplate, m_itemParent->GetTransform()));
    }
    for (int index = 0; index < CountOf(m_itemInstances); ++index) {
        const Handle<InventoryMenuItem>& item = m_itemInstances.at(index);
        item->Owner()->SetActive(index < CountOf(entries));
        if (index < CountOf(entries)) {
            item->Setup(entries.at(index).amount, !entries.at(index).held);
        }
    }
}

void InventoryMenuGroup::FitHeight() {
    m_layoutMaximiser->SetSizes();
    // At least one column is assumed, which keeps the division below from dividing by zero.
    const int columns = std::max(1, m_itemParent->ConstraintCount());
    // The division rounds up: 7 items in 3 columns give (7 + 2) / 3 = 3 rows. With a base of 100
    // and 225 a row, the height is 775.
    const int rows = (CountOf(m_itemInstances) + columns - 1) / columns;
    m_layoutElement->SetPreferredHeight(m_baseHeight + m_heightIncreasePerRow * static_cast<float>(rows));
}

} // namespace Velmor
