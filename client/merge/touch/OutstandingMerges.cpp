/*
 * Keeps the merges that were sent but not yet answered, with the tiles where their results are
 * planned to land, and refuses drops whose result could change once those answers are applied. Add
 * records a merge and Forget removes a refused one. The checks read the list through Outstanding,
 * which first drops merges whose first item has left its tile.
 */
#include "client/merge/touch/OutstandingMerges.h"

#include "client/merge/grid/Board.h"
#include "core/Lists.h"
#include "engine/logic/board/FreeTileSearch.h"
#include "engine/logic/board/MergeGridLogic.h"
#include "platform/scene/PerRun.h"

namespace Velmor::OutstandingMerges {
namespace {

struct Merge {
    GridItemList chain;
    OrderedMap<Ptr<const GridTile>, Ptr<const GridItemData>> outcome;
};

PerRun<std::vector<Merge>> s_sent;

// An applied merge takes its first item off the board, so success needs no call to Forget. A chain
// must not be empty, as its front is read here.
const std::vector<Merge>& Outstanding() {
    std::erase_if(*s_sent, [](const Merge& merge) {
        return Board::Items().GetOr(merge.chain.front()->MainGridTile()) != merge.chain.front();
    });
    return *s_sent;
}

/// The board once every answer has come. The tiles of the outcomes are taken, but hold no item.
GridTileItems BoardAhead() {
    GridTileItems board = Board::Items();
    for (const Merge& merge : Outstanding()) {
        MergeGridLogic::MergeGridItems(merge.chain, board);
        for (const auto& [tile, design] : merge.outcome) {
            board[tile] = nullptr;
        }
    }
    return board;
}

/// What will land on the tile, or none.
Ptr<const GridItemData> OutcomeAt(Ptr<const GridTile> tile) {
    for (const Merge& merge : Outstanding()) {
        if (merge.outcome.contains(tile)) {
            return merge.outcome.At(tile);
        }
    }
    return nullptr;
}

// Plays the move on its own copy of the board and lists where the displaced items would go. Each
// refuge is filled before the next search, and an item that finds none is left out of the list.
GridTileList Refuges(GridTileItems board, const Ref<GridItem>& moved, const GridTileList& movedTo,
                     const GridItemList& displaced) {
    moved->TakeOff(board);
    for (const Ptr<const GridTile> tile : movedTo) {
        board[tile] = moved;
    }
    const GridTileSet locked = Board::LockedTiles();
    GridTileList refuges;
    for (const Ref<GridItem>& item : displaced) {
        if (const auto refuge = MergeGridLogic::GetClosestEmptySingleTile(item->MainGridTile(), locked, board, false)) {
            board[refuge] = item;
            refuges.push_back(refuge);
        }
    }
    return refuges;
}

} // namespace

void Add(const GridItemList& chain, Ptr<const GridTile> target) {
    Merge merge{.chain = chain};
    // Planned on the board with the earlier merges done, before this one joins them. Without a
    // plan the merge is still kept, so that Involve knows its chain.
    if (const auto plan = MergeGridLogic::PlanMerge(chain, BoardAhead(), target, Board::LockedTiles())) {
        for (size_t index = 0; index < plan->places.size(); ++index) {
            for (const Ptr<const GridTile> tile : plan->places[index]) {
                merge.outcome[tile] = plan->designs[index];
            }
        }
    }
    s_sent->push_back(std::move(merge));
}

void Forget(const GridItemList& chain) {
    std::erase_if(*s_sent, [&](const Merge& merge) { return merge.chain == chain; });
}

bool Involve(const GridItemList& items) {
    return Any(Outstanding(), [&](const Merge& merge) {
        return Any(items, [&](const Ref<GridItem>& item) { return Contains(merge.chain, item); });
    });
}

bool AllowMove(const Ref<GridItem>& item, Ptr<const GridTile> target, const GridItemList& displaced) {
    if (Outstanding().empty()) {
        return true;
    }
    const GridTileList tiles = item->GetGridTilesNeededToPlaceAt(target).neededGridTiles;
    // If the closest empty tile now is one where an outcome will land, the two searches give
    // different refuges and the move is refused.
    return !Involve({item}) && !Involve(displaced) && !Any(tiles, OutcomeAt) &&
           Refuges(Board::Items(), item, tiles, displaced) == Refuges(BoardAhead(), item, tiles, displaced);
}

bool AllowMerge(const GridItemList& chain) {
    const Ptr<const GridItemData> design = chain.at(1)->componentData;
    const auto getsANeighbour = [design](const Ref<GridItem>& item) {
        return Any(item->MainGridTile()->GetAdjacentTiles(false),
                   [design](Ptr<const GridTile> tile) { return OutcomeAt(tile) == design; });
    };
    // An outcome of the same design that lands beside one of these items could change the chain.
    // The first item's neighbours are not checked.
    return !Involve(chain) && std::none_of(chain.begin() + 1, chain.end(), getsANeighbour);
}

} // namespace Velmor::OutstandingMerges
