#pragma once

#include "core/serial/Serializer.h"
#include "engine/base/JsonDefaultSettings.h"
#include "engine/logic/areas/LockedTileLogic.h"
#include "engine/state/board/items/GridItem.h"
#include "tests/support/engine/SaveTest.h"

namespace Velmor {

/// Plays an action on both sides: its server variant on a copy of the save, and its client variant, with that outcome,
/// on the save itself. The client's save must then read back, initialise and equal the server's.
///
/// Four differences are meant to be. The order of a queue and the way that wallpapers are listed are left out of every
/// comparison; the tiles that an obstacle unblocks and the Id of a mail are the `KeptDifference` of their actions.
class ParityTest : public virtual SaveTest {
protected:
    /// The parts of one save, as the rules take them.
    struct Side {
        template <class T = GridItem>
        Ref<T> At(Point position) const {
            return Cast<T>(items.At(GridTile::GetTile(position)));
        }

        PlayerSave& save;
        GridSaveData& grid = *save.gridSaveData;
        GridTileItems& items = grid.gridTileItems;
        GridTileSet locked =
            LockedTileLogic::CalculateLockedGridTiles(grid.blockedTiles, grid.lockedAreas, grid.cloudAreas);
        std::vector<Ref<GridItemBubble>>& bubbles = grid.bubbles;
        DiscoveryBook& book = *grid.discoveryBook;
        MissionContainer& missions = *save.missionSaveData->MissionContainer;
        WorkManager& work = *save.resourceSaveData->workManager;
        Inventory& inventory = *save.resourceSaveData->inventory;
        BuyableContainer& buyables = *save.buyableSaveData->buyableContainer;
        PlayerData& player = *save.playerData;
        MergeMarketState& market = *save.mergeMarketSaveData->MergeMarketState;
        MailBoxState& mailBox = *save.mailBoxSaveData->mailBoxLiveState;
        CraftSaveData& craft = *save.craftSaveData;
        CustomerManager& customers = *save.customerSaveData->customerManager;
        HaggleManager& haggle = *save.customerSaveData->haggleManager;
        std::vector<Ref<UnlockedTrustCharacter>>& characters = save.trustCharacterSaveData->unlockedTrustCharacters;
        ShopGrid& plan = *save.shopGridSaveData->ShopGrid;
        FurnitureInventory& furniture = *save.shopGridSaveData->furnitureInventory;
        ClaimMissionRewardParameters claim{save};
    };

    using Variant = std::function<void(Side&)>;
    /// Gives the server's save what only the client does.
    using KeptDifference = Variant;

    /// The value as the other side receives it.
    template <class V>
    static V Sent(const V& value) {
        return DeepCopy(value, JsonDefaultSettings::GetDefaultSettings());
    }

    void Play(const Variant& server, const Variant& client, const KeptDifference& kept = {});
    /// For a rule that has one form. The server's save has just been read, while the client's has been played on.
    void Play(const Variant& rule) { Play(rule, rule); }

    int m_lastItemId = 0;
};

} // namespace Velmor
