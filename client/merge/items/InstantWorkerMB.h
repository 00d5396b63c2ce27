#pragma once

#include <functional>

#include "client/merge/items/GridItemMB.h"
#include "client/merge/overlays/EffectOverlays.h"
#include "client/merge/overlays/StatusOverlays.h"
#include "engine/data/board/grid/GridTile.h"
#include "engine/state/board/items/InstantWorker.h"
#include "engine/state/resources/WorkManager.h"

namespace Velmor {

/// A helper with a stock of work time, which the player drops on whatever takes too long.
class InstantWorkerMB final : public GridItemMB {
public:
    static void Describe(Type<InstantWorkerMB>& type);

    void Click(GridTileItems& gridTileItems, WorkManager& workManager) override;
    void AffectedByOtherItem(Handle<GridItemMB> other) override;
    /// For the item that is being worked on, whose child the animation is. Does nothing while none plays.
    void AddOnAnimationCompleteCallback(std::function<void()> action);
    /// Hides its picture for that many seconds.
    Routine WaitForAnimationRoutine(float duration, std::function<void()> callback);

private:
    void OnStart() override { UpdateProgressBar(); }
    const InstantWorker& Worker() const { return *Cast<InstantWorker>(m_gridItem); }
    void UpdateProgressBar();
    void HideProgressBar();
    void ShowUIChargeBar();
    Routine ReturnAfterWork();

    Handle<GridItemUI_InstantWorkerProgress> m_progressBar;
    Handle<GridItemUI_InstantWorkerAnimator> m_instantWorkerAnimation;
    bool m_working = false;
};

} // namespace Velmor
