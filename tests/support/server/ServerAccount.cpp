#include "tests/support/server/ServerAccount.h"

#include "core/ScopedValue.h"
#include "core/serial/Serializer.h"
#include "engine/base/JsonDefaultSettings.h"
#include "engine/base/StateEvent.h"
#include "engine/data/board/grid/GridTile.h"
#include "engine/logic/areas/LockedTileLogic.h"
#include "engine/logic/board/ChestLogic.h"
#include "engine/logic/board/MergeGridLogic.h"
#include "engine/logic/player/LoginLogic.h"
#include "engine/protocol/requests/MergeMapRequests.h"
#include "engine/protocol/requests/PlayerRequests.h"
#include "engine/protocol/responses/MergeMapResponses.h"
#include "engine/protocol/responses/PlayerResponses.h"
#include "engine/save/PlayerSave.h"
#include "engine/state/city/Alliance.h"
#include "engine/state/missions/ClaimMissionRewardParameters.h"
#include "engine/state/missions/MissionContainer.h"

namespace Velmor {
namespace {

/// While it lasts the rules behave as on a server: they announce nothing, and may not use the current save.
struct ServerScope {
    ScopedValue<bool> silent{CallEventState::CallEvents, false};
    ScopedValue<bool> noCurrentSave{SaveData<>::ThrowErrorIfStaticInstanceUsed, true};
};

/// A save that is initialised while the game has none becomes the game's.
void LeaveNotCurrent(const PlayerSave& save) {
    const ScopedValue<bool> mayLook(SaveData<>::ThrowErrorIfStaticInstanceUsed, false);
    if (save.gridSaveData == &SaveData<GridSaveData>::Instance()) {
        PlayerSave::UnloadInstances();
    }
}

Ref<GridItem> ItemAt(const GridSaveData& grid, Point position) {
    const auto found = grid.gridTileItems.find(GridTile::GetTile(position));
    return found != grid.gridTileItems.end() ? found->second : nullptr;
}

void NumberNewItems(const GridSaveData& grid, const GridItemList& items) {
    int64_t lastId = 0;
    for (const auto& [tile, item] : grid.gridTileItems) {
        lastId = std::max(lastId, item->Id);
    }
    for (const Ref<GridItem>& item : items) {
        item->Id = ++lastId;
    }
}

} // namespace

Ref<PlayerSave> ServerAccount::Save() {
    const ServerScope scope;
    if (m_storedSave.empty()) {
        Store(NewSave());
    }
    const auto save =
        FromJson<Ref<PlayerSave>>(m_storedSave, JsonDefaultSettings::GetDefaultAndLiveDataCompressedSettings());
    save->Init();
    LeaveNotCurrent(*save);
    save->allianceData->LinkAlliance();
    return save;
}

void ServerAccount::Edit(const std::function<void(PlayerSave&)>& change) {
    const ServerScope scope;
    const Ref<PlayerSave> save = Save();
    change(*save);
    Store(save);
}

Ref<BaseResponse> ServerAccount::Login(const PlayerLoginData& request) {
    playerName = request.firstTimeName.value_or(playerName);
    Edit([](PlayerSave& save) {
        LoginLogic::UnlockMissions(*save.missionSaveData->MissionContainer, ClaimMissionRewardParameters(save));
    });
    const DateTime now = TimeWrapper::UtcNow();
    const auto answer =
        MakeRef<PlayerLoginResponse>(ResponseStatus::OK, PlayerId, now, playerName, Save(), false, std::nullopt, now);
    answer->alliance = answer->playerSave->allianceData->alliance;
    return answer;
}

Ref<BaseResponse> ServerAccount::GetSave() {
    return MakeRef<PlayerSaveResponse>(ResponseStatus::OK, Save());
}

Ref<BaseResponse> ServerAccount::Move(const DragGridItemValidationData& request) {
    return Act(request, [&](PlayerSave& save) -> Ref<BaseResponse> {
        GridSaveData& grid = *save.gridSaveData;
        const Ref<GridItem> item = ItemAt(grid, request.startPosition);
        const Ptr<const GridTile> target = GridTile::GetTile(request.targetPosition);
        const GridTileSet locked = LockedTileLogic::CalculateLockedGridTiles(grid);
        const bool moved = item && target &&
                           MergeGridLogic::CanMoveGridItemToTile(item, target, grid.gridTileItems, locked) &&
                           MergeGridLogic::MoveGridItemToTile(item, target, grid.gridTileItems, locked);
        return moved ? MakeRef<BaseResponse>(ResponseStatus::OK) : nullptr;
    });
}

Ref<BaseResponse> ServerAccount::Merge(const DragGridItemValidationData& request) {
    return Act(request, [&](PlayerSave& save) -> Ref<BaseResponse> {
        GridSaveData& grid = *save.gridSaveData;
        const Ref<GridItem> dragged = ItemAt(grid, request.startPosition);
        const Ref<GridItem> target = ItemAt(grid, request.targetPosition);
        const GridTileSet locked = LockedTileLogic::CalculateLockedGridTiles(grid);
        const GridItemList chain =
            dragged && target ? MergeGridLogic::GetMergeGridItemChain(dragged, target, grid.gridTileItems, locked)
                              : GridItemList();
        if (chain.empty()) {
            return nullptr;
        }
        const std::optional<GridItemList> spawned = MergeGridLogic::MergeGridItemsServer(
            dragged, chain, grid.gridTileItems, GridTile::GetTile(request.targetPosition), locked,
            *save.missionSaveData->MissionContainer, ClaimMissionRewardParameters(save), *grid.discoveryBook);
        if (!spawned) {
            return nullptr;
        }
        NumberNewItems(grid, *spawned);
        return MakeRef<SpawnedItemsResponse>(ResponseStatus::OK, *spawned);
    });
}

Ref<BaseResponse> ServerAccount::OpenChest(const ClickGridItemValidationData& request) {
    return Act(request, [&](PlayerSave& save) -> Ref<BaseResponse> {
        GridSaveData& grid = *save.gridSaveData;
        const Ref<Chest> chest = As<Chest>(ItemAt(grid, request.gridItemPosition));
        if (!chest) {
            return nullptr;
        }
        const ChestLogic::Opening opening = ChestLogic::OpenChestServer(
            chest, grid.gridTileItems, LockedTileLogic::CalculateLockedGridTiles(grid),
            *save.missionSaveData->MissionContainer, ClaimMissionRewardParameters(save), *grid.discoveryBook);
        NumberNewItems(grid, opening.spawnedItems);
        return MakeRef<OpenChestResponse>(ResponseStatus::OK, opening.spawnedItems, opening.randomedChestItems);
    });
}

Ref<BaseResponse> ServerAccount::Act(const BaseValidationData& request, const Rule& rule) {
    const ServerScope scope;
    const Ref<PlayerSave> save = Save();
    if (request.SRV != save->RowVersion) {
        return MakeRef<BaseResponse>(ResponseStatus::SAVE_ROWVERSIONOUTOFSYNC);
    }
    const Ref<BaseResponse> answer = rule(*save);
    if (!answer) {
        return MakeRef<BaseResponse>(ResponseStatus::VALIDATIONERROR, "The rules do not allow it");
    }
    answer->rowVersion = ++save->RowVersion;
    Store(save);
    return answer;
}

Ref<PlayerSave> ServerAccount::NewSave() const {
    const Ref<PlayerSave> save = PlayerSave::CreateNewSaveServer(1);
    LeaveNotCurrent(*save);
    const Ref<Alliance> alliance = Alliance::CreateNewAlliance();
    alliance->Id = AllianceId;
    alliance->AddNewMember(PlayerId, playerName, *save, {});
    save->allianceData->alliance = alliance;
    save->playerData->allianceId = AllianceId;
    return save;
}

void ServerAccount::Store(const Ref<PlayerSave>& save) {
    save->missionSaveData->MissionContainer->ClearServerLists();
    m_storedSave = ToJson(save, JsonDefaultSettings::GetDefaultAndLiveDataCompressedSettings());
}

} // namespace Velmor
