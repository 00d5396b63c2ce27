/*
 * Runs the book's HUD button: it sets the mark and sends pictures of newly found items flying to
 * the button. A discovery turns the mark on at once, while a redemption or the closing of the book
 * works it out again from the book's states. New items queue in m_newlyDiscoveredItems until
 * Update finds no window or tutorial and the delay has run out, and then they leave together.
 */
#include "client/merge/book/DiscoveryBookButton.h"

#include "client/designdata/missions/MissionDescriptionScriptable.h"
#include "client/merge/book/DiscoveryBookMenu.h"
#include "client/merge/grid/Board.h"
#include "client/merge/grid/GridItemManager.h"
#include "client/merge/grid/GridTileManager.h"
#include "client/merge/items/GridItemMB.h"
#include "client/missions/tutorials/MergeMapTutorialManager.h"
#include "client/ui/effects/FlyingRewardManager.h"
#include "client/ui/effects/FlyingRewardParameters.h"
#include "client/ui/hud/MainUIHelper.h"
#include "client/ui/windows/WindowManager.h"
#include "core/Lists.h"
#include "engine/data/board/features/DiscoveryBookData.h"
#include "engine/state/board/DiscoveryBook.h"
#include "engine/state/missions/MissionContainer.h"
#include "platform/assets/Authoring.h"
#include "platform/scene/FrameTime.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/controls/Button.h"

namespace Velmor {
namespace {

constexpr float SecondsAfterInterruption = 0.5f;

bool IsPlayerBusy() {
    return WindowManager::IsShowing() || MergeMapTutorialManager::HasActiveTutorial();
}

/// None if no such item is to be seen.
Handle<Transform> TileUnder(Ptr<const GridItemData> design) {
    const GridItemManager& registry = *GridItemManager::Instance();
    // If several such items are on the board, the first in the registry's list is taken, which
    // need not be the one just discovered.
    const Handle<GridItemMB> view = FirstOrDefault(registry.GridItemMBs(), [&](const Handle<GridItemMB>& any) {
        return any->m_gridItem->componentData == design;
    });
    return view ? registry.m_gridTileManager->GetGridTileMB(view->m_gridItem->MainGridTile())->GetTransform() : nullptr;
}

} // namespace

void DiscoveryBookButton::Describe(Type<DiscoveryBookButton>& type) {
    type.Base<Component>()
        .Field("m_button", &DiscoveryBookButton::m_button)
        .Field("m_notif", &DiscoveryBookButton::m_notif)
        .OptionalField("m_flyingRewardDiscoveryMissionRequirement",
                       &DiscoveryBookButton::m_flyingRewardDiscoveryMissionRequirement)
        .Operation("Click", &DiscoveryBookButton::Click);
}

void DiscoveryBookButton::OnStart() {
    DiscoveryBook::OnGridItemDiscovered.Add(this, &DiscoveryBookButton::ItemDiscovered);
    DiscoveryBook::OnGridItemRedeemed.Add(this, [this](Ptr<const GridItemData>) { NotificationCheck(); });
    MainUIHelper::Instance()->OnItemInfoWanted.Add(this, &DiscoveryBookButton::ShowDiscoveryBook);
    NotificationCheck();
}

void DiscoveryBookButton::ShowDiscoveryBook(Ptr<const GridItemData> startItem) {
    // The book may close after this button is gone, so the action holds a handle it can test
    // instead of a bare this.
    const auto checkAgain = [self = Handle<DiscoveryBookButton>(this)] {
        if (self) {
            self->NotificationCheck();
        }
    };
    WindowManager::Show<DiscoveryBookMenu>([startItem](DiscoveryBookMenu& menu) { menu.SetStartItemToShow(startItem); },
                                           {.hideAction = checkAgain});
}

void DiscoveryBookButton::NotificationCheck() {
    // Filtered items are skipped because the book does not list them, so a mark for one could not
    // be cleared there.
    m_notif->SetActive(Any(Board::Book().discoveryBookDict, [](const auto& entry) {
        return entry.second == DiscoveryBookIndexState::Discovered &&
               !DiscoveryBookData::instance->IsFiltered(GridItemData::GetInstance(entry.first));
    }));
}

void DiscoveryBookButton::ItemDiscovered(Ptr<const GridItemData> item) {
    // The mark is set ahead of the checks below, so it appears even if the item will not fly. An
    // item that is already queued is not queued twice.
    m_notif->SetActive(true);
    const auto& requirement = m_flyingRewardDiscoveryMissionRequirement;
    if ((requirement && !Board::Missions().IsMissionCompleted(Cast<MissionDescription>(requirement->GetBaseData()))) ||
        Contains(m_newlyDiscoveredItems, item)) {
        return;
    }
    m_newlyDiscoveredItems.push_back(item);
    // Update renews the delay only on frames that find the player busy. Setting it here covers a
    // window that closes before the next Update.
    if (IsPlayerBusy()) {
        m_showFlyingRewardTimer = SecondsAfterInterruption;
    }
}

void DiscoveryBookButton::Update() {
    // Busy is tested before the empty queue, so the delay is renewed even with nothing waiting.
    // The timer then runs only on idle frames with items queued: from 0.5 at 0.2 seconds a frame
    // it goes to 0.3, 0.1 and -0.1, and the fourth frame sends them. It stays below zero after
    // that, so a later find in idle play flies at the next Update.
    if (IsPlayerBusy()) {
        m_showFlyingRewardTimer = SecondsAfterInterruption;
    } else if (m_newlyDiscoveredItems.empty()) {
        return;
    } else if (m_showFlyingRewardTimer > 0) {
        m_showFlyingRewardTimer -= FrameTime::Delta();
    } else {
        FlyNewItems();
    }
}

void DiscoveryBookButton::FlyNewItems() {
    // The queue is emptied before the loop starts, so an item discovered during it joins a new
    // batch and does not disturb the iteration.
    for (const Ptr<const GridItemData> item : std::exchange(m_newlyDiscoveredItems, {})) {
        FlyingRewardManager::ShowReward(Board::IconOf(*item), TileUnder(item), 1,
                                        {.parameterType = ParameterType::DiscoveryBook,
                                         .target = m_button->GetTransform(),
                                         .waitForTargetToBeActive = true});
    }
}

} // namespace Velmor
