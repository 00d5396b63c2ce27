/*
 * Shows the last piece of a neighbour's chain and turns a tap into the unlocking of that
 * neighbour. Click blocks input and sends the request; OnUnlocked applies the answer to the saved
 * state, plays the effects, removes the views of the used items and refreshes the collect bubbles
 * on the rest of the board. The block ends on the last line of OnUnlocked, so each path has to
 * reach it.
 */
#include "client/merge/items/FinalTrustCharacterComponentMB.h"

#include "client/designdata/trust/TrustCharacterDataScriptable.h"
#include "client/frame/input/EventSystemController.h"
#include "client/merge/grid/Board.h"
#include "client/merge/grid/GridItemManager.h"
#include "client/merge/grid/GridItemTemplates.h"
#include "client/merge/items/GridItemViewKind.h"
#include "client/merge/overlays/StatusOverlays.h"
#include "client/server/wrappers/BoardValidation.h"
#include "client/ui/effects/FlyingRewardManager.h"
#include "client/ui/effects/ParticleManager.h"
#include "client/ui/sound/SoundManager.h"
#include "core/Format.h"
#include "engine/data/board/items/TrustComponentData.h"
#include "engine/logic/areas/TrustCharacterComponentLogic.h"
#include "engine/protocol/responses/MergeMapResponses.h"
#include "engine/save/SaveSections.h"
#include "engine/state/board/items/TrustCharacterComponent.h"
#include "engine/state/missions/ClaimMissionRewardParameters.h"
#include "platform/assets/Authoring.h"
#include "platform/scene/Log.h"
#include "platform/world/ParticleEmitter.h"
#include "platform/world/SpriteRenderer.h"

namespace Velmor {
namespace {

const GridItemViewKind Kind(FinalTrustCharacterComponentData::FinalTrustCharacterComponentCreatedEvent,
                            TypeOf<FinalTrustCharacterComponentMB>);

} // namespace

void FinalTrustCharacterComponentMB::Describe(Type<FinalTrustCharacterComponentMB>& type) {
    type.Base<GridItemMB>();
}

void FinalTrustCharacterComponentMB::OnStart() {
    Provide(m_tapPrompt, Templates().m_gridItemUI_TapPrompt).DoScaleTween(*m_spriteRenderer, SpriteReference());
    m_tapPrompt->m_clickParticle->Play();
}

void FinalTrustCharacterComponentMB::Click(GridTileItems& gridTileItems, WorkManager& workerManager) {
    GridItemMB::Click(gridTileItems, workerManager);
    Log::Info(Format("{0} Click!", Owner()->Name()));
    Board::BlockInputUntilAnswered();
    // Keep holds the view until the answer comes, even if it leaves the board in the meantime;
    // OnUnlocked therefore tests IsAlive before it shows anything.
    TrustCharacterValidation::UnlockTrustCharacter(
        *m_gridItem, [self = Keep(this)](const SpawnedItemsResponse& answer) { self->OnUnlocked(answer); });
}

void FinalTrustCharacterComponentMB::OnUnlocked(const SpawnedItemsResponse& answer) {
    const auto piece = Cast<FinalTrustCharacterComponent>(m_gridItem);
    // Runs whether or not the view is still alive, since the saved state has to follow the answer.
    // The result lists the items whose views must go.
    const auto changes = TrustCharacterComponentLogic::UnlockTrustCharacterClient(
        piece, answer.spawned, Board::Items(), TrustCharacterSaveData::Instance().unlockedTrustCharacters,
        Board::Missions(), Board::RewardParameters(), Board::Book());
    // The effects need this view's transform, so they come before DestroyViewsOf, which may take
    // this very piece away.
    if (IsAlive()) {
        GridItemManager& registry = *GridItemManager::Instance();
        SoundManager::Play(registry.m_unlockSound);
        ParticleManager::PlayParticle(registry.m_pickupTrustEffect, GetTransform()->Position());
        FlyingRewardManager::ShowFloatingReward(
            GetTransform(), TrustCharacterDataScriptable::Of(piece->TrustCharacter())->m_portraitRef, "+1");
    }
    GridItemManager::DestroyViewsOf(changes.removedGridItems);
    // Tested here, unlike above, because this part also runs when the view is gone, and the
    // manager may be gone with it.
    if (const Handle<GridItemManager>& registry = GridItemManager::Instance()) {
        // Pieces that wait in producers now stand for the next neighbour, or are gone.
        for (const Handle<GridItemMB>& view : registry->GridItemMBs()) {
            // Views without a collect bubble do not give this interface and are passed over.
            if (const Ptr<IUICollectNotif> bubble = As<IUICollectNotif>(view.Get())) {
                bubble->RefreshCollectNotifSprite();
            }
        }
    }
    EventSystemController::ClearDisableInputTimer();
}

} // namespace Velmor
