/*
 * Shows houses and the foundations that collect them. HouseMB adds taps, paid and ad speed-ups and
 * the final house prompt to the build cycle of BuildingMB, which calls back through OnBuilt when
 * the picture changes. FoundationMB shows how many houses have been placed and keeps its overlay's
 * material and sorting the same as its main sprite's. That overlay is provided in OnStart, and the
 * visuals cannot be updated before then.
 */
#include "client/merge/houses/HouseMB.h"

#include "client/designdata/board/GridItemScriptable.h"
#include "client/merge/grid/Board.h"
#include "client/merge/grid/GridItemTemplates.h"
#include "client/merge/items/GridItemViewKind.h"
#include "client/merge/overlays/BuildingOverlays.h"
#include "client/merge/overlays/EffectOverlays.h"
#include "client/merge/windows/MansionInfoPopup.h"
#include "client/ui/pointer/WorldButton.h"
#include "client/ui/sound/SoundManager.h"
#include "client/ui/text/TooltipLocalizations.h"
#include "client/ui/tooltips/TooltipManager.h"
#include "client/ui/tweens/WorldScaleTween.h"
#include "core/Format.h"
#include "engine/base/Sequences.h"
#include "engine/data/board/items/BuildingData.h"
#include "engine/state/board/SpeedUp.h"
#include "engine/state/board/items/Foundation.h"
#include "engine/state/resources/WorkManager.h"
#include "platform/assets/Authoring.h"
#include "platform/scene/Log.h"
#include "platform/world/ParticleEmitter.h"
#include "platform/world/SpriteRenderer.h"

namespace Velmor {
namespace {

// These two objects are constructed during static initialisation and pair each created event with
// the view type for it.
const GridItemViewKind HouseKind(HouseData::HouseCreatedEvent, TypeOf<HouseMB>);
const GridItemViewKind FoundationKind(FoundationData::FoundationCreatedEvent, TypeOf<FoundationMB>);

/// The house that a foundation takes. The chain's very highest ranks are the foundation and the mansion.
const GridItemData& FinalHouseOf(std::string_view mergeType) {
    // Only HouseData entries compete. With houses of ranks 1 to 5 and a foundation of rank 6, the
    // result is the house of rank 5. The dereference requires at least one house in the merge
    // type.
    return *MaxBy(OfType<HouseData>(GridItemData::GetGridItemsOfMergeType(mergeType)), &GridItemData::rank);
}

} // namespace

void HouseMB::Describe(Type<HouseMB>& type) {
    type.Base<BuildingMB>();
}

void HouseMB::OnStart() {
    BuildingMB::OnStart();
    // OnBuilt does not run for a house that arrives built, so the prompt has to be started here.
    if (Buildable()->Built()) {
        PromptIfFinal();
    }
}

void HouseMB::Click(GridTileItems& gridTileItems, WorkManager& workManager) {
    GridItemMB::Click(gridTileItems, workManager);
    Log::Info(Format("{0} Click!", Owner()->Name()));
    // A house that is built or under construction falls through both branches and gets only the
    // base click.
    if (Buildable()->CanStartBuild(workManager)) {
        ShowUIBuildPopup();
    } else if (!Buildable()->Built() && !Buildable()->IsBuilding()) {
        RefuseForLackOfWorkers();
    }
}

void HouseMB::PurchaseGemSpeedup(IGemSpeedUp&, const GridItemSpeedupBuyableScriptable& buyable) {
    // Nothing changes on screen unless the payment succeeds.
    if (PayThenNotify(buyable)) {
        BuildComplete();
        HideUITimer();
    }
}

void HouseMB::AfterAdSpeedUp() {
    // The view may have gone while the ad was playing.
    if (!IsAlive()) {
        return;
    }
    // The speed-up either finished the build or only shortened it, and in the latter case the
    // countdown moves to the new end.
    if (Buildable()->Built()) {
        BuildComplete();
        HideUITimer();
    } else {
        UpdateUITimer(Buildable()->buildCompletionTime);
    }
}

// Called from BuildComplete behind its flag, so the effect plays at most once for a view.
void HouseMB::OnBuilt() {
    Provide(m_buildtHouseEffect, Templates().m_gridItemUI_BuildtHouse).m_glowParticle->Play();
    PromptIfFinal();
}

void HouseMB::PromptIfFinal() {
    // A design that cannot merge any further marks the last house of the chain.
    if (!m_gridItem->componentData->mergable) {
        WorldScaleTween& pulse =
            *Provide(m_finalHousePrompt, Templates().m_gridItemUI_FinalHousePrompt).m_worldScaleTween;
        pulse.SetTargetTransform(m_spriteRenderer->GetTransform());
        pulse.Play();
    }
}

void FoundationMB::Describe(Type<FoundationMB>& type) {
    type.Base<GridItemMB>();
}

void FoundationMB::OnStart() {
    Provide(m_foundationUI, Templates().m_gridItemUI_Foundation)
        .m_infoButton->MouseUpEvent.Add(this, &FoundationMB::InfoButtonClick);
    // At the start there is no dropped house to take the picture from, so the chain's final house
    // stands in. AffectedByOtherItem later passes the design of the house that was dropped.
    UpdateVisuals(FinalHouseOf(m_gridItem->MergeType()));
    UpdateRendererMaterials();
}

void FoundationMB::Click(GridTileItems& gridTileItems, WorkManager& workManager) {
    GridItemMB::Click(gridTileItems, workManager);
    if (MansionInfoPopup::Explains(*m_gridItem)) {
        MansionInfoPopup::ShowFor(this);
    }
}

// Goes through Click with the board's own state, so the button and a tap on the foundation act
// alike.
void FoundationMB::InfoButtonClick() {
    Click(Board::Items(), Board::Work());
}

void FoundationMB::AffectedByOtherItem(Handle<GridItemMB> other) {
    const Ref<Foundation> foundation = Cast<Foundation>(m_gridItem);
    // Expects itemsPlaced to include the new house already: with 3 needed, the message appears
    // when the count reads 3.
    if (foundation->itemsPlaced == foundation->FoundationData()->amountOfItemsNeeded) {
        TooltipManager::GlobalMessage(TooltipLocalizations::CreatedAMansion());
    }
    SoundManager::Play(Templates().m_buildDoneSound);
    UpdateVisuals(*other->m_gridItem->componentData);
}

void FoundationMB::UpdateVisuals(const GridItemData& house) {
    m_foundationUI->SetHouses(Cast<Foundation>(m_gridItem)->itemsPlaced,
                              GridItemScriptable::Instances[house]->GetAssetReferenceSprite());
}

// The flag is not needed, because the overlay copies whatever material the main sprite has. The
// main sprite must therefore be updated first.
void FoundationMB::UpdateRelatedRendererMaterials(bool) {
    for (const Handle<SpriteRenderer>& renderer : OverlayRenderers()) {
        renderer->SetSharedMaterial(m_spriteRenderer->SharedMaterial());
    }
}

void FoundationMB::SetSpriteSortingLayerAndOrder(const std::string& sortingLayerName, int sortingOrder) {
    GridItemMB::SetSpriteSortingLayerAndOrder(sortingLayerName, sortingOrder);
    for (const Handle<SpriteRenderer>& renderer : OverlayRenderers()) {
        renderer->SetLayer(sortingLayerName);
        renderer->SetOrder(sortingOrder);
    }
}

std::vector<Handle<SpriteRenderer>> FoundationMB::OverlayRenderers() const {
    // Material and sorting calls may come before OnStart has provided the overlay, and the empty
    // list turns them into no-ops there.
    return m_foundationUI ? m_foundationUI->Renderers() : std::vector<Handle<SpriteRenderer>>();
}

} // namespace Velmor
