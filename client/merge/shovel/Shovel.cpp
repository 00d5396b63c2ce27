/*
 * Takes one item off the board with the shovel. The rules are asked first, then the local removal
 * runs as a prediction paired with the server request, and only a removal that succeeded gets its
 * effect, its sound and the end of its view.
 */
#include "client/merge/shovel/Shovel.h"

#include "client/merge/grid/GridItemManager.h"
#include "client/server/wrappers/BoardValidation.h"
#include "client/ui/effects/ParticleManager.h"
#include "client/ui/sound/SoundManager.h"
#include "engine/logic/board/MergeGridLogic.h"
#include "engine/save/GridSaveData.h"
#include "platform/scene/Log.h"

namespace Velmor::Shovel {

void Remove(GridItemMB& view) {
    const Ref<GridItem> item = view.m_gridItem;
    if (!MergeGridLogic::CanRemoveWithShovel(item)) {
        Log::Info("GridItemMBController Can't delete that item!");
        return;
    }
    GridSaveData& board = GridSaveData::Instance();
    const bool removed = MergeGridValidation::PredictThenSend(
        [&] {
            return MergeGridLogic::RemoveItemWithShovel(item, board.gridTileItems, board.InputBlockedTiles(),
                                                        board.lockedAreas, board.cloudAreas);
        },
        [&] { MergeGridValidation::RemoveItemWithShovel(*item); });
    if (!removed) {
        return;
    }
    const GridItemManager& registry = *GridItemManager::Instance();
    // The effect takes its position from the view, so it must start before the view is destroyed.
    ParticleManager::PlayParticle(registry.m_shovelEffect, view.GetTransform()->Position());
    SoundManager::Play(registry.m_shovelSound);
    view.DestroyGridItemMB();
}

} // namespace Velmor::Shovel
