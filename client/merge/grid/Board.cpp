/*
 * Fetches the board's parts of the current save and puts common questions about tiles to the rule
 * classes with those parts filled in. Nothing is cached here, so each call sees the save as it is
 * now. IsCovered, IsLocked and IsLockedForInput differ in the blocked tiles they count: none, the
 * saved ones, or those that apply to input.
 */
#include "client/merge/grid/Board.h"

#include "client/designdata/board/GridItemScriptable.h"
#include "client/frame/input/EventSystemController.h"
#include "client/frame/save/SaveManager.h"
#include "client/ui/text/TooltipLocalizations.h"
#include "client/ui/tooltips/TooltipManager.h"
#include "engine/logic/areas/LockedTileLogic.h"
#include "engine/logic/board/MergeGridLogic.h"
#include "engine/save/PlayerSave.h"
#include "engine/state/missions/ClaimMissionRewardParameters.h"

namespace Velmor::Board {

GridTileItems& Items() {
    return GridSaveData::Instance().gridTileItems;
}

WorkManager& Work() {
    return *ResourceSaveData::Instance().workManager;
}

MissionContainer& Missions() {
    return *MissionSaveData::Instance().MissionContainer;
}

DiscoveryBook& Book() {
    return *GridSaveData::Instance().discoveryBook;
}

ClaimMissionRewardParameters RewardParameters() {
    return ClaimMissionRewardParameters(SaveManager::SaveInstance());
}

void CheckCompletedChallenges(const ChallengePassChallengeParameters& deed) {
    ChallengePassSaveData::Instance().CheckCompletedChallenges(deed);
}

GridTileSet LockedTiles() {
    // The set is worked out anew on each call. To test a single tile, IsLocked does without
    // building it.
    return LockedTileLogic::CalculateLockedGridTiles(GridSaveData::Instance());
}

bool IsCovered(Ptr<const GridTile> tile) {
    const GridSaveData& board = GridSaveData::Instance();
    return LockedTileLogic::IsInLockedArea(tile, board.lockedAreas) ||
           LockedTileLogic::IsCloudLocked(tile, board.cloudAreas);
}

bool IsLocked(Ptr<const GridTile> tile) {
    const GridSaveData& board = GridSaveData::Instance();
    return LockedTileLogic::IsLocked(tile, board.blockedTiles, board.lockedAreas, board.cloudAreas);
}

bool IsLockedForInput(Ptr<const GridTile> tile) {
    const GridSaveData& board = GridSaveData::Instance();
    // Only the list of blocked tiles differs from IsLocked. Locked areas and clouds still count,
    // whatever a tutorial blocks.
    return LockedTileLogic::IsLocked(tile, board.InputBlockedTiles(), board.lockedAreas, board.cloudAreas);
}

bool IsFull() {
    return MergeGridLogic::IsGridFull(LockedTiles(), Items());
}

void ShowGridFullTooltip() {
    TooltipManager::GlobalMessage(TooltipLocalizations::GridFull());
}

void BlockInputUntilAnswered() {
    // This is the longest wait, not the usual one: whoever handles the answer has to call
    // ClearDisableInputTimer, as EnergyBuyableDisplay::OnPurchased does.
    constexpr float LongestWaitSeconds = 5;
    EventSystemController::StartDisableInputTimer(LongestWaitSeconds);
}

AssetReference IconOf(const GridItemData& design) {
    // The design needs an entry in Instances.
    return GridItemScriptable::Instances[design]->GetUIAssetReferenceSprite();
}

} // namespace Velmor::Board
