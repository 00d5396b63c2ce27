#pragma once

#include "core/Event.h"
#include "engine/data/board/grid/GridTile.h"

namespace Velmor {

class DiscoveryBook;
class FinalTrustCharacterComponent;
class MissionContainer;
class UnlockedTrustCharacter;
struct ClaimMissionRewardParameters;

/// Unlocks a neighbour with the last keepsake of their chain. The chain's other pieces turn to gold, and once nobody is
/// left to unlock, the producers give no more keepsakes. The callers test that the keepsake is on the board.
namespace TrustCharacterComponentLogic {

using TrustCharUnlock = Event<>;

/// Raised by the client variant, whether or not state events are on.
inline TrustCharUnlock OnTrustCharUnlock;

struct BoardChanges {
    /// The gold that took the place of the pieces.
    GridItemList spawnedGridItems;
    /// The final component, then the pieces.
    GridItemList removedGridItems;
    /// The producers whose queues lost keepsakes.
    GridItemList changedGridItems;
};

BoardChanges UnlockTrustCharacterServer(Ref<FinalTrustCharacterComponent> finalTrustCharacterComponent,
                                        GridTileItems& gridTileItems,
                                        std::vector<Ref<UnlockedTrustCharacter>>& unlockedTrustCharacters,
                                        MissionContainer& missions, const ClaimMissionRewardParameters& claimParameters,
                                        DiscoveryBook& discoveryBook);
BoardChanges UnlockTrustCharacterClient(Ref<FinalTrustCharacterComponent> finalTrustCharacterComponent,
                                        const GridItemList& spawnedGridItems, GridTileItems& gridTileItems,
                                        std::vector<Ref<UnlockedTrustCharacter>>& unlockedTrustCharacters,
                                        MissionContainer& missions, const ClaimMissionRewardParameters& claimParameters,
                                        DiscoveryBook& discoveryBook);

} // namespace TrustCharacterComponentLogic

} // namespace Velmor
