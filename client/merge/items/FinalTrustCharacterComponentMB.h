#pragma once

#include "client/merge/items/GridItemMB.h"
#include "client/merge/overlays/EffectOverlays.h"
#include "engine/data/board/grid/GridTile.h"
#include "engine/state/resources/WorkManager.h"

namespace Velmor {

struct SpawnedItemsResponse;

/// The last piece of a neighbour's chain. A tap brings the neighbour back.
class FinalTrustCharacterComponentMB final : public GridItemMB {
public:
    static void Describe(Type<FinalTrustCharacterComponentMB>& type);

    void Click(GridTileItems& gridTileItems, WorkManager& workerManager) override;

private:
    void OnStart() override;
    void OnUnlocked(const SpawnedItemsResponse& answer);

    Handle<GridItemUI_TapPrompt> m_tapPrompt;
};

} // namespace Velmor
