/*
 * Keeps the closed areas in the scene in step with the saved board, and turns taps on them into
 * server requests. Init creates the holders and listens for progress; taps then arrive from the
 * area pieces with their tile, and the records that cover the tile are looked up in the save. A
 * lift or a purchase is applied to the save only once the server has answered, and the holders,
 * signs and items follow from the result. Those answers can come after the manager has gone, so
 * scene work is done only while it is alive.
 */
#include "client/merge/areas/CloudLockManager.h"

#include "client/designdata/missions/MissionDescriptionScriptable.h"
#include "client/frame/input/EventSystemController.h"
#include "client/merge/areas/CloudAreaMergeChainWindow.h"
#include "client/merge/areas/CloudAreaTrustLevelWindow.h"
#include "client/merge/areas/LockedAreaBuyableWindow.h"
#include "client/merge/areas/StarterAreas.h"
#include "client/merge/grid/Board.h"
#include "client/merge/grid/GridItemManager.h"
#include "client/missions/guide/GridItemSearchFilter.h"
#include "client/server/wrappers/BoardValidation.h"
#include "client/ui/hud/MainUIHelper.h"
#include "client/ui/sound/SoundManager.h"
#include "client/ui/text/TooltipLocalizations.h"
#include "client/ui/tooltips/TooltipManager.h"
#include "client/ui/windows/WindowManager.h"
#include "core/Lists.h"
#include "engine/data/board/items/TrustComponentData.h"
#include "engine/logic/areas/TrustCharacterComponentLogic.h"
#include "engine/logic/buyables/BoardBuyableLogic.h"
#include "engine/logic/trust/StoryChainLogic.h"
#include "engine/protocol/responses/MergeMapResponses.h"
#include "engine/save/GridSaveData.h"
#include "engine/save/ResourceSaveData.h"
#include "engine/save/SaveSections.h"
#include "engine/state/missions/ClaimMissionRewardParameters.h"
#include "engine/state/missions/MissionContainer.h"
#include "engine/state/player/PlayerData.h"
#include "engine/state/resources/Inventory.h"
#include "engine/state/resources/WorkManager.h"
#include "engine/state/trust/UnlockedTrustCharacter.h"
#include "platform/assets/Authoring.h"
#include "platform/scene/Log.h"

namespace Velmor {
namespace {

void LogTap(Ptr<const GridTile> tile) {
    Log::Info(Format("{0} Clicked! {1}", "CloudLockManager", tile));
}

template <class Record>
std::vector<Ref<Record>> Covering(const std::vector<Ref<Record>>& records, Ptr<const GridTile> tile) {
    // The result is a list of its own, so callers can go through it while the saved list changes.
    return Where(records, [&](const Ref<Record>& record) { return record->area->Contains(tile); });
}

bool IsUnderCloud(const LockedArea& area) {
    // Looks only at the clouds that are still in the save. Init gives an area found here no
    // holder; OnLifted adds one when the area is revealed.
    return Any(GridSaveData::Instance().cloudAreas,
               [&](const auto& cloud) { return Contains(cloud->area->m_lockedAreaIdsToUnlock, area.Id); });
}

bool WaitsForMission(const LockedArea& area) {
    const Ptr<const StarterLockedArea> starter = StarterOf(area);
    // An area without a starter entry, or whose entry names no mission, doesn't wait.
    return starter && starter->m_missionRequirement &&
           !Board::Missions().IsMissionCompleted(starter->m_missionRequirement->m_baseData);
}

bool LacksWorkers(const LockedArea& area) {
    const Ptr<const StarterLockedArea> starter = StarterOf(area);
    // Just enough idle workers will do: with 3 needed, 2 are too few and 3 pass.
    return starter && Board::Work().IdleWorkers() < starter->m_freeWorkersNeeded;
}

/// A neighbour who has not come yet has no trust to show, so the player sees the keepsakes that bring them.
void ShowWhatIsMissing(const CloudArea& area) {
    const Ref<UnlockedTrustCharacter> neighbour =
        UnlockedTrustCharacter::Find(TrustCharacterSaveData::Instance().unlockedTrustCharacters, area.trustCharacterId);
    // A known neighbour gets the trust window only if the cloud asks for more than level 1;
    // otherwise the chain window below is shown. The callback holds its own copies of the
    // character and the level, so it doesn't depend on the area when it runs.
    if (neighbour && area.trustCharacterLevel > 1) {
        WindowManager::Show<CloudAreaTrustLevelWindow>(
            [character = neighbour->trustCharacter, level = area.trustCharacterLevel](auto& window) {
                window.SetUp(character, level);
            });
        return;
    }
    // One of these pieces must belong to the area's character, as its merge type is read straight
    // away.
    const Ptr<const TrustCharacterComponentData> keepsake =
        FirstOrDefault(TrustCharacterComponentData::TrustCharacterComponentInstances.at(1),
                       [&](const auto& piece) { return piece->trustCharacter->Id == area.trustCharacterId; });
    WindowManager::Show<CloudAreaMergeChainWindow>([type = keepsake->mergeType](auto& window) { window.Setup(type); });
}

} // namespace

void CloudLockManager::Describe(Type<CloudLockManager>& type) {
    type.Base<Component>()
        .Field("m_lockedAreaUITemplate", &CloudLockManager::m_lockedAreaUITemplate)
        .Field("m_cloudAreaUITemplate", &CloudLockManager::m_cloudAreaUITemplate)
        .Field("m_lockedAreaTemplate", &CloudLockManager::m_lockedAreaTemplate)
        .Field("m_cloudAreaTemplate", &CloudLockManager::m_cloudAreaTemplate)
        .Field("m_clearLockedAreaSound", &CloudLockManager::m_clearLockedAreaSound)
        .Field("m_clearCloudAreaSound", &CloudLockManager::m_clearCloudAreaSound);
}

// The tap and the sign both use this test, so a cloud marked as ready is also one that a tap can
// lift.
bool CloudLockManager::CanLift(const CloudAreaRecord& record) {
    return record.CanUnlock(TrustCharacterSaveData::Instance().unlockedTrustCharacters,
                            PlayerData::Instance().playerLevel);
}

// Uses nothing of the manager itself, so the purchase reaches the save even if the manager has
// gone by the time of the answer. For that reason each callback given here must check that its
// manager is alive before it touches the scene.
void CloudLockManager::Purchase(const Ref<LockedAreaRecord>& record, PurchaseCallback onBought) {
    Board::BlockInputUntilAnswered();
    MergeGridValidation::PurchaseLockedAreaBuyable(
        *record, [record, onBought = std::move(onBought)](const PurchaseBuyableServerResponse&) {
            // First, so that the block of the clearing animation stands.
            EventSystemController::ClearDisableInputTimer();
            LockedAreaBuyableLogic::Purchase(
                record, GridSaveData::Instance().lockedAreas, *ResourceSaveData::Instance().inventory, Board::Book(),
                Board::Items(), *BuyableSaveData::Instance().buyableContainer, Board::Missions(),
                Board::RewardParameters(), [&](const Unlocked& unlocked) { onBought(record, unlocked); });
        });
}

// Every cloud in the save gets a holder, but an area for sale gets one only if no cloud lies over
// it. Each area needs a starter entry here, since the place of its sign is read from there.
void CloudLockManager::Init() {
    const GridSaveData& board = GridSaveData::Instance();
    for (const Ref<CloudAreaRecord>& record : board.cloudAreas) {
        m_cloudAreaHolders.push_back(CloudAreaHolder::InstantiateCloudAreaHolder(
            GetTransform(), *record, m_cloudAreaUITemplate, StarterOf(*record->area)->m_tilePointForUI, this,
            m_cloudAreaTemplate));
    }
    for (const Ref<LockedAreaRecord>& record : board.lockedAreas) {
        if (!IsUnderCloud(*record->area)) {
            AddLockedAreaHolder(*record);
        }
    }
    // The events below report only later changes, so what the player has already reached is
    // checked once here.
    CheckUnlockProgressCloud();
    UpdateLockAreasUIVisibility();

    // A cloud depends on the player's level and on the characters met and their trust, so these
    // three events share one check. Missions affect only the signs of areas for sale.
    const auto checkClouds = [this](const auto&...) { CheckUnlockProgressCloud(); };
    PlayerData::OnLevelUp.Add(this, checkClouds);
    TrustCharacterComponentLogic::OnTrustCharUnlock.Add(this, checkClouds);
    CustomerLogic::OnTrustCharLevelUp.Add(this, checkClouds);
    MissionContainer::OnMissionCompleted.Add(this, [this](const auto&) { UpdateLockAreasUIVisibility(); });
}

void CloudLockManager::UnlockCloudAreas(Ptr<const GridTile> gridTile) {
    LogTap(gridTile);
    for (const Ref<CloudAreaRecord>& record : Covering(GridSaveData::Instance().cloudAreas, gridTile)) {
        if (!CanLift(*record)) {
            ShowWhatIsMissing(*record->area);
        } else if (!Contains(m_ongoingCloudUnlock, record)) {
            // Reached only while no request for this cloud is under way, so another tap doesn't
            // send a second one.
            RequestLift(record);
        }
    }
}

void CloudLockManager::UnlockLockedAreas(Ptr<const GridTile> gridTile) {
    LogTap(gridTile);
    for (const Ref<LockedAreaRecord>& record : Covering(GridSaveData::Instance().lockedAreas, gridTile)) {
        // The first test that fails gives the message: an area that lacks both its mission and its
        // workers mentions only the mission. Bonus islands have to pass these two tests as well.
        if (WaitsForMission(*record->area)) {
            TooltipManager::GlobalMessage(TooltipLocalizations::ProgressFurtherToUnlockArea());
        } else if (LacksWorkers(*record->area)) {
            TooltipManager::GlobalMessage(TooltipLocalizations::NotEnoughWorkers());
        } else if (record->area->buyable->IsBonusIsland()) {
            UnlockBonusLockedArea(record);
        } else {
            UnlockLockedAreaResourceCost(record);
        }
    }
}

void CloudLockManager::CheckUnlockProgressCloud() {
    for (const Ref<CloudAreaRecord>& record : GridSaveData::Instance().cloudAreas) {
        // In the midst of a lift, the next cloud is accessible before it has its sign.
        const Handle<CloudAreaHolder> holder = GetHolderByCloudAreaId(record->area->Id);
        if (holder && holder->m_cloudAreaUI && CanLift(*record)) {
            // Called again on each later check for as long as the cloud remains, so SetCanUnlock
            // has to bear being repeated.
            holder->SetCanUnlock();
        }
    }
}

void CloudLockManager::UpdateLockAreasUIVisibility() {
    for (const Handle<LockedAreaHolder>& holder : m_lockedAreaHolders) {
        if (holder->m_lockedAreaUI) {
            holder->m_lockedAreaUI->UpdateVisibility(!WaitsForMission(*holder->m_lockedArea));
        }
    }
}

// Both ways to buy an area end here. The holders come first because they create the signs of the
// areas now within reach, and the visibility update must find those signs. Listeners are told
// last, when the scene matches the save.
void CloudLockManager::LockedAreaUnlockCallback(const Ref<LockedAreaRecord>& lockedAreaRecord,
                                                const Unlocked& unlockedResponseWrapper) {
    UnlockLockAreaHolder(*lockedAreaRecord, unlockedResponseWrapper.unlockedLockedAreas);
    UpdateUnlockedTiles(*unlockedResponseWrapper.unlockedTiles);
    UpdateLockAreasUIVisibility();
    OnLockedAreasUpdate.Raise();
}

// Gives an empty handle if there is no such holder, for instance once its cloud has been lifted;
// callers test for that.
Handle<CloudAreaHolder> CloudLockManager::GetHolderByCloudAreaId(int areaId) const {
    return FirstOrDefault(m_cloudAreaHolders, [&](const auto& holder) { return holder->m_cloudArea->Id == areaId; });
}

Handle<LockedAreaHolder> CloudLockManager::GetHolderByLockedAreaId(int areaId) const {
    return FirstOrDefault(m_lockedAreaHolders, [&](const auto& holder) { return holder->m_lockedArea->Id == areaId; });
}

void CloudLockManager::AddLockedAreaHolder(const LockedAreaRecord& record) {
    m_lockedAreaHolders.push_back(LockedAreaHolder::InstantiateLockedAreaHolder(
        GetTransform(), record, m_lockedAreaUITemplate, StarterOf(*record.area)->m_tilePointForUI, this,
        m_lockedAreaTemplate));
}

void CloudLockManager::RequestLift(const Ref<CloudAreaRecord>& record) {
    // Noted before the request goes out, so that either answer finds the record on the list. Both
    // callbacks take it off again; if it stayed, later taps on this cloud would do nothing.
    m_ongoingCloudUnlock.push_back(record);
    Board::BlockInputUntilAnswered();
    MergeGridValidation::UnlockCloudArea(
        *record,
        [self = Keep(this), record](const SpawnedItemsResponse& answer) { self->OnLifted(record, answer.spawned); },
        [self = Keep(this), record](const SpawnedItemsResponse&) { std::erase(self->m_ongoingCloudUnlock, record); });
}

void CloudLockManager::OnLifted(const Ref<CloudAreaRecord>& record, const GridItemList& spawned) {
    // First, so that the block of the clearing animation stands.
    EventSystemController::ClearDisableInputTimer();
    std::erase(m_ongoingCloudUnlock, record);
    GridSaveData& board = GridSaveData::Instance();
    // Done before the test for a live manager, because the server has already lifted the cloud and
    // the save must follow even if there is no scene left to update.
    const Unlocked unlocked = LockedTileLogic::UnlockCloudAreaClient(
        spawned, record, board.blockedTiles, board.cloudAreas, board.lockedAreas, board.gridTileItems,
        Board::Missions(), Board::RewardParameters(), Board::Book());
    if (!IsAlive()) {
        return;
    }
    SoundManager::Play(m_clearCloudAreaSound);
    // This gives the clouds now within reach their signs, which CheckUnlockProgressCloud needs at
    // the end. The player may already meet the terms of such a cloud, and then no event would come
    // to mark it as ready.
    UpdateCloudAreaHolders(*record, unlocked.unlockedCloudAreas);
    for (const Ref<LockedAreaRecord>& revealed : unlocked.unlockedLockedAreas) {
        // These areas lay under the cloud and had no holder until now.
        AddLockedAreaHolder(*revealed);
    }
    UpdateUnlockedTiles(*unlocked.unlockedTiles);
    UpdateLockAreasUIVisibility();
    CheckUnlockProgressCloud();
}

void CloudLockManager::UpdateCloudAreaHolders(const CloudAreaRecord& lifted,
                                              const LockedTileLogic::CloudAreaRecords& reached) {
    if (const Handle<CloudAreaHolder> holder = GetHolderByCloudAreaId(lifted.area->Id)) {
        holder->PlayUnlockAnimation();
        // Taken off the list as soon as the animation starts, so later checks and lookups pass
        // over the cloud that is clearing.
        std::erase(m_cloudAreaHolders, holder);
    }
    for (const Ref<CloudAreaRecord>& record : reached) {
        if (const Handle<CloudAreaHolder> holder = GetHolderByCloudAreaId(record->area->Id)) {
            // The holder has existed since Init; what it gains now is its sign and pieces that
            // pass on a tap. Whether the cloud can be lifted is a separate question, settled by
            // CanLift.
            holder->CreateUIHolder(*record, m_cloudAreaUITemplate, StarterOf(*record->area)->m_tilePointForUI);
            holder->ToggleClick(CloudAreaMB::State::Unlocked);
        }
    }
}

void CloudLockManager::UnlockBonusLockedArea(const Ref<LockedAreaRecord>& record) {
    if (!record->isAccessible) {
        TooltipManager::GlobalMessage(TooltipLocalizations::CantUnlockArea());
        return;
    }
    // The window receives the record and a callback, and the manager does nothing more until that
    // callback runs. Unlike the other way to buy, no sound is played from here.
    WindowManager::Show<LockedAreaBuyableWindow>([self = Keep(this), record](LockedAreaBuyableWindow& window) {
        window.Setup(record, [self](const Ref<LockedAreaRecord>& bought, const Unlocked& unlocked) {
            if (self->IsAlive()) {
                self->LockedAreaUnlockCallback(bought, unlocked);
            }
        });
    });
}

void CloudLockManager::UnlockLockedAreaResourceCost(const Ref<LockedAreaRecord>& record) {
    const Inventory& inventory = *ResourceSaveData::Instance().inventory;
    const BuyableContainer& purchases = *BuyableSaveData::Instance().buyableContainer;
    const Ptr<const LockedAreaBuyable> buyable = record->area->buyable;
    // The price is tested before the wider conditions, so a player who is short of the resource is
    // told so even if the area couldn't be bought for another reason too.
    if (!inventory.CanRemoveResource(buyable->Cost(purchases))) {
        TooltipManager::GlobalMessage(TooltipLocalizations::NotEnoughExpansionOrbs());
        // The base cost serves only to name the resource whose display bounces; the price tested
        // above also takes earlier purchases into account.
        MainUIHelper::Instance()->BounceResourceTween(buyable->baseCost.resource);
        GridItemSearchFilter::PromptExpansionOrb();
    } else if (!record->CanUnlockWithBuyable(inventory, buyable, purchases)) {
        TooltipManager::GlobalMessage(TooltipLocalizations::CantUnlockArea());
    } else {
        Purchase(record, [self = Keep(this)](const Ref<LockedAreaRecord>& bought, const Unlocked& unlocked) {
            if (self->IsAlive()) {
                SoundManager::Play(self->m_clearLockedAreaSound);
                self->LockedAreaUnlockCallback(bought, unlocked);
            }
        });
    }
}

void CloudLockManager::UnlockLockAreaHolder(const LockedAreaRecord& bought,
                                            const LockedTileLogic::LockedAreaRecords& reached) {
    if (const Handle<LockedAreaHolder> holder = GetHolderByLockedAreaId(bought.area->Id)) {
        holder->PlayUnlockAnimation();
        std::erase(m_lockedAreaHolders, holder);
    }
    for (const Ref<LockedAreaRecord>& record : reached) {
        // An area within reach that has no holder is passed over, as there is nothing to put a
        // sign on.
        if (const Handle<LockedAreaHolder> holder = GetHolderByLockedAreaId(record->area->Id)) {
            holder->CreateUI(*record, m_lockedAreaUITemplate, StarterOf(*record->area)->m_tilePointForUI);
        }
    }
}

void CloudLockManager::UpdateUnlockedTiles(const GridTileSet& tiles) {
    for (const Ptr<const GridTile> tile : tiles) {
        // Many tiles may be empty and are skipped. An item that is found must have its object in
        // the scene, as the result of the lookup is used at once.
        if (const Ref<GridItem> item = Board::Items().GetOr(tile)) {
            GridItemManager::Instance()->FindGridItemMB(item)->UpdateLockState();
        }
    }
}

} // namespace Velmor
