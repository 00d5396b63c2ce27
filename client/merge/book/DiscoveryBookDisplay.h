#pragma once

#include "client/merge/book/DiscoveryBookOrderScriptable.h"
#include "core/OrderedMap.h"
#include "engine/data/board/grid/GridTile.h"
#include "engine/data/board/items/GridItemData.h"
#include "platform/scene/Component.h"

namespace Velmor {

class DiscoveryBookItem;
class GridLayout;
class GridLayoutMaximiser;
class Image;
class Label;
class UiRect;

/// The card of one merge chain in the discovery book.
class DiscoveryBookDisplay final : public Component {
public:
    static void Describe(Type<DiscoveryBookDisplay>& type);

    /// The items of the chain that have an entry of their own in the book, by rank.
    static GridItemDataList ListedItems(const std::string& mergeType);

    void Setup(const std::string& mergeType, DiscoveryBookTabType tabType);
    bool IsFinalItem(Ptr<const GridItemData> item) const;
    /// Hides who a neighbour is, until they are the next to be found.
    void UpdateTrustVisibility();
    /// True if an item shows its claim button.
    bool UpdateDisplay();
    bool HasUnredeemed() const;

private:
    void AddItem(Ptr<const GridItemData> item);
    void FitToItems();

    Handle<DiscoveryBookItem> m_itemTemplate;
    Handle<DiscoveryBookItem> m_finalItemTemplate;
    Handle<DiscoveryBookItem> m_ingredientTemplate;
    Handle<GridLayout> m_itemGrid;
    Handle<GridLayoutMaximiser> m_layoutMaximiser;
    Handle<Label> m_mergeTypeNameHeader;
    // These two are only on the cards of the neighbours.
    Handle<Image> m_trustCharacterCover;
    Handle<Image> m_trustCharacterPortrait;
    float m_baseHeight = 100;
    float m_heightIncreasePerRow = 225;

    std::string m_mergeType;
    DiscoveryBookTabType m_tabType = DiscoveryBookTabType::Unset;
    GridItemDataList m_gridItems;
    OrderedMap<Ptr<const GridItemData>, Handle<DiscoveryBookItem>> m_instantiatedDiscoveryItems;
    Handle<DiscoveryBookItem> m_finalItem;
    Handle<DiscoveryBookItem> m_materialItem;
};

} // namespace Velmor
