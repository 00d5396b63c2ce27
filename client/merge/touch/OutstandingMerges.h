#pragma once

#include "engine/data/board/grid/GridTile.h"

/// The merges whose answers have not come yet. The server's board is ahead of ours by them, so a drop that would come
/// out differently there has to be refused: its item would be overwritten by the answer, or the two boards would part.
namespace Velmor::OutstandingMerges {

/// It counts for as long as the chain is on the board of the current save.
void Add(const GridItemList& chain, Ptr<const GridTile> target);

/// A merge whose answer was refused: its chain stays where it was and plays again.
void Forget(const GridItemList& chain);

/// Whether one of the items is being merged already.
bool Involve(const GridItemList& items);
/// No outcome will land where the item goes, and what it displaces finds the same refuge on both boards.
bool AllowMove(const Ref<GridItem>& item, Ptr<const GridTile> target, const GridItemList& displaced);
/// No outcome will lengthen the chain, which starts with the dragged item and the target.
bool AllowMerge(const GridItemList& chain);

} // namespace Velmor::OutstandingMerges
