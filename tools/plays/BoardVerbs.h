#pragma once

#include "tools/drive/Driver.h"

namespace Velmor {

class GridSaveData;
class GridTile;

/// The place "tile", and the verbs that arrange and check the merge board; docs/driving.md lists them.
void AddBoardVerbs(DriveGame& game);

/// The name of the item on that tile, or "nothing".
std::string NameAt(const GridSaveData& board, Ptr<const GridTile> tile);

} // namespace Velmor
