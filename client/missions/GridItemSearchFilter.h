#pragma once

/// Finds things on the board to point the player at.
namespace Velmor::GridItemSearchFilter {

/// Brings an island orb into view and points at it; failing that, a scrapyard or else a mansion, which yield them.
void PromptExpansionOrb();

} // namespace Velmor::GridItemSearchFilter
