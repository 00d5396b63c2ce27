#pragma once

#include "client/merge/areas/AreaHolders.h"
#include "engine/logic/areas/LockedTileLogic.h"

namespace Velmor {

/// Owns the closed parts of the island: the clouds, which lift for a neighbour's trust, and the areas that are bought.
/// It decides what a tap on one does, and clears it away once the server agrees.
class CloudLockManager final : public Component {
public:
    using Unlocked = LockedTileLogic::UnlockedResponseWrapper;
    using LockedAreaUpdateDelegate = Event<>;
    using PurchaseCallback = std::function<void(const Ref<LockedAreaRecord>&, const Unlocked&)>;

    static void Describe(Type<CloudLockManager>& type);

    static bool CanLift(const CloudAreaRecord& record);
    /// Blocks input and asks the server. If it agrees, the save pays, `onBought` hears of it and the block ends.
    static void Purchase(const Ref<LockedAreaRecord>& record, PurchaseCallback onBought);

    /// Covers what the save has closed. The tiles and the items must exist.
    void Init();

    /// Lifts the cloud over the tile, or shows what it still needs.
    void UnlockCloudAreas(Ptr<const GridTile> gridTile);
    /// Buys the area of the tile, or says why not.
    void UnlockLockedAreas(Ptr<const GridTile> gridTile);
    /// Marks every cloud that can now be lifted.
    void CheckUnlockProgressCloud();
    /// Hides the signs of the areas that wait for a mission.
    void UpdateLockAreasUIVisibility();
    void LockedAreaUnlockCallback(const Ref<LockedAreaRecord>& lockedAreaRecord,
                                  const Unlocked& unlockedResponseWrapper);

    Handle<CloudAreaHolder> GetHolderByCloudAreaId(int areaId) const;
    Handle<LockedAreaHolder> GetHolderByLockedAreaId(int areaId) const;

    /// An area under a cloud has no holder yet.
    std::vector<Handle<LockedAreaHolder>> m_lockedAreaHolders;
    std::vector<Handle<CloudAreaHolder>> m_cloudAreaHolders;
    /// An area was bought. Lifting a cloud does not raise it.
    LockedAreaUpdateDelegate OnLockedAreasUpdate;

private:
    void AddLockedAreaHolder(const LockedAreaRecord& record);
    void RequestLift(const Ref<CloudAreaRecord>& record);
    void OnLifted(const Ref<CloudAreaRecord>& record, const GridItemList& spawned);
    void UpdateCloudAreaHolders(const CloudAreaRecord& lifted, const LockedTileLogic::CloudAreaRecords& reached);
    void UnlockBonusLockedArea(const Ref<LockedAreaRecord>& record);
    void UnlockLockedAreaResourceCost(const Ref<LockedAreaRecord>& record);
    void UnlockLockAreaHolder(const LockedAreaRecord& bought, const LockedTileLogic::LockedAreaRecords& reached);
    static void UpdateUnlockedTiles(const GridTileSet& tiles);

    Handle<LockedAreaUI> m_lockedAreaUITemplate;
    Handle<CloudAreaUI> m_cloudAreaUITemplate;
    Handle<LockedAreaMB> m_lockedAreaTemplate;
    Handle<CloudAreaMB> m_cloudAreaTemplate;
    AssetReference m_clearLockedAreaSound;
    AssetReference m_clearCloudAreaSound;

    /// Those whose request is waiting for the server.
    std::vector<Ref<CloudAreaRecord>> m_ongoingCloudUnlock;
};

} // namespace Velmor
