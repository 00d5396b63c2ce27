#pragma once

#include "client/merge/overlays/StatusOverlays.h"
#include "client/merge/producers/TimedItemMB.h"
#include "engine/state/board/items/IBuildable.h"

namespace Velmor {

/// What a house and a mansion share: they arrive unbuilt, and a worker has to put them up.
class BuildingMB : public TimedItemMB {
public:
    static void Describe(Type<BuildingMB>& type);

    void CompleteUITimerCallback() override;

protected:
    void OnStart() override;
    bool ShouldUseDesaturateMaterialEvenIfUnlocked() const final { return !Buildable()->Built(); }
    void FinishForFree() override;
    void OnInstantWorkDone() override;
    Ref<IBuildable> Buildable() const { return Cast<IBuildable>(m_gridItem); }

    void ShowUIBuildPopup();
    /// Gives the picture its colours. Only the first call after the build shows anything.
    void BuildComplete();
    virtual void OnBuilt() {}
    virtual void OnFreeFinishAccepted() { SendBuildComplete(); }
    /// Counts the build and tells the server, once.
    void SendBuildComplete();

private:
    GridItemUI_BuildNotif& BuildNotif();
    void DestroyBuildNotif();
    void StartBuildingFromUI();

    Handle<GridItemUI_BuildNotif> m_buildNotif;
    bool m_looksUnbuilt = false;
};

} // namespace Velmor
