#pragma once

namespace Velmor {

class GridItemMB;

namespace Shovel {

/// Digs the item up, if the rules allow it, and tells the server.
void Remove(GridItemMB& view);

} // namespace Shovel

} // namespace Velmor
