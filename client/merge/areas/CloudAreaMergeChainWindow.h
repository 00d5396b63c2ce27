#pragma once

#include "client/ui/windows/Window.h"
#include "engine/data/board/grid/GridTile.h"

namespace Velmor {

class DiscoveryBookItem;
class UiRect;

/// Shows the chain of keepsakes that brings the neighbour for whom a cloud waits.
class CloudAreaMergeChainWindow final : public Window {
public:
    static void Describe(Type<CloudAreaMergeChainWindow>& type);

    void Setup(const std::string& mergeType);
    void SetupSample() override;
    void UpdateItems();

private:
    void ListChain();

    Handle<UiRect> m_windowRect;
    Handle<DiscoveryBookItem> m_itemTemplate;
    Handle<DiscoveryBookItem> m_finalItemTemplate;
    Handle<Transform> m_itemParent;
    /// With one row of items.
    float BASEWINDOWHIGHT = 650;

    std::string m_mergeType;
    GridItemDataList m_gridItems;
    std::vector<Handle<DiscoveryBookItem>> m_instantiatedDiscoveryItems;
};

} // namespace Velmor
