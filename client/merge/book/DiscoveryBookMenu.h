#pragma once

#include <vector>

#include "client/merge/book/DiscoveryBookOrderScriptable.h"
#include "client/ui/windows/tabs/Tab.h"
#include "client/ui/windows/tabs/TabMenu.h"

namespace Velmor {

class BaseDiscoveryTab;
class GridItemData;

/// The book of all merge chains, which pays a reward for each item that the player has found.
class DiscoveryBookMenu final : public TabMenu {
public:
    static void Describe(Type<DiscoveryBookMenu>& type);

    /// By what the chain ends in. `Unset` for one that is on no page.
    static DiscoveryBookTabType MapMergeTypeToTabType(const std::string& mergeType);

    /// The next showing opens at that item's chain, if there is an item and the book has its chain.
    void SetStartItemToShow(Ptr<const GridItemData> item);
    Handle<BaseDiscoveryTab> GetTab(DiscoveryBookTabType tabType) const;

private:
    std::vector<Handle<Tab>> SetupMenu() override;

    Handle<BaseDiscoveryTab> m_characterTab;
    Handle<BaseDiscoveryTab> m_foundationTab;
    Handle<BaseDiscoveryTab> m_materialTab;
    Handle<BaseDiscoveryTab> m_chestTab;
    Handle<BaseDiscoveryTab> m_currencyTab;
    Handle<BaseDiscoveryTab> m_scrapyardTab;
};

} // namespace Velmor
