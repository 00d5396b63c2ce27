/*
 * Fills a window with one entry for each item of a merge chain and makes it tall enough for them.
 * Setup either refreshes the entries it has or replaces them all, and ListChain creates them in
 * the order that DiscoveryBookDisplay gives.
 */
#include "client/merge/areas/CloudAreaMergeChainWindow.h"

#include "client/merge/book/DiscoveryBookDisplay.h"
#include "client/merge/book/DiscoveryBookItem.h"
#include "core/Lists.h"
#include "engine/data/board/items/TrustComponentData.h"
#include "platform/assets/Authoring.h"
#include "platform/assets/Instantiate.h"
#include "platform/ui/UiRect.h"

namespace Velmor {
namespace {

constexpr int ItemsPerRow = 4;
constexpr float RowHeight = 200;

} // namespace

void CloudAreaMergeChainWindow::Describe(Type<CloudAreaMergeChainWindow>& type) {
    type.Base<Window>()
        .Field("m_windowRect", &CloudAreaMergeChainWindow::m_windowRect)
        .Field("m_itemTemplate", &CloudAreaMergeChainWindow::m_itemTemplate)
        .Field("m_finalItemTemplate", &CloudAreaMergeChainWindow::m_finalItemTemplate)
        .Field("m_itemParent", &CloudAreaMergeChainWindow::m_itemParent)
        .Field("BASEWINDOWHIGHT", &CloudAreaMergeChainWindow::BASEWINDOWHIGHT);
}

void CloudAreaMergeChainWindow::Setup(const std::string& mergeType) {
    if (!m_instantiatedDiscoveryItems.empty() && mergeType == m_mergeType) {
        // The player may have found more of the chain since.
        UpdateItems();
        return;
    }
    // The exchange empties the member list before the entries are destroyed, so no handle to them
    // stays behind and ListChain, which only appends, starts from nothing.
    for (const Handle<DiscoveryBookItem>& entry : std::exchange(m_instantiatedDiscoveryItems, {})) {
        entry->Owner()->Destroy();
    }
    m_mergeType = mergeType;
    ListChain();
    // The base height already holds the first row: 4 items add no row, 5 add one and 9 add two,
    // which with the default base gives 650 + 400 = 1050.
    const int extraRows = (CountOf(m_gridItems) - 1) / ItemsPerRow;
    m_windowRect->SetPreferredHeight(BASEWINDOWHIGHT + static_cast<float>(extraRows) * RowHeight);
}

void CloudAreaMergeChainWindow::SetupSample() {
    Setup(TrustCharacterComponentData::TrustCharacterComponentInstances.at(1).at(0)->mergeType);
}

void CloudAreaMergeChainWindow::UpdateItems() {
    for (const Handle<DiscoveryBookItem>& entry : m_instantiatedDiscoveryItems) {
        entry->UpdateItem();
    }
}

void CloudAreaMergeChainWindow::ListChain() {
    m_gridItems = DiscoveryBookDisplay::ListedItems(m_mergeType);
    for (const Ptr<const GridItemData> item : m_gridItems) {
        // An item that can't be merged further gets the final template. The arrow to the next item
        // is off on the last entry.
        const auto entry = Clone(item->mergable ? m_itemTemplate : m_finalItemTemplate, m_itemParent);
        entry->Setup(item, true);
        entry->m_nextArrow->SetActive(item != m_gridItems.back());
        m_instantiatedDiscoveryItems.push_back(entry);
    }
}

} // namespace Velmor
