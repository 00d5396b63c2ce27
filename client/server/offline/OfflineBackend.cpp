/*
 * Gives each offline request its own copy of the save, unpacked into the parts that the rules
 * take. The copies are dropped after use, so the highest item id is kept outside them: the
 * constructor raises it to what the board holds, and Numbered counts on from there.
 */
#include "client/server/offline/OfflineBackend.h"

#include "client/frame/save/SaveManager.h"
#include "core/Format.h"
#include "engine/logic/areas/LockedTileLogic.h"
#include "engine/state/board/items/GridItem.h"
#include "platform/scene/Log.h"
#include "platform/scene/PerRun.h"

namespace Velmor {
namespace {

/// The highest that this run has seen or given: an answer on its way holds ids that no save shows yet.
PerRun<int64_t> s_lastItemId;

} // namespace

// The grid must stay declared ahead of board and book, which are initialised through it.
ServerSave::ServerSave(PlayerSave& copy)
    : save(copy),
      grid(*copy.gridSaveData),
      board(grid.gridTileItems),
      book(*grid.discoveryBook),
      inventory(*copy.resourceSaveData->inventory),
      work(*copy.resourceSaveData->workManager),
      missions(*copy.missionSaveData->MissionContainer),
      buyables(*copy.buyableSaveData->buyableContainer),
      characters(copy.trustCharacterSaveData->unlockedTrustCharacters),
      claim(copy) {
    // The mark never falls: if it stands at 12 and this board ends at 9, the next item still gets
    // 13.
    for (const auto& [tile, item] : board) {
        *s_lastItemId = std::max(*s_lastItemId, item->Id);
    }
}

Ptr<const GridTile> ServerSave::Tile(Point position) {
    const Ptr<const GridTile> tile = GridTile::GetTile(position);
    if (!tile) {
        throw KeyNotFoundException(Format("There is no tile at {0}", position));
    }
    return tile;
}

GridTileSet ServerSave::LockedTiles() const {
    return LockedTileLogic::CalculateLockedGridTiles(grid);
}

const GridItemList& ServerSave::Numbered(const GridItemList& items) {
    for (const Ref<GridItem>& item : items) {
        item->Id = ++*s_lastItemId;
    }
    return items;
}

void Offline::WithCopy(const std::function<void(ServerSave&)>& work) {
    // Has to outlive the ServerSave, whose members refer into it.
    const MockSave mock = SaveManager::GetMockPlayerSave();
    ServerSave copy(*mock);
    work(copy);
}

std::optional<std::string> Offline::TryWithCopy(const std::function<void(ServerSave&)>& work) {
    try {
        WithCopy(work);
        return std::nullopt;
    } catch (const std::exception& error) {
        // The message is both logged and returned, so DecideOrRefuse can put it into the refusal.
        Log::Error(Format("The offline backend could not answer: {0}", error.what()));
        return error.what();
    }
}

} // namespace Velmor
