#pragma once

#include "client/merge/items/YieldingItemMB.h"
#include "client/merge/overlays/EffectOverlays.h"
#include "engine/data/board/grid/GridTile.h"
#include "engine/state/board/items/Chest.h"
#include "engine/state/resources/WorkManager.h"

namespace Velmor {

struct OpenChestResponse;

/// A chest on the board. A tap shows what it may hold; once opened, each tap lets out what has room.
class ChestMB final : public YieldingItemMB {
public:
    static void Describe(Type<ChestMB>& type);

    void Click(GridTileItems& gridTileItems, WorkManager& workerManager) override;
    void OpenChest();

private:
    void OnBindingInitialized() override;
    void ShowChestVisuals();
    void OnOpened(const OpenChestResponse& answer);

    Ref<Chest> m_chest;
    Handle<GridItemUI_Chest> m_chestVisuals;
};

} // namespace Velmor
