/*
 * Shows a chest on the board and runs its opening. A tap opens the chest or shows a popup about
 * it; opening blocks input, sends the request through ChestValidation and leaves the rest to
 * OnOpened. That step applies the answer to the board state first, then plays the effects, and
 * removes the view once nothing waits inside. Input is released on its last line, so a new early
 * return there would leave the block standing.
 */
#include "client/merge/items/ChestMB.h"

#include "client/frame/input/EventSystemController.h"
#include "client/merge/grid/Board.h"
#include "client/merge/grid/GridItemManager.h"
#include "client/merge/grid/GridItemTemplates.h"
#include "client/merge/items/GridItemMB.h"
#include "client/merge/items/GridItemViewKind.h"
#include "client/merge/windows/ChestPopup.h"
#include "client/missions/tutorials/MergeMapTutorialManager.h"
#include "client/server/wrappers/BoardValidation.h"
#include "client/ui/effects/ParticleManager.h"
#include "client/ui/sound/SoundManager.h"
#include "engine/data/board/grid/Point.h"
#include "engine/data/board/items/ProducerData.h"
#include "engine/data/liveops/ChallengePassChallenge.h"
#include "engine/logic/board/ChestLogic.h"
#include "engine/protocol/responses/MergeMapResponses.h"
#include "engine/state/missions/ClaimMissionRewardParameters.h"
#include "platform/assets/Authoring.h"
#include "platform/world/ParticleEmitter.h"

namespace Velmor {
namespace {

const GridItemViewKind Kind(ChestData::ChestCreatedEvent, TypeOf<ChestMB>);

} // namespace

void ChestMB::Describe(Type<ChestMB>& type) {
    type.Base<YieldingItemMB>();
}

void ChestMB::OnBindingInitialized() {
    m_chest = Cast<Chest>(m_gridItem);
    ShowChestVisuals();
    // Items still waiting at binding mean that the chest was opened before, so its bubble has to
    // be there without a tap, in its error form when there is no room.
    if (m_chest->HasUnspawnedItems()) {
        ShowUICollectNotif();
        if (!HasRoomForYield(true)) {
            m_collectNotif->SetErrorBubble(std::nullopt);
        }
    }
}

void ChestMB::ShowChestVisuals() {
    Provide(m_chestVisuals, Templates().m_gridItemUI_Chest)
        .m_finalStageParticle->Owner()
        ->SetActive(!m_chest->Mergable());
}

void ChestMB::Click(GridTileItems& gridTileItems, WorkManager& workerManager) {
    GridItemMB::Click(gridTileItems, workerManager);
    // A running tutorial skips the popup, so that the first tap opens the chest at once.
    if (m_chest->HasUnspawnedItems() || MergeMapTutorialManager::HasActiveTutorial()) {
        OpenChest();
    } else {
        ChestPopup::ShowFor(this, m_chest->ChestData());
    }
}

void ChestMB::OpenChest() {
    Board::BlockInputUntilAnswered();
    // The view may be destroyed while the answer is on its way. Keep holds the object for the
    // callback, and OnOpened applies the answer in either case but plays sound and particles only
    // if IsAlive.
    ChestValidation::OpenChest(*m_chest,
                               [self = Keep(this)](const OpenChestResponse& answer) { self->OnOpened(answer); });
}

void ChestMB::OnOpened(const OpenChestResponse& answer) {
    // Taken before the opening is applied, so that the challenge check has the chest's place
    // whatever happens to its tile.
    const Point tile = m_chest->MainGridTile()->position;
    ChestLogic::OpenChestClient(m_chest, answer.spawned, answer.randomed, Board::Items(), Board::Missions(),
                                Board::RewardParameters(), Board::Book());
    const bool isEmpty = !m_chest->HasUnspawnedItems();
    if (isEmpty) {
        Board::CheckCompletedChallenges({.position = {tile.x, tile.y}, .openedChest = m_chest});
    }
    if (IsAlive()) {
        SoundManager::Play(Templates().m_chestSound);
        ParticleManager::PlayParticle(Templates().m_chestEffect, GetTransform()->Position());
        if (!isEmpty) {
            ShowNoRoom();
        }
    }
    if (isEmpty) {
        GridItemManager::DestroyViewsOf({m_chest});
    }
    EventSystemController::ClearDisableInputTimer();
}

} // namespace Velmor
