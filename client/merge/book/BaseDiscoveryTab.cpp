/*
 * Fills one page of the discovery book with a card for each merge type, and on showing refreshes
 * the cards and scrolls to one of them. Setup chooses the merge types, clones their cards and
 * sorts them. m_mergeTypes then holds the order while m_instantiatedMergeTypes finds the card, so
 * the two must cover the same types.
 */
#include "client/merge/book/BaseDiscoveryTab.h"

#include "client/frame/input/EventSystemController.h"
#include "client/merge/book/DiscoveryBookDisplay.h"
#include "client/merge/book/DiscoveryBookMenu.h"
#include "client/ui/sound/SoundManager.h"
#include "core/Lists.h"
#include "engine/data/board/features/DiscoveryBookData.h"
#include "engine/data/board/items/GridItemData.h"
#include "platform/assets/Authoring.h"
#include "platform/assets/Instantiate.h"
#include "platform/scene/Component.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/controls/ScrollView.h"

namespace Velmor {

void BaseDiscoveryTab::Describe(Type<BaseDiscoveryTab>& type) {
    type.Base<Tab>()
        .Field("m_switchMenuTabSound", &BaseDiscoveryTab::m_switchMenuTabSound)
        .Field("m_displayTemplate", &BaseDiscoveryTab::m_displayTemplate)
        .Field("m_instanceParent", &BaseDiscoveryTab::m_instanceParent)
        .Field("m_scrollRect", &BaseDiscoveryTab::m_scrollRect)
        .Field("m_scrollTime", &BaseDiscoveryTab::m_scrollTime)
        .Field("m_scrollCurve", &BaseDiscoveryTab::m_scrollCurve);
}

void BaseDiscoveryTab::Setup(DiscoveryBookTabType tabType) {
    m_tabType = tabType;
    SetupMergeTypes();
    for (const std::string& mergeType : m_mergeTypes) {
        const Handle<DiscoveryBookDisplay> display = Clone(m_displayTemplate, m_instanceParent);
        display->Setup(mergeType, tabType);
        m_instantiatedMergeTypes.Add(mergeType, display);
    }
    SortDisplays();
}

void BaseDiscoveryTab::SetupMergeTypes() {
    // Reads m_tabType, so Setup stores it first. Types without listed items are dropped here
    // because a card's Setup takes its header from the first item and cannot work with an empty
    // list.
    m_mergeTypes = Where(GridItemData::mergeTypeGroupedGridItemData.Keys(), [this](const std::string& mergeType) {
        return DiscoveryBookMenu::MapMergeTypeToTabType(mergeType) == m_tabType &&
               !Contains(DiscoveryBookData::instance->mergeTypeBlacklist, mergeType) &&
               !DiscoveryBookDisplay::ListedItems(mergeType).empty();
    });
}

void BaseDiscoveryTab::SortDisplays() {
    // Without an ordering for this tab, the types stay in the order in which SetupMergeTypes
    // gathered them.
    if (const Ptr<const TabOrderingList> ordering =
            DiscoveryBookOrderScriptable::Instance()->GetTabOrdering(m_tabType)) {
        SortBy(m_mergeTypes, [&](const std::string& mergeType) { return ordering->GetOrderIndex(mergeType); });
    }
    for (int index = 0; index < CountOf(m_mergeTypes); ++index) {
        m_instantiatedMergeTypes.At(m_mergeTypes[index])->GetTransform()->SetSiblingIndex(index);
    }
}

bool BaseDiscoveryTab::HasNotification() const {
    return Any(m_instantiatedMergeTypes.Values(), &DiscoveryBookDisplay::HasUnredeemed);
}

void BaseDiscoveryTab::OnShow(bool) {
    UpdateDisplays();
    SoundManager::Play(m_switchMenuTabSound);
}

void BaseDiscoveryTab::UpdateDisplays() {
    Handle<UiRect> firstToClaim;
    for (const std::string& mergeType : m_mergeTypes) {
        DiscoveryBookDisplay& display = *m_instantiatedMergeTypes.At(mergeType);
        // UpdateDisplay stands left of the && so that it runs for every card, even once the first
        // claimable one is found.
        if (display.UpdateDisplay() && !firstToClaim) {
            firstToClaim = UiRect::Of(display.GetTransform());
        }
    }

    Component& runner = *EventSystemController::Instance();
    // Taking the item out clears it, so it steers a single showing. If its chain has no card on
    // this page, the lookup gives null and the first claimable card is used instead.
    const Ptr<const GridItemData> startItem = std::exchange(m_startItem, nullptr);
    if (const Handle<DiscoveryBookDisplay> start =
            startItem ? m_instantiatedMergeTypes.GetOr(startItem->mergeType) : nullptr) {
        runner.StartRoutine(ScrollToDisplayInstant(this, UiRect::Of(start->GetTransform())));
    } else if (firstToClaim) {
        runner.StartRoutine(ScrollToDisplay(this, firstToClaim->SiblingIndex(), firstToClaim));
    }
}

Routine BaseDiscoveryTab::ScrollToDisplay(Handle<BaseDiscoveryTab> tab, int childIndex, Handle<UiRect> child) {
    // Position 1 is the top, where the animation below starts. The first card is already there, so
    // index 0 needs no more.
    tab->m_scrollRect->SetVerticalPosition(1);
    tab->m_scrollRect->StopMovement();
    if (childIndex == 0) {
        co_return;
    }
    co_await EndOfFrame();
    // The page can be gone after the wait, so its handle is tested again. The target is measured
    // only now, because the cards were refreshed just before the routine was started.
    if (tab) {
        Animate(tab->m_scrollRect, &ScrollView::SetVerticalPosition, 1.0f, tab->GetScrollTargetPos(*child),
                tab->m_scrollTime)
            .SetEase(tab->m_scrollCurve);
        // Input stays off for the same time as the scroll takes.
        EventSystemController::StartDisableInputTimer(tab->m_scrollTime);
    }
}

Routine BaseDiscoveryTab::ScrollToDisplayInstant(Handle<BaseDiscoveryTab> tab, Handle<UiRect> child) {
    co_await EndOfFrame();
    if (tab) {
        tab->m_scrollRect->StopMovement();
        tab->m_scrollRect->SetVerticalPosition(tab->GetScrollTargetPos(*child));
    }
}

float BaseDiscoveryTab::GetScrollTargetPos(const UiRect& child) const {
    return m_scrollRect->PositionShowing(child).y;
}

} // namespace Velmor
