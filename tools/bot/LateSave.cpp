/*
 * Makes a save deep into the game by letting a bot play up to a given mission and then topping up
 * what it left behind. The helpers write straight into the save's sections, and their order
 * matters: recipes come before the stores, which stock only goods that have a recipe, and both
 * come before the customers, who are created from them. The board is brought to the wanted number
 * of items last, and the count is checked before the save is handed out.
 */
#include "tools/bot/LateSave.h"

#include "core/Format.h"
#include "core/Lists.h"
#include "core/time/Clock.h"
#include "core/time/TimeSpan.h"
#include "engine/data/board/grid/GridTile.h"
#include "engine/data/board/items/GridItemData.h"
#include "engine/data/board/items/TrustComponentData.h"
#include "engine/data/missions/MissionDescription.h"
#include "engine/data/resources/CraftRecipe.h"
#include "engine/data/resources/Resource.h"
#include "engine/data/shop/ShopObjectData.h"
#include "engine/data/trust/StoryChainData.h"
#include "engine/logic/craft/CraftLogic.h"
#include "engine/logic/customers/CustomerLogic.h"
#include "engine/logic/trust/TrustOrderLogic.h"
#include "engine/save/PlayerSave.h"
#include "engine/state/board/items/GridItem.h"
#include "engine/state/buyables/BuyableContainer.h"
#include "engine/state/city/Alliance.h"
#include "engine/state/craft/CraftRecipeRecord.h"
#include "engine/state/craft/RecipeBuffManager.h"
#include "engine/state/craft/RecipeInventory.h"
#include "engine/state/customers/BaseCustomer.h"
#include "engine/state/customers/CustomerManager.h"
#include "engine/state/missions/MissionContainer.h"
#include "engine/state/resources/Inventory.h"
#include "engine/state/resources/WorkManager.h"
#include "engine/state/shop/FurnitureInventory.h"
#include "engine/state/trust/TrustOrders.h"
#include "engine/state/trust/UnlockedTrustCharacter.h"
#include "tools/bot/Bot.h"

namespace Velmor {
namespace {

constexpr int PlayerLevel = 20;
constexpr int Customers = 8;
constexpr int CopiesOfFurniture = 3;

void LearnEveryRecipe(PlayerSave& save) {
    RecipeInventory& recipes = *save.craftSaveData->recipeInventory;
    for (const Ptr<const CraftRecipe> recipe : CraftRecipe::instances) {
        recipes.AddCraftRecipeRecord(MakeRef<CraftRecipeRecord>(recipe));
    }
}

void FillStores(PlayerSave& save) {
    Inventory& inventory = *save.resourceSaveData->inventory;
    for (const Ptr<const Resource> resource : Resource::instances) {
        // Only goods with a recipe record get a piece, so this must run after `LearnEveryRecipe`.
        if (save.craftSaveData->recipeInventory->GetRecordByCraftedResource(resource)) {
            inventory.AddResource(CraftedItemAmount(resource, 1, ItemQuality::Common));
        }
    }
    inventory.AddResource(ResourceAmount(Resource::instances[ResourceNames::Gem], 2'000));
    inventory.AddResource(ResourceAmount(Resource::instances[ResourceNames::Silver], 20'000));
}

void BuyFurniture(PlayerSave& save) {
    FurnitureInventory& furniture = *save.shopGridSaveData->furnitureInventory;
    for (const Ptr<const ShopObjectData> design : ShopObjectData::instances) {
        // A main floor design fails the loop's condition at once and gets no copy; every other
        // design gets three.
        for (int copy = 0; copy < CopiesOfFurniture && !Is<MainFloorShopObject>(design); ++copy) {
            furniture.AddFurniture(design->Id);
        }
    }
}

// The save stands between two stories: one that the bot began is put off, and its neighbour can begin it again from
// their page.
void PutOffTheStory(PlayerSave& save) {
    CustomerManager& customers = *save.customerSaveData->customerManager;
    // Both the current chain and the neighbour's own flag have to be cleared.
    // `ShopPlayer::StartStory`, for one, refuses while a current chain is set.
    if (const Ref<ActiveStoryChain> chain = std::exchange(customers.currentStoryChain, nullptr)) {
        UnlockedTrustCharacter::Find(save.trustCharacterSaveData->unlockedTrustCharacters,
                                     chain->storyChain->trustCharacter->Id)
            ->storyChainInProgress = false;
    }
}

// Those whom the shop's opening brought stay; the rest come after them.
void LetCustomersIn(PlayerSave& save) {
    CustomerManager& customers = *save.customerSaveData->customerManager;
    const RecipeInventory& recipes = *save.craftSaveData->recipeInventory;
    // Starts from the highest id in the shop, so that the ids handed to `CreateCustomer` carry on
    // from those who are there.
    int lastId = 0;
    for (const Ref<BaseCustomer>& customer : customers.activeCustomers) {
        lastId = std::max(lastId, customer->customerId);
    }
    // With three customers present five are made; with eight or more, none.
    while (CountOf(customers.activeCustomers) < Customers) {
        customers.activeCustomers.push_back(CustomerLogic::CreateCustomer(
            PlayerLevel, customers, recipes, *save.resourceSaveData->inventory, save.allianceData->alliance, {},
            *save.craftSaveData->recipeBuffManager, lastId, false, *save.missionSaveData->MissionContainer));
        lastId = customers.activeCustomers.back()->customerId;
    }
}

/// In turn, everything that a board gathers: each design of one tile that can be moved and merged.
GridItemDataList Clutter() {
    // One-tile designs only, so that each can go on any single free tile without a look at its
    // neighbours.
    return Where(GridItemData::instances.Values(), [](Ptr<const GridItemData> design) {
        return design->moveable && design->mergable && design->rank > 0 && !Is<TrustCharacterComponentData>(design) &&
               design->GetDefaultPositionOffset().size() == 1;
    });
}

// Takes off up to `surplus` items and does nothing if that is zero or less. Items on several tiles
// and those with a worker assigned stay, so fewer may go than asked; the caller counts again.
void ThinOut(const BoardPlayer& player, int surplus) {
    for (const Ref<GridItem>& item : player.Items()) {
        if (surplus > 0 && item->gridTiles.size() == 1 && !player.Workers().HasWorkerAssigned(item)) {
            item->TakeOff(player.Board().gridTileItems);
            --surplus;
        }
    }
}

// Puts one new item on each free, open tile until `missing` runs out or the tiles do. A count of
// zero or less adds nothing.
void FillUp(const BoardPlayer& player, int missing) {
    GridTileItems& board = player.Board().gridTileItems;
    const GridItemDataList clutter = Clutter();
    // New items are numbered upwards from the highest id on the board, so that no two share one.
    int64_t id = std::ranges::max(Select(ItemsOn(board), &GridItem::Id));
    for (const Ptr<const GridTile> tile : GridTile::instances) {
        if (missing > 0 && !board.contains(tile) && !player.ClosedTiles().contains(tile)) {
            // Walks the designs backwards and round again, which gives an even mix: with 5 missing
            // and 3 designs the indexes are 1, 0, 2, 1, 0. `missing` was above zero, so the index
            // cannot be negative.
            const Ref<GridItem> item =
                clutter[--missing % clutter.size()]->InstantiateNew(board, {tile}, player.Missions(), nullptr);
            item->Id = ++id;
            item->PutOn(board);
        }
    }
}

} // namespace

// Throws if the bot does not complete the mission within 48 hours of play, or if the board cannot
// be brought to `items`.
Ref<PlayerSave> MakeLateSave(ManualClock& clock, int items) {
    const Ref<PlayerSave> save = BoardPlayer::NewSave();
    Bot bot(save, clock);
    if (!bot.PlayUntil(MissionDescription::instances["lift_maribel_mist"], TimeSpan::FromHours(48))) {
        throw InvalidOperationException("The bot did not get as far as the last cloud");
    }
    save->playerData->playerLevel = PlayerLevel;
    LearnEveryRecipe(*save);
    FillStores(*save);
    BuyFurniture(*save);
    PutOffTheStory(*save);
    LetCustomersIn(*save);

    // Counted anew at each call, since both steps below change the board. An item on several tiles
    // counts once.
    const auto itemCount = [&] { return CountOf(save->gridSaveData->DistinctGridItems()); };
    // At most one of the two steps has work. With 70 items and 50 wanted, 20 are surplus and then
    // none are missing; with 30, the surplus is -20 and 20 are missing.
    ThinOut(bot.Player(), itemCount() - items);
    FillUp(bot.Player(), items - itemCount());
    // Either step can fall short, thinning out for want of items that may go and filling up for
    // want of free tiles.
    if (itemCount() != items) {
        throw ArgumentException(Format("The board cannot hold {0} items", items));
    }
    return save;
}

} // namespace Velmor
