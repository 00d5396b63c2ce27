/*
 * Shows one item of a merge chain in the book and lets the player claim its reward. Setup binds
 * the item and loads one picture into two images; UpdateItem then reads the item's state from
 * Board::Book() and decides which of mask, icon and claim button is on. A click on the button
 * redeems the item in the book first, then refreshes this view and the tab around it from the
 * changed state. No copy of the state is kept here, so UpdateItem has to run again after each
 * change in the book.
 */
#include "client/merge/book/DiscoveryBookItem.h"

#include "client/frame/assets/ContentLoader.h"
#include "client/merge/grid/Board.h"
#include "client/server/wrappers/BoardValidation.h"
#include "client/ui/effects/FlyingRewardManager.h"
#include "client/ui/sound/SoundManager.h"
#include "client/ui/windows/tabs/Tab.h"
#include "engine/data/board/features/DiscoveryBookData.h"
#include "engine/data/board/items/SpecialItemData.h"
#include "engine/data/board/items/TrustComponentData.h"
#include "engine/logic/board/DiscoveryBookLogic.h"
#include "engine/save/ResourceSaveData.h"
#include "engine/state/board/DiscoveryBook.h"
#include "engine/state/missions/ClaimMissionRewardParameters.h"
#include "platform/animation/Motion.h"
#include "platform/assets/Authoring.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Velmor {
namespace {

constexpr float UnwrapSeconds = 0.4f;

// True only for an item of a trust chain that stands one rank above the highest rank found so far.
// With ranks 1 and 2 found, rank 3 is next; with none found, highestFound stays 0 and rank 1 is
// next. Gaps are not filled: with 1 and 4 found it is rank 5, not 2.
bool IsNextKeepsake(Ptr<const GridItemData> item) {
    if (!Is<TrustCharacterComponentData>(item) && !Is<FinalTrustCharacterComponentData>(item)) {
        return false;
    }
    int highestFound = 0;
    for (const Ptr<const GridItemData> link : GridItemData::mergeTypeGroupedGridItemData.at(item->mergeType)) {
        if (Board::Book().IsDiscoveredOrRedeemed(link)) {
            highestFound = std::max(highestFound, link->rank);
        }
    }
    return item->rank == highestFound + 1;
}

} // namespace

void DiscoveryBookItem::Describe(Type<DiscoveryBookItem>& type) {
    type.Base<Component>()
        .Field("m_icon", &DiscoveryBookItem::m_icon)
        .Field("m_iconMask", &DiscoveryBookItem::m_iconMask)
        .Field("m_iconText", &DiscoveryBookItem::m_iconText)
        .Field("m_claimRewardButton", &DiscoveryBookItem::m_claimRewardButton)
        .Field("m_stageCounter", &DiscoveryBookItem::m_stageCounter)
        .Field("m_nextArrow", &DiscoveryBookItem::m_nextArrow)
        .Field("m_workerIcon", &DiscoveryBookItem::m_workerIcon)
        .Field("m_sendWorker", &DiscoveryBookItem::m_sendWorker)
        .Field("m_harvestable", &DiscoveryBookItem::m_harvestable)
        .Field("m_claimDiscoverySound", &DiscoveryBookItem::m_claimDiscoverySound)
        .Operation("ClaimButtonClicked", &DiscoveryBookItem::ClaimButtonClicked);
}

void DiscoveryBookItem::Setup(Ptr<const GridItemData> gridItem, bool hideClaimButton) {
    m_gridItem = gridItem;
    m_hideClaimButton = hideClaimButton;
    const AssetReference picture = Board::IconOf(*gridItem);
    // The item and the flag are stored before this return, so UpdateItem also works for an item
    // without a picture.
    if (!picture.IsValid()) {
        return;
    }
    ContentLoader::SetSprite(picture, m_icon);
    // The picture can arrive after this object is gone, so the callback goes through a handle and
    // tests it first. UpdateItem then sets both images by the book's state at that moment, not by
    // the one at the time of the request.
    ContentLoader::SetSprite(picture, m_iconMask, m_iconMask->IsEnabled(), [self = Handle<DiscoveryBookItem>(this)] {
        if (self) {
            self->UpdateItem();
        }
    });
}

// A resource named "gem" with an amount of 5 gives "<sprite name=gem> 5": the tag puts the
// resource's picture into the text.
void DiscoveryBookItem::SetIconText(const GridCollectableData& collectable) {
    m_iconText->SetText(
        Format("<sprite name={0}> {1}", collectable.collectReward.resource->Name, collectable.collectReward.amount));
}

void DiscoveryBookItem::SetWorkerIcon(bool needWorker) {
    m_workerIcon->SetActive(true);
    m_sendWorker->SetEnabled(needWorker);
    m_harvestable->SetEnabled(!needWorker);
}

bool DiscoveryBookItem::UpdateItem() {
    const DiscoveryBookIndexState state = Board::Book().GetDiscoveryStateForGridItem(m_gridItem);
    const bool unknown = state == DiscoveryBookIndexState::Undiscovered;
    // With m_hideClaimButton set, a discovered item looks like a redeemed one: icon on, button
    // off.
    const bool claimable = state == DiscoveryBookIndexState::Discovered && !m_hideClaimButton;
    m_stageCounter->SetText(m_gridItem->rank > 0 ? std::to_string(m_gridItem->rank) : "");
    m_iconMask->SetEnabled(unknown);
    // An unknown item has its icon on together with the mask, except the next keepsake, which
    // shows the mask alone. For a found item the icon gives way to the claim button.
    m_icon->SetEnabled(unknown ? !IsNextKeepsake(m_gridItem) : !claimable);
    m_claimRewardButton->SetActive(claimable);
    return claimable;
}

void DiscoveryBookItem::ClaimButtonClicked() {
    // Asks the book and not the button, so a click that comes when nothing waits to be claimed
    // pays nothing.
    if (Board::Book().GetDiscoveryStateForGridItem(m_gridItem) != DiscoveryBookIndexState::Discovered ||
        DiscoveryBookData::instance->IsFiltered(m_gridItem)) {
        return;
    }
    // Has to come before UpdateItem and UpdateTabButton, so that they run on the redeemed state.
    DiscoveryBookLogic::RedeemDiscoveredItem(m_gridItem, Board::Book(), *ResourceSaveData::Instance().inventory,
                                             Board::Missions(), Board::RewardParameters());
    FlyingRewardManager::ShowReward(*Resource::instances["gem"], GetTransform(), 1);
    SoundManager::Play(m_claimDiscoverySound);
    UpdateItem();
    // Runs after UpdateItem, which has just turned on the icon that the claim button had replaced.
    // It grows from 0.3 to full size and, with OutBack, swings a little past it before it settles.
    Animate(m_icon->GetTransform(), &Transform::SetLocalScale, Vector3(0.3f), Vector3(1), UnwrapSeconds)
        .SetEase(Ease::OutBack);
    if (const Handle<Tab> tab = FindInParents<Tab>()) {
        tab->UpdateTabButton();
    }
    MergeGridValidation::RedeemDiscoveryReward(*m_gridItem);
}

// Gives back both sprites that Setup asked for, one for each image.
void DiscoveryBookItem::OnDestroy() {
    ContentLoader::ReleaseSprite(m_icon);
    ContentLoader::ReleaseSprite(m_iconMask);
}

} // namespace Velmor
