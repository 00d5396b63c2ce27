#pragma once

#include "client/merge/areas/AreaMarkers.h"
#include "client/merge/areas/AreaPieces.h"
#include "engine/state/board/AreaRecords.h"

namespace Velmor {

class MissionDescription;

/// One cloud on the board: a piece on each tile and, once it is the next to lift, its sign.
class CloudAreaHolder final : public Component {
public:
    static void Describe(Type<CloudAreaHolder>& type);

    static Handle<CloudAreaHolder> InstantiateCloudAreaHolder(Ptr<Transform> parent, const CloudAreaRecord& record,
                                                              const Handle<CloudAreaUI>& markerTemplate,
                                                              Point markerPoint,
                                                              const Handle<CloudLockManager>& manager,
                                                              const Handle<CloudAreaMB>& pieceTemplate);

    /// Puts up the sign if the cloud is accessible and has none yet.
    void CreateUIHolder(const CloudAreaRecord& record, const Handle<CloudAreaUI>& markerTemplate, Point markerPoint);
    void ToggleClick(CloudAreaMB::State state);
    /// Shows that a tap will lift it.
    void SetCanUnlock();
    /// It destroys itself at the end.
    void PlayUnlockAnimation();
    /// The piece nearest to the sign, which must exist.
    Handle<CloudAreaMB> GetCloudAreaMBAtUI() const;

    Ptr<const CloudArea> m_cloudArea;
    Handle<CloudAreaUI> m_cloudAreaUI;
    std::vector<Handle<CloudAreaMB>> m_cloudAreaMbs;

private:
    void OnStart() override;
    void CreateCloudAreaMbs(const Handle<CloudLockManager>& manager, const Handle<CloudAreaMB>& pieceTemplate);
    void CreateUI(const Handle<CloudAreaUI>& markerTemplate, Point markerPoint);
    void OnMissionCompleted(Ptr<const MissionDescription> mission);
};

/// One area for sale on the board: a piece on each tile and, once it is on offer, its sign.
class LockedAreaHolder final : public Component {
public:
    static void Describe(Type<LockedAreaHolder>& type);

    static Handle<LockedAreaHolder> InstantiateLockedAreaHolder(Ptr<Transform> parent, const LockedAreaRecord& record,
                                                                const Handle<LockedAreaUI>& markerTemplate,
                                                                Point markerPoint,
                                                                const Handle<CloudLockManager>& manager,
                                                                const Handle<LockedAreaMB>& pieceTemplate);

    /// Puts up the sign if the area is accessible and has none yet.
    void CreateUI(const LockedAreaRecord& record, const Handle<LockedAreaUI>& markerTemplate, Point markerPoint);
    /// It destroys itself at the end.
    void PlayUnlockAnimation();
    /// The piece nearest to the sign, which must exist.
    Handle<LockedAreaMB> GetLockAreaMBAtUI() const;

    Ptr<const LockedArea> m_lockedArea;
    Handle<LockedAreaUI> m_lockedAreaUI;
    std::vector<Handle<LockedAreaMB>> m_lockedAreaMbs;

private:
    void OnStart() override;
    void CreateLockedAreaMbs(const Handle<CloudLockManager>& manager, const Handle<LockedAreaMB>& pieceTemplate);
    void CreateUI(const Handle<LockedAreaUI>& markerTemplate, Point markerPoint);
    void UpdatePriceBar();
    float AmountHeld() const;
    float Price() const;
};

} // namespace Velmor
