#pragma once

#include "client/merge/grid/GridItemTemplates.h"
#include "client/merge/items/GridItemMB.h"
#include "platform/render/Material.h"

namespace Velmor {

class ChallengePassPoint;
class ChallengePassPointMB;
class GridItemBubble;
class GridItemBubbleMB;
class GridTileManager;

using GridItemMBList = std::vector<Handle<GridItemMB>>;

/// A merge that the player could make now. It is false when none was found.
struct MergeHint {
    explicit operator bool() const { return !chain.empty(); }

    Handle<GridItemMB> target;
    Handle<GridItemMB> dragged;
    GridItemMBList chain;
};

/// The registry of the board's item views. It alone makes and destroys them, as the rules announce items, and it holds
/// what they share. It hears of every tap and drop.
class GridItemManager final : public GridItemTemplates {
public:
    using GridItemMBAddedDelegate = Event<Handle<GridItemMB>>;
    using GridItemListModifiedDelegate = Event<>;
    using GridItemMovedDelegate = Event<const GridItemMBList&>;

    static void Describe(Type<GridItemManager>& type);

    /// None outside the board's scene.
    static const Handle<GridItemManager>& Instance();
    static bool CanAddGridItems();

    // These three do nothing unless CanAddGridItems.
    static void InstantiateNewGridItem(const TypeInfo& viewClass, Ref<GridItem> gridItem,
                                       Ptr<const GridTile> spawningTile, bool isNew);
    static void InstantiateNewChallengePassPoints(const Ref<ChallengePassPoint>& challengePassPoint);
    static void InstantiateNewBubble(Ref<GridItemBubble> bubble, bool newBubble);

    // Locked items take no part in the first three.
    /// Among the items of the highest rank that has three or more, or of the dragged item's.
    static MergeHint GetBestMergeOfType(std::string_view mergeType, Handle<GridItemMB> specificDraggedItem = nullptr);
    /// An empty name stands for every item.
    static MergeHint GetBestMergeOfItem(std::string_view gridItemName,
                                        Handle<GridItemMB> specificDraggedItem = nullptr);
    /// The best merge of each kind of item. An empty type stands for every type.
    static std::vector<MergeHint> GetAllAvailableMerges(std::string_view mergeType);
    /// The longest chain, and of those the shortest drag.
    static MergeHint GetBestMergeFromGroupOfItems(const GridItemMBList& itemsToCheck,
                                                  Handle<GridItemMB> specificDraggedItem = nullptr);

    /// Shows the items and bubbles of the save. The tiles must exist.
    void Init();

    /// In the order of their making. Copy it before doing anything that adds or destroys views.
    const GridItemMBList& GridItemMBs() const { return m_gridItemMBs; }
    /// Throws if the item has no view.
    Handle<GridItemMB> FindGridItemMB(Ptr<const GridItem> gridItem) const;
    Handle<GridItemMB> FindGridItemMBOrDefault(Ptr<const GridItem> gridItem) const;

    /// What a rule took off the board, as its answer told: the views that show those items now go, whether they are
    /// those of this visit to the board or of a later one. Nothing happens outside the board.
    static void DestroyViewsOf(const GridItemList& gridItems);
    // What has no view any more is passed over.
    void DestroyGridItemMB(Handle<GridItemMB> gridItemMB);
    void DestroyGridItemMB(const Ref<GridItem>& gridItem);
    void DestroyGridItemMBs(const GridItemList& gridItems);
    /// The views leave the registry at once, and are destroyed when they have slid to the tile.
    void MoveThenDestroyGridItemMBs(const GridItemList& gridItems, Ptr<const GridTile> movePosition);

    Vector3 GetGridItemPos(const GridItem& gridItem) const;
    Vector3 GetGridItemPos(Ptr<const GridTile> gridTile) const;
    Vector3 GetGridItemPos(const GridTileList& gridTiles) const;

    /// Marks what the dragged item can be used on; for the shovel, greys what it cannot remove.
    void ObjectHighlightRelevantGridItems(Handle<GridItemMB> draggedItem, bool isShovel) const;
    void RemoveObjectHighlightForAllGridItems() const;

    GridItemMBAddedDelegate OnGridItemAdded;
    GridItemListModifiedDelegate OnGridItemListModified;
    /// After a drop: the dragged view, then those that it displaced.
    GridItemMovedDelegate OnGridItemsMoved;

    Handle<GridTileManager> m_gridTileManager;
    /// Upright and unscaled.
    Handle<Transform> m_gridItemParent;
    AssetReference m_missingGridSprite;
    Curve m_moveCurve;
    Curve m_slowSpawnCurve;
    Curve m_destroyCurve;
    Ref<Material> m_desaturateMaterial;
    Ref<Material> m_gridItemMaterial;
    AssetReference m_mergeEffect;
    AssetReference m_merge5Effect;
    AssetReference m_pickupTrustEffect;
    AssetReference m_gridItemMergedSound;
    AssetReference m_shovelEffect;
    AssetReference m_shovelSound;

private:
    void OnWake() override;
    void OnDestroy() override;

    void InitializeGridItems();
    void InitializeGridBubbles();
    void AddGridItem(const TypeInfo& viewClass, const Ref<GridItem>& gridItem, Ptr<const GridTile> spawningTile,
                     bool isNew);
    void PlaceNewView(GridItemMB& view, Ptr<const GridTile> spawningTile, bool isNew);
    /// Once the frame's new items have all set off, shows the player where those that land out of sight went.
    Routine ShowLandings();
    void Unregister(GridItemMB& view);
    void AddBubble(const Ref<GridItemBubble>& bubble, bool newBubble);

    void TouchDownSlowCallback(Handle<GridItemMB> gridItemMB);
    void TouchUpQuickCallback(Handle<GridItemMB> gridItemMB, Vector3 position);
    void TouchUpSlowCallback(Handle<GridItemMB> gridItemMB, Vector3 position);
    void HandleTouchUpQuick(GridItemMB& gridItemMB, Vector3 position) const;
    void HandleTouchUpSlow(GridItemMB& gridItemMB, Vector3 position);

    Handle<SceneObject> m_gridItemTemplate;
    Handle<SceneObject> m_trailTemplate;
    Handle<ChallengePassPointMB> m_challengePassPointTemplate;
    Handle<GridItemBubbleMB> m_gridItemBubbleMB;

    GridItemMBList m_gridItemMBs;
    bool m_canInitializeGridItems = false;
    std::vector<Vector3> m_landingsOutOfSight;
    Vector3 m_landingSource;
};

} // namespace Velmor
