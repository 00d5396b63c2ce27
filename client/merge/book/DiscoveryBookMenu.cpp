/*
 * Sorts merge chains onto the pages of the book and opens it at a wanted item.
 * MapMergeTypeToTabType judges a chain by its highest-ranked item, and GetTab turns the resulting
 * kind into the tab's handle, or null if there is none. SetStartItemToShow chains the two to pick
 * the startup tab, while SetupMenu walks through all kinds and prepares those that have a tab.
 */
#include "client/merge/book/DiscoveryBookMenu.h"

#include "client/merge/book/BaseDiscoveryTab.h"
#include "engine/data/board/items/BuildingData.h"
#include "engine/data/board/items/GridItemData.h"
#include "engine/data/board/items/ProducerData.h"
#include "engine/data/board/items/SpecialItemData.h"
#include "engine/data/board/items/TrustComponentData.h"
#include "platform/assets/Authoring.h"

namespace Velmor {

void DiscoveryBookMenu::Describe(Type<DiscoveryBookMenu>& type) {
    type.Base<TabMenu>()
        .Field("m_characterTab", &DiscoveryBookMenu::m_characterTab)
        .Field("m_foundationTab", &DiscoveryBookMenu::m_foundationTab)
        .Field("m_materialTab", &DiscoveryBookMenu::m_materialTab)
        .Field("m_chestTab", &DiscoveryBookMenu::m_chestTab)
        .Field("m_currencyTab", &DiscoveryBookMenu::m_currencyTab)
        .Field("m_scrapyardTab", &DiscoveryBookMenu::m_scrapyardTab);
}

DiscoveryBookTabType DiscoveryBookMenu::MapMergeTypeToTabType(const std::string& mergeType) {
    using enum DiscoveryBookTabType;
    // Unknown names leave here, so the lookup of the highest rank below is made only for chains
    // that exist.
    if (!GridItemData::mergeTypeGroupedGridItemData.contains(mergeType)) {
        return Unset;
    }
    const Ptr<const GridItemData> top = GridItemData::GetGridItemDataMaxRank(mergeType);
    // The tests run from top to bottom and the first match decides, so their order matters for an
    // item that would pass more than one.
    if (Is<MansionData>(top) || Is<HouseData>(top)) {
        return Foundation;
    }
    if (Is<FinalTrustCharacterComponentData>(top)) {
        return Character;
    }
    if (Is<ChestData>(top)) {
        return Chest;
    }
    if (const auto collectable = As<GridCollectableData>(top)) {
        // A collectable is settled here either way: if its resource is no currency, the chain is
        // on no page and the later tests are not reached.
        return collectable->collectReward.resource->type == ResourceType::Currency ? Currency : Unset;
    }
    if (Is<ConsumableFarmData>(top) || Is<ProductionFarmData>(top)) {
        return Material;
    }
    if (Is<ScrapyardData>(top)) {
        return Scrapyard;
    }
    return Is<MagicCrystalData>(top) || Is<InstantWorkerData>(top) ? Currency : Unset;
}

void DiscoveryBookMenu::SetStartItemToShow(Ptr<const GridItemData> item) {
    const Handle<BaseDiscoveryTab> tab = item ? GetTab(MapMergeTypeToTabType(item->mergeType)) : nullptr;
    // Set even when null, so that a call without an item, or with one whose chain has no page,
    // clears an earlier choice.
    StartupTab = tab;
    if (tab) {
        tab->m_startItem = item;
    }
}

Handle<BaseDiscoveryTab> DiscoveryBookMenu::GetTab(DiscoveryBookTabType tabType) const {
    switch (tabType) {
        using enum DiscoveryBookTabType;
        case Character: return m_characterTab;
        case Foundation: return m_foundationTab;
        case Material: return m_materialTab;
        case Chest: return m_chestTab;
        case Currency: return m_currencyTab;
        case Scrapyard: return m_scrapyardTab;
        // Unset and Special end here, so callers must test the handle.
        default: return nullptr;
    }
}

std::vector<Handle<Tab>> DiscoveryBookMenu::SetupMenu() {
    std::vector<Handle<Tab>> tabs;
    // The tabs come out in the order of the enum's values, Character first. Kinds without a tab
    // are skipped, and each tab knows its kind before the list is handed back.
    for (const DiscoveryBookTabType tabType : EnumValues<DiscoveryBookTabType>) {
        if (const Handle<BaseDiscoveryTab> tab = GetTab(tabType)) {
            tab->Setup(tabType);
            tabs.emplace_back(tab);
        }
    }
    return tabs;
}

} // namespace Velmor
