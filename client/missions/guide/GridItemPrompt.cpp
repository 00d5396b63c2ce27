/*
 * Drives the hand that points at a board item, either in place or sliding from one item to its
 * merge partner. OnSetElement picks the mode from the extra info and, for a merge, finds the two
 * ends of the slide. LateUpdate then counts down the hold-back time and restarts the slide when
 * the hand reappears, while HideThis decides whether it may be seen and starts that time.
 */
#include "client/missions/guide/GridItemPrompt.h"

#include "client/merge/grid/GridItemManager.h"
#include "client/merge/grid/GridTileManager.h"
#include "client/merge/items/GridItemMB.h"
#include "client/merge/popups/GridItemPopupUIHolder.h"
#include "client/merge/touch/GridItemMBController.h"
#include "client/missions/guide/GridItemSearchFilter.h"
#include "client/ui/tweens/LocalMoveTween.h"
#include "client/ui/tweens/UIScaleTween.h"
#include "client/ui/tweens/WorldMoveTween.h"
#include "engine/base/TimeWrapper.h"
#include "engine/state/board/items/Harvestable.h"
#include "platform/assets/Authoring.h"
#include "platform/input/Input.h"
#include "platform/input/Pointers.h"
#include "platform/scene/FrameTime.h"
#include "platform/world/SpriteRenderer.h"

namespace Velmor {
namespace {

/// As long as a prompt stays away after a change of state.
constexpr float ReturnSeconds = 0.5f;

bool AsksForMerge(std::string_view extraInfo) {
    return extraInfo.find(GridItemSearchFilter::MERGEITEM_ACTION_QUERY_PREFIX) != std::string_view::npos ||
           extraInfo.find(GridItemSearchFilter::MERGETYPE_ACTION_QUERY_PREFIX) != std::string_view::npos;
}

Vector3 TilePositionOf(const GridItemMB& view) {
    return GridItemManager::Instance()->m_gridTileManager->GetTilePosConverted(view.m_gridItem->MainGridTile());
}

} // namespace

void GridItemPrompt::Describe(Type<GridItemPrompt>& type) {
    type.Base<OnMouseBehaviourPrompt>()
        .Field("m_pointingPromptLocalMoveTween", &GridItemPrompt::m_pointingPromptLocalMoveTween)
        .Field("m_pointingPromptScaleTween", &GridItemPrompt::m_pointingPromptScaleTween)
        .Field("m_mergeTweener", &GridItemPrompt::m_mergeTweener);
}

void GridItemPrompt::ResetMergeMover() const {
    m_mergeTweener->GetTransform()->SetLocalPosition({});
}

void GridItemPrompt::OnSetElement() {
    // All three tweens stop first because the prompt may have been in the other mode for its
    // previous element, and a slide left running would compete with the pointing tweens.
    m_pointingPromptLocalMoveTween->Stop();
    m_pointingPromptScaleTween->Stop();
    m_mergeTweener->Stop();
    if (!AsksForMerge(ExtraInfo())) {
        m_pointingPromptScaleTween->Play();
        m_pointingPromptLocalMoveTween->Play();
        ResetMergeMover();
        m_isMergePrompt = false;
        return;
    }
    m_isMergePrompt = true;
    m_gridItemMB = Cast<GridItemMBController>(GetPromptElement())->FindInParents<GridItemMB>();
    const MergeHint merge =
        GridItemManager::GetBestMergeOfType(m_gridItemMB->m_gridItem->componentData->mergeType, m_gridItemMB);
    if (!merge) {
        ResetMergeMover();
        // With no merge to show, the empty value makes HideThis keep the hand hidden.
        m_itemsInMerge.reset();
        return;
    }
    m_itemsInMerge = merge.chain;
    // Both ends are set before the jump to the start, so the slide begins at the item to drag and
    // not at a position from an earlier merge.
    m_mergeTweener->m_minVal = TilePositionOf(*merge.dragged);
    m_mergeTweener->m_maxVal = TilePositionOf(*merge.target);
    m_mergeTweener->SetToMinVal();
    m_mergeTweener->Play();
}

void GridItemPrompt::LateUpdate() {
    OnMouseBehaviourPrompt::LateUpdate();
    if (m_heldBackTimer > 0) {
        m_heldBackTimer -= FrameTime::Delta();
    }
    const bool shown = m_spriteRenderer->IsEnabled();
    // True only in the first frame in which the sprite is visible again. The exchange runs only
    // while it is shown; the assignment at the end of the method also notes the hidden frames,
    // which arms the next restart.
    if (shown && !std::exchange(m_wasShown, shown) && m_isMergePrompt) {
        // Each time it appears, the hint starts again from the item to drag.
        ResetMergeMover();
        // A merge prompt that found no merge has a stopped tween, which must not be started here.
        if (m_mergeTweener->IsPlaying()) {
            m_mergeTweener->Stop();
            m_mergeTweener->SetToMinVal();
            m_mergeTweener->Play();
        }
    }
    m_wasShown = shown;
}

bool GridItemPrompt::HideThis() const {
    const Handle<GridItemMBController> element = Cast<GridItemMBController>(GetPromptElement());
    if (!element || OnMouseBehaviourPrompt::HideThis() || m_heldBackTimer > 0) {
        return true;
    }
    const Handle<GridItemMB> view = element->FindInParents<GridItemMB>();
    if (!view) {
        return true;
    }
    // Only the popup of this very item hides the hand; a popup for another item leaves it visible.
    if (GridItemPopupUIHolder::IsShowing() && GridItemPopupUIHolder::GetHolder().CurrentGridItem() == view) {
        return true;
    }
    // While a harvest runs and can be neither completed nor finished for free, the hand stays
    // away. It may return as soon as either becomes possible.
    if (const Ptr<const Harvestable> harvestable = dynamic_cast<const Harvestable*>(view->m_gridItem.Get());
        harvestable && harvestable->IsHarvesting() && !harvestable->CanCompleteHarvest(TimeWrapper::UtcNow()) &&
        !harvestable->CanFinishHarvestFreeTime()) {
        return true;
    }
    // The timer is renewed only after it has run out, because the check at the top returns first.
    // With a check in each frame, a pointer held for 0.7 seconds sets it at 0 and again at about
    // 0.5, so the hand may return at about 1.0, some 0.3 seconds after the release.
    if (m_isMergePrompt && (!m_itemsInMerge || Input::Raw().IsHeld())) {
        m_heldBackTimer = ReturnSeconds;
        return true;
    }
    return false;
}

} // namespace Velmor
