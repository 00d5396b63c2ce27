#pragma once

#include <vector>

#include "client/ui/text/LocalizationString.h"
#include "client/ui/windows/Window.h"
#include "engine/data/resources/Resource.h"
#include "engine/state/resources/ResourceAmount.h"

namespace Velmor {

class Button;
class GridLayout;
class GridLayoutMaximiser;
class InventoryMenuGroup;
class Label;
class ResourceAmountDisplay;
class ResourceScriptable;
class UiRect;

/// One of the inventory window's groups: which resources it lists and whether it shows those that the player lacks.
struct InventoryGroupConfig {
    static void Describe(Type<InventoryGroupConfig>& type);

    /// The resources of this group in the order of registration, listed in the group.
    std::vector<Ptr<const ResourceScriptable>> SelectResources() const;
    void SetupGroup();

    LocalizationString m_headerString;
    ResourceType m_resourceType = ResourceType::Currency;
    /// `NONE` takes every category.
    CraftCategory m_craftCategory = CraftCategory::NONE;
    /// `None` takes every kind.
    ResourceSubType m_resourceSubType = ResourceSubType::None;
    bool m_displayResourcesWithoutRecords = false;
    bool m_displayRecordsWithZeroAmount = false;
    Handle<InventoryMenuGroup> m_group;
};

/// What the player owns, in the groups that its template lists.
class InventoryMenu final : public Window {
public:
    static void Describe(Type<InventoryMenu>& type);

    const std::vector<InventoryGroupConfig>& Configs() const { return m_configs; }

private:
    void OnShow() override;

    Handle<Transform> m_groupParent;
    Handle<InventoryMenuGroup> m_groupTemplate;
    std::vector<InventoryGroupConfig> m_configs;
};

/// One resource of a group, or one quality of a crafted good. A resource never held is a dark silhouette.
class InventoryMenuItem final : public Component {
public:
    static void Describe(Type<InventoryMenuItem>& type);

    void Setup(const ResourceAmount& resourceAmount, bool locked);
    /// A crafted good opens its recipe card; anything else tells its name.
    void OnButtonClicked();

    Handle<ResourceAmountDisplay> ResourceDisplay() const { return m_resourceDisplay; }

private:
    Handle<ResourceAmountDisplay> m_resourceDisplay;
    Handle<Button> m_button;
};

/// A titled grid of the resources of one group. Its items are made once and reused; the group keeps the height of
/// the most it ever held.
class InventoryMenuGroup final : public Component {
public:
    /// An amount to show, and whether the player holds a record of it.
    struct Entry {
        ResourceAmount amount;
        bool held = false;
    };

    static void Describe(Type<InventoryMenuGroup>& type);

    void Setup(const std::vector<Ptr<const ResourceScriptable>>& resources, const InventoryGroupConfig& config);
    /// The entries that the group lists, in order.
    static std::vector<Entry> EntriesOf(const std::vector<Ptr<const ResourceScriptable>>& resources,
                                        const InventoryGroupConfig& config);

    const std::vector<Handle<InventoryMenuItem>>& ItemInstances() const { return m_itemInstances; }
    Handle<Label> StorageCapacityText() const { return m_storageCapacityText; }

private:
    void ShowStorage(const std::vector<Ptr<const ResourceScriptable>>& resources, const InventoryGroupConfig& config);
    void ShowItems(const std::vector<Entry>& entries);
    void FitHeight();

    Handle<Label> m_headerText;
    Handle<Label> m_storageCapacityText;
    Handle<UiRect> m_layoutElement;
    Handle<GridLayout> m_itemParent;
    Handle<InventoryMenuItem> m_itemTemplate;
    Handle<GridLayoutMaximiser> m_layoutMaximiser;
    float m_baseHeight = 100;
    float m_heightIncreasePerRow = 225;
    std::vector<Handle<InventoryMenuItem>> m_itemInstances;
};

} // namespace Velmor
