/*
 * Plays the shop's side of the game on the same save as the board player: customers, visiting
 * characters, workshop, city orders and furniture. `LookAround` moves the shop on with the clock,
 * creating customers, letting them walk in and seeing a character off; the other actions first
 * test whether they are possible, then call the game's logic and report the time spent to the
 * board player. What joins them is the record of when each visitor came in, for nobody can be
 * served before having walked to the counter. In these records `TimeWrapper::MinValue` is a mark
 * and not a time, and its meaning differs between ordinary customers and characters.
 */
#include "tools/bot/ShopPlayer.h"

#include <cmath>

#include "core/Lists.h"
#include "engine/base/EngineMath.h"
#include "engine/data/avatar/AvatarSwatch.h"
#include "engine/data/buyables/ShopBuyables.h"
#include "engine/data/customers/CustomerData.h"
#include "engine/data/customers/OrderData.h"
#include "engine/data/missions/MissionDescription.h"
#include "engine/data/resources/CraftRecipe.h"
#include "engine/data/shop/ShopObjectData.h"
#include "engine/logic/avatar/PlayerAvatarLogic.h"
#include "engine/logic/city/CityLogic.h"
#include "engine/logic/craft/CraftLogic.h"
#include "engine/logic/customers/CustomerLogic.h"
#include "engine/logic/customers/OrderLogic.h"
#include "engine/logic/shop/ShopBuyableLogic.h"
#include "engine/logic/shop/ShopGridLogic.h"
#include "engine/logic/trust/StoryChainLogic.h"
#include "engine/logic/trust/TrustOrderLogic.h"
#include "engine/save/PlayerSave.h"
#include "engine/state/city/Alliance.h"
#include "engine/state/city/AllianceBatchOrder.h"
#include "engine/state/city/AllianceBigOrder.h"
#include "engine/state/city/InvestmentBuildingState.h"
#include "engine/state/craft/CraftRecipeRecord.h"
#include "engine/state/craft/CraftSlot.h"
#include "engine/state/craft/RecipeInventory.h"
#include "engine/state/customers/BaseCustomer.h"
#include "engine/state/customers/CustomerManager.h"
#include "engine/state/missions/MissionContainer.h"
#include "engine/state/player/LevelUpRewardParameters.h"
#include "engine/state/resources/Inventory.h"
#include "engine/state/resources/ResourceLimitContainer.h"
#include "engine/state/shop/FurnitureInventory.h"
#include "engine/state/shop/ModuleGrid.h"
#include "engine/state/shop/PlacedShopObject.h"
#include "engine/state/shop/ShopGrid.h"
#include "engine/state/trust/TrustOrders.h"
#include "engine/state/trust/UnlockedTrustCharacter.h"

namespace Velmor {
namespace {

/// The shop's director lets customers in only after this, and its tutorial runs while it is open.
constexpr std::string_view FirstSale = "customers_come";

// Null if the data has no such mission. `LookAround` then treats the shop as open already, and
// `OpenTheShop` has nothing to do.
Ptr<const MissionDescription> FirstSaleMission() {
    return MissionDescription::GetInstanceOrDefaultByString(FirstSale);
}

// Overloaded for both kinds of sub-order, so that the same generic lambda can filter either list.
bool IsServed(const ActiveSubTrustOrder& order) {
    return order.orderComplete;
}

bool IsServed(const ActiveSubStoryOrder& order) {
    return order.orderComplete;
}

} // namespace

// The next arrivals start at `MinValue`, which makes the first one due at once, while `m_lastLook`
// starts at the present so that nobody can be recorded as having come before the bot began.
ShopPlayer::ShopPlayer(BoardPlayer& board)
    : m_board(board),
      m_nextCustomer(TimeWrapper::MinValue),
      m_nextTrustCharacter(TimeWrapper::MinValue),
      m_trustCharacterCame(TimeWrapper::MinValue),
      m_storyCharacterCame(TimeWrapper::MinValue),
      m_lastLook(TimeWrapper::UtcNow()) {
    // A game that is under way has its customers in the shop already.
    for (const Ref<BaseCustomer>& customer : Customers().activeCustomers) {
        // `MinValue` marks a customer who was inside before the bot began and so has no walk left
        // to make. Those who have not entered get no entry and wait for `LetCustomersIn`.
        if (customer->hasEntered) {
            m_cameIn[customer->customerId] = TimeWrapper::MinValue;
        }
    }
}

CustomerManager& ShopPlayer::Customers() const {
    return *Save().customerSaveData->customerManager;
}

// The inventory that rewards are claimed into, so what one action earns the next can spend.
Inventory& ShopPlayer::Purse() const {
    return *m_board.Claim().inventory;
}

int ShopPlayer::FloorTiles() const {
    return CountOf(Save().shopGridSaveData->ShopGrid->moduleGrid->availableTiles);
}

// For a character `MinValue` means not yet come, so the answer is false however late it is.
bool ShopPlayer::HasReachedCounter(DateTime came) const {
    return came != TimeWrapper::MinValue ? TimeWrapper::UtcNow() >= came + WalkTime : false;
}

// The mark `MinValue` has to be tested apart, because `HasReachedCounter` would take it for
// somebody who has not come. A customer without an entry is still outside, and one with no orders
// remaining is done.
std::vector<Ref<BaseCustomer>> ShopPlayer::CustomersAtCounter() const {
    return Where(Customers().activeCustomers, [this](const Ref<BaseCustomer>& customer) {
        const auto came = m_cameIn.find(customer->customerId);
        return came != m_cameIn.end() && customer->MissionsRemaining() > 0 &&
               (came->second == TimeWrapper::MinValue || HasReachedCounter(came->second));
    });
}

// A timed-out order no longer counts as at the counter, even though it stays current until
// `SeeOffTrustCharacter` can finish it.
bool ShopPlayer::IsTrustCharacterAtCounter() const {
    const Ref<ActiveTrustOrder>& order = Customers().currentTrustOrder;
    return order && !order->AllServed() && HasReachedCounter(m_trustCharacterCame) &&
           !CustomerLogic::TrustCustomerTimedOut(Customers());
}

bool ShopPlayer::IsShopFull() const {
    return CountOf(Customers().activeCustomers) >= CustomerData::instance->GetMaxCustomer(FloorTiles());
}

// There is no time limit here, unlike for the trust order: a story character waits until all is
// served.
bool ShopPlayer::IsStoryCharacterAtCounter() const {
    const Ref<ActiveStoryChain>& chain = Customers().currentStoryChain;
    return chain && !chain->AllServed() && HasReachedCounter(m_storyCharacterCame);
}

// Unserved sub-orders only, the trust order's before the story's. `MissingGoods` shares out the
// stock in this order. Characters count from the moment that their order is current, even before
// they have walked in.
std::vector<Ref<BaseOrder>> ShopPlayer::CharactersOrders() const {
    std::vector<Ref<BaseOrder>> open;
    if (const Ref<ActiveTrustOrder>& order = Customers().currentTrustOrder) {
        Append(open, Where(order->subOrders, [](const auto& sub) { return !IsServed(*sub); }));
    }
    if (const Ref<ActiveStoryChain>& chain = Customers().currentStoryChain) {
        Append(open, Where(chain->subOrders, [](const auto& sub) { return !IsServed(*sub); }));
    }
    return open;
}

// Sums over both characters, so if one asks for 2 of a good and the other for 1, the answer is 3.
int ShopPlayer::AskedByCharacters(Ptr<const Resource> good) const {
    return Sum(CharactersOrders(),
               [&](const Ref<BaseOrder>& order) { return order->cost.resource == good ? order->cost.amount : 0; });
}

// Lists what open orders ask for beyond what is held. The characters ask first and the customers
// after them, each customer with the current order only, so a shortage falls on the later ones. A
// good can appear several times, once for each order that lacks it.
std::vector<CraftedItemAmount> ShopPlayer::MissingGoods() const {
    std::vector<CraftedItemAmount> asked;
    const auto ask = [&](const BaseOrder& order) {
        // Orders without a cost, or whose cost is not a crafted good, cannot be met from the
        // workshop and are passed over.
        if (order.cost.resource && order.cost.IsCraftedItemAmount()) {
            asked.push_back(CraftedItemAmount(order.cost));
        }
    };
    for (const Ref<BaseOrder>& order : CharactersOrders()) {
        ask(*order);
    }
    for (const Ref<BaseCustomer>& customer : Customers().activeCustomers) {
        if (const Ref<BaseOrder> order = customer->MissionsRemaining() > 0 ? customer->CurrentOrder() : nullptr) {
            ask(*order);
        }
    }

    // What is in stock or in the workshop is set against the first to ask.
    std::map<int, int> at;
    for (const CraftedItemAmount& goods : asked) {
        // One entry for each good, however many orders ask for it, so that all of them draw on the
        // same stock.
        at.try_emplace(goods.resource->Id, Purse().GetAmount(goods.resource));
    }
    for (const Ref<CraftSlot>& slot : Save().craftSaveData->craftSlots) {
        // Work in progress counts as held, as does finished work not yet collected; otherwise the
        // same piece would be asked for again while it is being made.
        if (!slot->Empty()) {
            at[slot->craftedResource->Id] += slot->amount;
        }
    }
    std::vector<CraftedItemAmount> missing;
    for (const CraftedItemAmount& goods : asked) {
        int& held = at[goods.resource->Id];
        // `lacking` must be taken before `held` is lowered. With 3 held and orders of 2, 2 and 1,
        // the first lacks -1 and leaves 1, the second lacks 1 and leaves 0, and the third lacks 1;
        // two entries of 1 result.
        const int lacking = goods.amount - held;
        held = std::max(0, held - goods.amount);
        if (lacking > 0) {
            missing.push_back(CraftedItemAmount(goods.resource, lacking, goods.quality));
        }
    }
    return missing;
}

DateTime ShopPlayer::NextDelay(DateTime from) const {
    return from.AddSeconds(EngineMath::Random(FewestSecondsBetweenCustomers, MostSecondsBetweenCustomers));
}

// Brings the shop up to the present. It is meant to be called again as the clock moves: arrivals
// are dated within the time since the last look, so long gaps make them less exact.
void ShopPlayer::LookAround() {
    const DateTime now = TimeWrapper::UtcNow();
    const Ptr<const MissionDescription> firstSale = FirstSaleMission();
    // Until the first sale is completed nobody is created or let in here; that first customer is
    // the business of `OpenTheShop`.
    if (!firstSale || m_board.Missions().IsMissionCompleted(firstSale)) {
        const RecipeInventory& recipes = *Save().craftSaveData->recipeInventory;
        if (now > Customers().NextCustomerTime() && CustomerLogic::CanCreateCustomers(Customers(), FloorTiles(), now) &&
            recipes.GetRecordsCount() > 0) {
            CraftSaveData& crafts = *Save().craftSaveData;
            CustomerLogic::CreateQueuedCustomersServer(Customers(), FloorTiles(), Save().playerData->playerLevel,
                                                       recipes, Purse(), Save().allianceData->alliance,
                                                       recipes.GetRecentlyCrafted(), *crafts.recipeBuffManager,
                                                       m_board.Missions(), now);
        }
        LetCustomersIn(now);
        BringTrustCharacter(now);
    }
    // Outside the condition above, so that a character who is served or timed out can leave
    // whatever the state of the first sale.
    SeeOffTrustCharacter();
    Save().allianceData->alliance->TryImmediateUpdate();
    // Drops the entries of customers who have gone. `OpenTheShop` and the opening batch of
    // `LetCustomersIn` both go by what is left in the map.
    std::erase_if(m_cameIn, [this](const auto& entry) {
        return !Any(Customers().activeCustomers,
                    [&](const Ref<BaseCustomer>& customer) { return customer->customerId == entry.first; });
    });
    // Set last, because `LetCustomersIn` and `BringTrustCharacter` need the time of the previous
    // look as the earliest possible arrival.
    m_lastLook = now;
}

// One at a time, each after a random wait; but on coming into the shop, up to half of those who can stand in it are
// there already.
void ShopPlayer::LetCustomersIn(DateTime now) {
    const auto waiting = Where(Customers().activeCustomers, [this](const Ref<BaseCustomer>& customer) {
        return customer->MissionsRemaining() > 0 && !m_cameIn.contains(customer->customerId);
    });
    int batch = 0;
    // The exchange makes this branch run on the first call only, whether or not anybody is waiting
    // then.
    if (!std::exchange(m_hasLetInFirstCustomers, true)) {
        const int half = static_cast<int>(std::ceil(CustomerData::instance->GetMaxCustomer(FloorTiles()) * 0.5));
        // With room for 10, `half` is 5 and `lower` is 3, so the batch is drawn between 3 and 4.
        // With room for 2 both are 1, the range up to `half - 1` would be empty, and the batch is
        // simply 1.
        const int lower = static_cast<int>(std::ceil(half * 0.5));
        // If half the room is taken by those who were there already, nobody comes in as a batch.
        if (CountOf(m_cameIn) < half) {
            batch = lower >= half ? lower : EngineMath::Random(lower, half - 1);
        }
    }
    for (const Ref<BaseCustomer>& customer : waiting) {
        if (batch > 0) {
            --batch;
            m_cameIn[customer->customerId] = now;
        } else if (now > m_nextCustomer) {
            // The arrival is dated when it was due, not when it was noticed, but never before the
            // last look. Due at 10:05 with looks at 10:00 and 10:20, the customer came at 10:05;
            // due at 9:00, at 10:00. The next wait runs from that time, so one late look can let
            // in several.
            const DateTime came = std::max(m_nextCustomer, m_lastLook);
            m_cameIn[customer->customerId] = came;
            m_nextCustomer = NextDelay(came);
        }
    }
}

// Works in two steps: an order is made current first, and its character walks in once
// `m_nextTrustCharacter` has passed. The story's character goes by the same due time, though the
// story itself is begun by `StartStory`.
void ShopPlayer::BringTrustCharacter(DateTime now) {
    const UnlockedTrustCharacters& characters = Save().trustCharacterSaveData->unlockedTrustCharacters;
    MissionContainer& missions = m_board.Missions();
    if (!Customers().currentTrustOrder &&
        CustomerLogic::CanActivateTrustOrder(Customers(), characters, missions, 0, now, 0)) {
        CraftSaveData& crafts = *Save().craftSaveData;
        const auto activated = CustomerLogic::ActivateTrustOrderServer(
            Customers(), characters, Save().gridSaveData->cloudAreas, *crafts.recipeInventory,
            *crafts.recipeBuffManager, missions, 0, now, 0);
        const int tutorial = OrderData::instance->trustOrderTutorialCompleteMissionId;
        // An order without an end, or one taken while the tutorial's mission is in hand, belongs
        // to the tutorial, and its character is due at once instead of after a random wait.
        const bool isTutorial = activated.order->orderFinish == TimeWrapper::MinValue || missions.ContainsKey(tutorial);
        m_nextTrustCharacter = isTutorial ? now : NextDelay(now);
        // Clears the previous visit; with an old time left here, the new character would seem to
        // be at the counter already.
        m_trustCharacterCame = TimeWrapper::MinValue;
    }
    // The comparison is strict, so a character due `now` comes in at the next look after the clock
    // has moved, and is then dated back to the due time.
    if (Customers().currentTrustOrder && m_trustCharacterCame == TimeWrapper::MinValue && now > m_nextTrustCharacter) {
        m_trustCharacterCame = std::max(m_nextTrustCharacter, m_lastLook);
    }
    if (Customers().currentStoryChain && m_storyCharacterCame == TimeWrapper::MinValue && now > m_nextTrustCharacter) {
        m_storyCharacterCame = std::max(m_nextTrustCharacter, m_lastLook);
    }
}

// What was served is paid when the character leaves, whether or not the order is whole.
void ShopPlayer::SeeOffTrustCharacter() {
    // Does nothing unless the order is whole or its time has run out, and the game's logic agrees.
    // That makes it fit to be called both from each look and straight after a delivery.
    CustomerManager& customers = Customers();
    if (!customers.currentTrustOrder ||
        !(customers.currentTrustOrder->AllServed() || CustomerLogic::TrustCustomerTimedOut(customers)) ||
        !CustomerLogic::CanFinishTrustOrder(customers)) {
        return;
    }
    PlayerSave& save = Save();
    CustomerLogic::FinishTrustOrder(customers, Purse(), save.trustCharacterSaveData->unlockedTrustCharacters,
                                    *save.playerData, m_board.Missions(), m_board.Claim(),
                                    LevelUpRewardParameters(save));
    m_trustCharacterCame = TimeWrapper::MinValue;
    // The wait is shared, so it also holds back a story character who has not come in yet.
    m_nextTrustCharacter = NextDelay(TimeWrapper::UtcNow());
}

// Brings in the very first customer, which `LookAround` does not do before the first sale is
// completed. It needs the mission in hand, nobody inside and at least one recipe. Once it has let
// the customer in, the map is no longer empty and a second call returns false.
bool ShopPlayer::OpenTheShop() {
    const Ptr<const MissionDescription> firstSale = FirstSaleMission();
    if (!firstSale || !m_board.Missions().ContainsKey(firstSale->Id) || !m_cameIn.empty() ||
        Save().craftSaveData->recipeInventory->GetRecordsCount() == 0) {
        return false;
    }
    const DateTime now = TimeWrapper::UtcNow();
    // Customers may be in the list already without having come in; new ones are created only if
    // there are none, since the first in the list is needed below.
    if (Customers().activeCustomers.empty()) {
        if (!CustomerLogic::CanCreateCustomers(Customers(), FloorTiles(), now)) {
            return false;
        }
        CraftSaveData& crafts = *Save().craftSaveData;
        CustomerLogic::CreateQueuedCustomersServer(Customers(), FloorTiles(), Save().playerData->playerLevel,
                                                   *crafts.recipeInventory, Purse(), Save().allianceData->alliance,
                                                   crafts.recipeInventory->GetRecentlyCrafted(),
                                                   *crafts.recipeBuffManager, m_board.Missions(), now);
    }
    // The tutorial's customer is led to the counter at once; the others wait for the director.
    m_cameIn[Customers().activeCustomers.front()->customerId] = now - WalkTime;
    // Keeps `LetCustomersIn` from adding its opening batch later; the others then come one by one.
    m_hasLetInFirstCustomers = true;
    return m_board.Took(BoardPlayer::WindowTime + BoardPlayer::WindowTime);
}

// Starts the recipe in an empty slot and returns false if there is none. The slot has to be tested
// before `CanStartCraftItem` is asked about it.
bool ShopPlayer::Craft(CraftRecipeRecord& record) {
    CraftSaveData& crafts = *Save().craftSaveData;
    const Ref<CraftSlot> slot = CraftSlot::GetEmptyCraftSlot(crafts.craftSlots);
    const FurnitureInventory& furniture = *Save().shopGridSaveData->furnitureInventory;
    if (!slot || !CraftLogic::CanStartCraftItem(record, slot, Purse(), furniture)) {
        return false;
    }
    CraftLogic::StartCraftServer(record, *slot, *crafts.recipeBuffManager, furniture, m_board.Missions(),
                                 m_board.Claim(), Save().allianceData->alliance);
    return m_board.Took(BoardPlayer::WindowTime);
}

// Refuses while the work is unfinished or the store has no room for the whole amount; the goods
// then stay in the slot, which cannot take new work. A slot that completes at this very moment is
// ready.
bool ShopPlayer::Collect(CraftSlot& slot) {
    if (slot.Empty() || slot.completionTime > TimeWrapper::UtcNow() ||
        !Purse().resourceLimitContainer->CanAddAmountCrafted(slot.craftedResource, slot.amount)) {
        return false;
    }
    CraftLogic::CompleteCraftItem(slot, Purse(), m_board.Missions(), m_board.Claim());
    return m_board.Took(BoardPlayer::TapTime);
}

bool ShopPlayer::Serve(const Ref<BaseCustomer>& customer) {
    if (!Contains(CustomersAtCounter(), customer) || !CustomerLogic::CanCompleteOrder(*customer, Purse())) {
        return false;
    }
    PlayerSave& save = Save();
    const Ptr<const Resource> silver = Resource::instances[ResourceNames::Silver];
    // Added up before `CompleteOrder`, while the order being served is still the current one.
    // Rewards other than silver count as 0.
    m_silverTaken += Sum(customer->CurrentOrder()->rewards,
                         [&](const ResourceAmount& reward) { return reward.resource == silver ? reward.amount : 0; });
    CustomerLogic::CompleteOrder(Customers(), customer->customerId, Purse(), m_board.Missions(), *save.playerData,
                                 *save.customerSaveData->haggleManager, m_board.Claim(), LevelUpRewardParameters(save));
    ++m_ordersServed;
    return m_board.Took(BoardPlayer::WindowTime);
}

// Sends away only a customer who has reached the counter, and only if the haggling rules allow it.
// It does not count as an order served.
bool ShopPlayer::Reject(const Ref<BaseCustomer>& customer) {
    HaggleManager& haggle = *Save().customerSaveData->haggleManager;
    if (!Contains(CustomersAtCounter(), customer) || !CustomerLogic::CanRejectOrder(*customer, haggle)) {
        return false;
    }
    CustomerLogic::RejectOrder(Customers(), customer->customerId, haggle);
    return m_board.Took(BoardPlayer::WindowTime);
}

// Serves one part of the order at a time. An index that yields no sub-order, or one that is served
// already, returns false and changes nothing.
bool ShopPlayer::DeliverToTrustCharacter(int subOrderIndex) {
    CustomerManager& customers = Customers();
    if (!IsTrustCharacterAtCounter() || !CustomerLogic::CanTryCompleteTrustSubOrders(customers)) {
        return false;
    }
    const Ref<ActiveSubTrustOrder> sub = customers.currentTrustOrder->SubOrder(subOrderIndex);
    if (!sub || IsServed(*sub) || !OrderLogic::CanCompleteOrder(*sub, Purse())) {
        return false;
    }
    CustomerLogic::CompleteTrustSubOrder(subOrderIndex, customers, Purse(), m_board.Missions(), m_board.Claim());
    ++m_ordersServed;
    // If that was the last part, the character leaves now and the payment does not wait for the
    // next look.
    SeeOffTrustCharacter();
    return m_board.Took(BoardPlayer::WindowTime);
}

// Only one story can run at a time. The character does not appear at once: the arrival is cleared
// here, and `BringTrustCharacter` sets it at a later look.
bool ShopPlayer::StartStory(const Ref<UnlockedTrustCharacter>& character) {
    const UnlockedTrustCharacters& characters = Save().trustCharacterSaveData->unlockedTrustCharacters;
    if (Customers().currentStoryChain || !CustomerLogic::CanStartStoryChain(*character, characters)) {
        return false;
    }
    CustomerLogic::StartStoryChain(character->trustCharacter->Id, Customers(), characters, m_board.Missions(),
                                   m_board.Claim());
    m_storyCharacterCame = TimeWrapper::MinValue;
    return m_board.Took(BoardPlayer::WindowTime);
}

bool ShopPlayer::DeliverToStoryCharacter(int subOrderIndex) {
    CustomerManager& customers = Customers();
    if (!IsStoryCharacterAtCounter() || !CustomerLogic::CanCompleteStorySubOrder(subOrderIndex, customers, Purse())) {
        return false;
    }
    const bool isWhole =
        CustomerLogic::CompleteStorySubOrder(subOrderIndex, customers, Purse(), m_board.Missions(), m_board.Claim());
    ++m_ordersServed;
    // The chain is finished only when the last sub-order is in. The arrival is cleared with it, so
    // that the next story's character has to walk in first.
    if (isWhole) {
        CustomerLogic::FinishStoryChain(customers, Save().trustCharacterSaveData->unlockedTrustCharacters,
                                        m_board.Missions(), m_board.Claim());
        m_storyCharacterCame = TimeWrapper::MinValue;
    }
    return m_board.Took(BoardPlayer::WindowTime);
}

// Pays for a city order from the purse. `order` must be the very object that the city holds, as
// its batch is found by address; a copy with equal contents would match no batch and return false.
bool ShopPlayer::Deliver(AllianceBigOrder& order) {
    Alliance& city = *Save().allianceData->alliance;
    if (!order.CanComplete(Purse(), m_board.CityPlayerId())) {
        return false;
    }
    const auto batch = FirstOrDefault(city.batchOrders, [&](const Ref<AllianceBatchOrder>& any) {
        return Any(any->LiveOrders(), [&](const Ref<AllianceBigOrder>& live) { return live.Get() == &order; });
    });
    if (!batch) {
        return false;
    }
    CityLogic::CompleteBigOrder(city, *batch, order, Purse(), m_board.Missions(), *Save().dailyLiveOpsSaveData,
                                m_board.Claim(), m_board.CityPlayerId());
    // Comes after the last use of `order`, since the purge may drop orders that the city has
    // marked as deleted.
    city.PurgeDeletedOrders();
    ++m_cityOrdersDelivered;
    return m_board.Took(BoardPlayer::WindowTime);
}

bool ShopPlayer::Buy(Ptr<const ShopObjectBuyable> offer) {
    PlayerSave& save = Save();
    BuyableContainer& purchases = *save.buyableSaveData->buyableContainer;
    FurnitureInventory& furniture = *save.shopGridSaveData->furnitureInventory;
    const int playerLevel = save.playerData->playerLevel;
    const int townHall =
        save.allianceData->alliance->GetInvestmentState(InvestmentBuildingType::TownHall)->CurrentLevel();
    // The order of the tests matters, as each runs only if those before it held: offers priced in
    // gems are turned down first, nothing is purchased before the check has passed, and time is
    // spent only on a purchase that went through.
    return offer->baseCost.resource->Name != ResourceNames::Gem &&
           ShopObjectBuyableLogic::CanBuyShopObject(offer, playerLevel, townHall, furniture, Purse(), purchases) &&
           ShopObjectBuyableLogic::Purchase(offer, Purse(), furniture, playerLevel, townHall, *save.playerData,
                                            purchases, m_board.Missions(), m_board.Claim()) &&
           m_board.Took(BoardPlayer::WindowTime);
}

// Tries every facing on each available tile in turn and takes the first that fits; it does not
// look for a good spot. False means that no tile and facing would do, and the floor is left as it
// was.
bool ShopPlayer::Place(Ptr<const ShopObjectData> design) {
    ShopGrid& floor = *Save().shopGridSaveData->ShopGrid;
    FurnitureInventory& furniture = *Save().shopGridSaveData->furnitureInventory;
    for (const Point point : floor.moduleGrid->availableTiles) {
        for (const ShopOrientation facing : EnumValues<ShopOrientation>) {
            const Ref<PlacedShopObject> piece =
                PlacedShopObject::CreatePlaceable(design->Id, point, facing, design->GetPlaceableType());
            if (ShopGridLogic::CanPlaceFurniture(piece, floor, furniture)) {
                ShopGridLogic::PlaceFurniture(piece, floor, furniture);
                // Returning here also ends the walk over the floor's tiles before the changed
                // floor could be visited further.
                return m_board.Took(BoardPlayer::DragTime);
            }
        }
    }
    return false;
}

// Takes the first hair swatch, other than the one worn, that makes a valid avatar with what is
// unlocked. Returns false if there is no avatar, no hair swatch or no valid choice.
bool ShopPlayer::ChangeAvatar() {
    PlayerAvatarSaveData& section = *Save().playerAvatarSaveData;
    if (!section.playerAvatar || !section.playerAvatar->hairSwatch) {
        return false;
    }
    const Ptr<const AvatarSwatch> worn = section.playerAvatar->hairSwatch->baseSwatch;
    for (const Ptr<const AvatarSwatch> swatch : AvatarSwatch::instances.Values()) {
        if (swatch->swatchType != SwatchType::Hair || swatch == worn) {
            continue;
        }
        // The change is tried on a copy, which replaces the avatar in the save only once it is
        // found valid, so a refused swatch leaves the look alone.
        const Ref<PlayerAvatar> changed = section.playerAvatar->Copy();
        changed->hairSwatch->baseSwatch = swatch;
        if (PlayerAvatarLogic::PlayerAvatarValid(*changed, *section.avatarUnlockState)) {
            section.playerAvatar = changed;
            return m_board.Took(BoardPlayer::WindowTime + BoardPlayer::WindowTime);
        }
    }
    return false;
}

} // namespace Velmor
