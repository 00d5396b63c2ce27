/*
 * Gives the random player its shop half: the design data that a game needs and the list of shop
 * actions with their odds. An action reads the current save, collects the choices that the rules
 * allow, picks one at random and plays it on both sides, or returns false without playing. A
 * choice is mostly carried over as an index, an id or a position, so that each side finds its own
 * object. Where the server draws or times something, its answer is stored in a local that the
 * client's part reads afterwards. SetUpShop has to run before the first action, since it fills the
 * members that hold the offers.
 */
#include "tests/engine/parity/RandomShopPlay.h"

#include "engine/data/player/LevelUpReward.h"
#include "engine/data/shop/ShopSkinData.h"
#include "engine/logic/buyables/BoardBuyableLogic.h"
#include "engine/logic/buyables/OfferBuyableLogic.h"
#include "engine/logic/craft/CraftLogic.h"
#include "engine/logic/craft/UnlockCraftSlotLogic.h"
#include "engine/logic/customers/CustomerLogic.h"
#include "engine/logic/customers/OrderLogic.h"
#include "engine/logic/shop/FurnitureRules.h"
#include "engine/logic/shop/ShopBuyableLogic.h"
#include "engine/logic/shop/ShopGridLogic.h"
#include "engine/logic/shop/ShopSkinRules.h"
#include "engine/logic/trust/StoryChainLogic.h"
#include "engine/logic/trust/TrustOrderLogic.h"
#include "engine/state/craft/CraftSlot.h"
#include "tests/support/engine/ShopDesign.h"

namespace Velmor {
namespace {

using namespace TestResource;
using namespace TestShop;
using namespace CustomerLogic;
using namespace ShopGridLogic;

/// The places in the list of the entries that pass the test: what names an entry on both sides.
template <class List, class Test>
std::vector<int> IndicesWhere(const List& list, Test test) {
    // Places come in ascending order: if the second and the last of four entries pass, the result
    // is {1, 3}. An empty result makes WithAny refuse the action.
    return Where(std::views::iota(0, CountOf(list)), [&](int index) { return test(*list[index]); });
}

// The caller has to name the Kind with which the id was designed, since the purchase rules take
// the concrete type.
template <class Kind>
Ptr<const Kind> Offer(int id) {
    return Cast<Kind>(Buyable::GetInstance(id));
}

struct Spot {
    Point position;
    ShopOrientation orientation;
};

/// A random one that passes the test, or none if a number of tries finds none.
template <class Test>
std::vector<Spot> FindSpot(Test test) {
    // There are 7 * 7 * 4 = 196 spots, so thirty tries hit a single fitting one about one time in
    // seven. An empty result therefore does not prove that nothing fits. The vector holds at most
    // one spot, the form that WithAny takes.
    for (int tries = 0; tries < 30; ++tries) {
        const Spot spot{{EngineMath::Random(7), EngineMath::Random(7)}, ShopOrientation{EngineMath::Random(4)}};
        if (test(spot)) {
            return {spot};
        }
    }
    return {};
}

// Creates a new object on each call, so a rule that runs for both sides does not put one shared
// object into two plans.
Ref<PlacedShopObject> Thing(int id, Spot spot) {
    return PlacedShopObject::CreatePlaceable(id, spot.position, spot.orientation,
                                             ShopObjectData::GetInstance(id)->GetPlaceableType());
}

// Like Thing, but with the module type and with Nook as the design, so every room that these
// actions place is a Nook.
Ref<PlacedModule> Room(Spot spot) {
    return PlacedShopObject::CreatePlaceable<PlacedModule>(Nook, spot.position, spot.orientation);
}

FurnitureType KindOf(int id) {
    return ShopObjectData::GetInstance(id)->GetFurnitureType();
}

/// The objects that their own position names. Of two decorations on one corner tile, only the first is.
PlacedShopObjects Standing(const ShopGrid& plan) {
    PlacedShopObjects objects;
    Append(objects, plan.mainFloorShopObjectGrid->placedMainFloorShopObjects);
    Append(objects, plan.carpetGrid->placedCarpets);
    Append(objects, plan.wallGrid->placedWallShopObjects);
    // The move and remove rules take a position instead of an object. One that the lookup does not
    // return for its own position would make them act on its neighbour, so it is left out.
    return Where(objects, [&](const Ref<PlacedShopObject>& object) {
        return plan.GetPlaceableOnTile(object->Position(), object->GetPlaceableType()) == object;
    });
}

/// The rooms that may leave their place.
std::vector<Ref<PlacedModule>> LooseRooms(const ShopGrid& plan) {
    // A room has to be removable itself, none of its own objects may reach outside it, and no
    // object of a connected room may reach into it. MoveRoom and RemoveRoom share this test.
    return Where(plan.moduleGrid->AllModules(), [&](const Ref<PlacedModule>& room) {
        return CanRemoveModule(room->Position(), plan) && GetObjectsOnModuleOutOfBounds(room, plan).empty() &&
               GetObjectsOnConnectedModulesExtendingIntoThisModule(room, plan).empty();
    });
}

} // namespace

void RandomShopPlay::SetUpShop() {
    // With chances this high, free, double and better crafts come up often in one game, which
    // exercises the server's answer that StartCraft passes on to the client.
    for (const int id : {Potion, Tome, Ring}) {
        CraftRecipe& recipe = EditRecipe(id);
        recipe.UncommonCraftChance = recipe.RareCraftChance = 0.4F;
        recipe.craftBoosts = {{CraftBoostType::FreeCraftChance, 30},
                              {CraftBoostType::DoubleCraftChance, 30},
                              {CraftBoostType::UnlockRecipe, 0, Elixir}};
    }
    LevelUpReward& reward = AddDesign<LevelUpReward>(1, "second_level");
    reward.Level = 2;
    reward.UnlockedRecipes = {CraftRecipe::GetInstance(Ring)};
    // No more than the base capacity, so that rewards often meet a full store.
    inventory().resourceLimitContainer->materialContainerAmount = 0;

    // AddOffer numbers an offer from 6000 plus the count of existing buyables: with 12 registered,
    // this one would get 6012 and the next 6013.
    auto& materials = AddOffer<ResourceBuyable>("materials");
    materials.rewards = {Amount(MagePaper, 4), Amount(AlchemyHerbs, 20)};
    auto& goods = AddOffer<ResourceBuyable>("goods");
    goods.rewards = Select(std::array{Potion, Tome, Ring}, [](int id) { return Amount(id, 3, ItemQuality::Common); });
    // The members keep the addresses of the designs, so these have to stay registered for as long
    // as the game runs.
    m_packs = {&materials, &goods};
    m_craftSpeedUp = &AddOffer<GemSpeedUpBuyable>("speed_up_craft");

    auto& trustPack = AddOffer<TrustPackBuyable>("trust");
    trustPack.character = TrustCharacterData::GetInstance(Ada);
    trustPack.tokenAmount = 40;
    trustPack.rewards = {Amount(Iron, 3)};
    m_trustPack = &trustPack;
    AddTrustLevels(Ada);
    AddTrustLevels(Bo);
    // Equals the 100 that AddTrustLevels asks for a level, so Ada starts with enough progress for
    // one.
    Regular(Ada).trustProgress = 100;
}

/// More than any game reaches, each with the order and the story of the first.
void RandomShopPlay::AddTrustLevels(int characterId) {
    // Level 1 uses the designs whose id is the character's own, and these must already exist
    // because they are dereferenced here. The loop adds levels 2 to 20, and the requirement list
    // gets twenty entries of 100.
    constexpr int Levels = 20;
    const TrustOrderData& firstOrder = *TrustOrderData::GetInstance(characterId);
    const StoryChainData& firstStory = *StoryChainData::GetInstance(characterId);
    EditRegular(characterId).levelRequirements.assign(Levels, {100});
    for (int level = 2; level <= Levels; ++level) {
        // Character 3 would get the ids 302 to 320. Levels have to stay below 100, or the ids
        // would run into those of the next character.
        const int id = characterId * 100 + level;
        AddDesign<TrustOrderData>(id, Format("order{0}", id), [&](TrustOrderData& order) {
            order.trustCharacter = firstOrder.trustCharacter;
            order.trustLevel = level;
            order.firstSubOrderSlot = firstOrder.firstSubOrderSlot;
            order.secondSubOrderSlot = firstOrder.secondSubOrderSlot;
            order.thirdSubOrderSlot = firstOrder.thirdSubOrderSlot;
        });
        AddDesign<StoryChainData>(id, Format("story{0}", id), [&](StoryChainData& story) {
            story.trustCharacter = firstStory.trustCharacter;
            story.trustCharacterLevel = level;
            story.subOrders = firstStory.subOrders;
        });
    }
}

// The tickets are weighed against those of the board and of the mission actions in one common
// draw, so raising one number lowers the odds of the others. Serving a regular has more tickets
// than letting one in, as one order takes several servings. The lambdas hold `this` and must not
// outlive the object.
std::vector<RandomPlay::Action> RandomShopPlay::ShopActions() {
    return {
        {"start a craft", 4, [this] { return StartCraft(); }},
        {"speed up a craft", 1, [this] { return SpeedUpCraft(); }},
        {"collect a craft", 4, [this] { return CollectCraft(); }},
        {"buy a craft slot", 1, [this] { return BuyCraftSlot(); }},
        {"buy a better quality", 1, [this] { return BuyQuality(); }},
        {"buy a pack", 2, [this] { return BuyPack(); }},
        {"let customers in", 2, [this] { return LetCustomersIn(); }},
        {"serve", 3, [this] { return Serve(); }},
        {"reject", 1, [this] { return Reject(); }},
        {"discount", 1, [this] { return Discount(); }},
        {"surcharge", 2, [this] { return Surcharge(); }},
        {"chat", 1, [this] { return Chat(); }},
        {"propose", 1, [this] { return Propose(); }},
        {"let a regular in", 4, [this] { return LetRegularIn(); }},
        {"serve a regular", 6, [this] { return ServeRegular(); }},
        {"finish a trust order", 4, [this] { return SeeRegularOff(false); }},
        {"reject a trust order", 2, [this] { return SeeRegularOff(true); }},
        {"buy trust", 1, [this] { return BuyTrust(); }},
        {"start a story", 3, [this] { return StartStory(); }},
        {"serve a story", 3, [this] { return ServeStory(); }},
        {"finish a story", 3, [this] { return FinishStory(); }},
        {"buy furniture", 2, [this] { return BuyFurniture(); }},
        {"place an object", 4, [this] { return PlaceObject(); }},
        {"move an object", 2, [this] { return MoveObject(); }},
        {"remove an object", 1, [this] { return RemoveObject(); }},
        {"upgrade an object", 1, [this] { return UpgradeObject(); }},
        {"buy floor tiles", 2, [this] { return BuyFloorTiles(); }},
        {"place a room", 2, [this] { return PlaceRoom(); }},
        {"move a room", 2, [this] { return MoveRoom(); }},
        {"remove a room", 1, [this] { return RemoveRoom(); }},
        {"buy a skin", 1, [this] { return BuySkin(); }},
        {"paint", 1, [this] { return Paint(); }},
    };
}

bool RandomShopPlay::StartCraft() {
    using namespace CraftLogic;
    const Side now{*save};
    const Ref<CraftSlot> empty = CraftSlot::GetEmptyCraftSlot(now.craft.craftSlots);
    // CanStartCraftItem has to refuse when there is no empty slot, since the slot is dereferenced
    // once a recipe has been chosen.
    const auto possible = IndicesWhere(recipes().playerCraftRecipes, [&](const CraftRecipeRecord& recipe) {
        return CanStartCraftItem(recipe, empty, now.inventory, now.furniture);
    });
    return WithAny(possible, [&](int index) {
        Ref<CraftSlot> answer;
        bool refunded = false;
        Play(
            [&](Side& s) {
                // The server looks for the slot again among its own; `empty` comes from the save
                // and serves the client's part. `answer` then carries the time, quality and amount
                // that the server settled on.
                answer = CraftSlot::GetEmptyCraftSlot(s.craft.craftSlots);
                refunded = StartCraftServer(*s.craft.recipeInventory->playerCraftRecipes[index], *answer,
                                            *s.craft.recipeBuffManager, s.furniture, s.missions, s.claim,
                                            s.save.allianceData->alliance);
            },
            [&](Side& c) {
                CraftRecipeRecord& recipe = *recipes().playerCraftRecipes[index];
                // The prediction comes first, because the costs it returns are what the next call
                // reconciles with the server's answer and the refund.
                const auto costs = StartCraftItemClient_Predict(recipe, *empty, c.furniture, c.missions, c.claim);
                StartCraftItemClient(recipe, *empty, answer->completionTime, TimeWrapper::UtcNow(), answer->itemQuality,
                                     answer->amount, refunded, c.furniture, c.inventory, costs);
            });
    });
}

bool RandomShopPlay::SpeedUpCraft() {
    // A craft that completes at this very moment is not running any more: CollectCraft tests for
    // `<=` where this tests for `>`, so a filled slot belongs to one action or the other.
    const auto isRunning = [](const CraftSlot& slot) { return slot.completionTime > TimeWrapper::UtcNow(); };
    return WithAny(IndicesWhere(save->craftSaveData->craftSlots, isRunning), [&](int index) {
        Play([&](Side& s) {
            EXPECT_TRUE(GemSpeedUpBuyableLogic::Purchase(*s.craft.craftSlots[index], m_craftSpeedUp, s.inventory,
                                                         s.buyables, s.work, s.missions, s.claim));
        });
    });
}

bool RandomShopPlay::CollectCraft() {
    // Empty is asked first, because an empty slot has no resource whose id could be read. A
    // finished craft also waits until the store has room for its whole amount.
    const auto isReady = [&](const CraftSlot& slot) {
        return !slot.Empty() && slot.completionTime <= TimeWrapper::UtcNow() &&
               inventory().CanAddResource(Amount(slot.craftedResource->Id, slot.amount, slot.itemQuality));
    };
    return WithAny(IndicesWhere(save->craftSaveData->craftSlots, isReady), [&](int index) {
        Play([&](Side& s) {
            CraftLogic::CompleteCraftItem(*s.craft.craftSlots[index], s.inventory, s.missions, s.claim);
        });
    });
}

bool RandomShopPlay::BuyCraftSlot() {
    using namespace UnlockCraftSlotLogic;
    // Drawn once, so that the check and both sides speak of the same kind of slot.
    const bool premium = EngineMath::RandomRoll(0.5F);
    Ref<CraftSlot> slot;
    return PlayIf(
        CanUnlockNextCraftSlot(premium, save->craftSaveData->craftSlots, player(), inventory()),
        [&](Side& s) {
            slot = UnlockNextCraftSlotServer(premium, s.craft.craftSlots, s.player, s.inventory, s.missions, s.claim)
                       .newSlot;
            // Numbers the slot by the count after the unlock, and before it is sent, so that the
            // client receives the same Id.
            slot->Id = CountOf(s.craft.craftSlots);
        },
        [&](Side& c) {
            UnlockNextCraftSlotClient(premium, c.craft.craftSlots, c.player, c.inventory, c.missions, c.claim,
                                      Sent(slot));
        });
}

bool RandomShopPlay::BuyQuality() {
    using namespace UpgradeCraftedItemQualityBuyableLogic;
    // Draws one of four combinations, Potion or Tome in Uncommon or Rare. The action refuses if
    // that one cannot be upgraded, even when another could be; a later attempt may draw it.
    const CraftedItemAmount good(Good(Pick(std::array{Potion, Tome})), 1,
                                 Pick(std::array{ItemQuality::Uncommon, ItemQuality::Rare}));
    return BuyIf(CanUpgradeRecentlyCraftedItem(good, inventory()), [&](Side& s) {
        return Purchase(good, Offer<UpgradeCraftedItemQualityBuyable>(QualityUpgrade), s.inventory, s.buyables,
                        s.missions, s.claim);
    });
}

bool RandomShopPlay::BuyPack() {
    const Ptr<const ResourceBuyable> pack = Pick(m_packs);
    // The whole reward has to fit, for example all 20 herbs and 4 papers. The price is not checked
    // here: at one gem a pack, even 5000 actions leave most of the 100,000 gems that the fixture
    // gives.
    return BuyIf(inventory().CanAddResource(pack->rewards), [&](Side& s) {
        return ResourceBuyableLogic::Purchase(pack, s.inventory, s.work, s.buyables, s.missions, s.claim);
    });
}

bool RandomShopPlay::LetCustomersIn() {
    // The floor tiles and the time are read once, before either side plays, so the check, the
    // server and the client work from the same values.
    const int floorTiles = CountOf(Side{*save}.plan.moduleGrid->availableTiles);
    const DateTime now = TimeWrapper::UtcNow();
    std::vector<Ref<BaseCustomer>> arrivals;
    return PlayIf(
        CanCreateCustomers(customers(), floorTiles, now),
        [&](Side& s) {
            arrivals = CreateQueuedCustomersServer(s.customers, floorTiles, s.player.playerLevel,
                                                   *s.craft.recipeInventory, s.inventory, s.save.allianceData->alliance,
                                                   {}, *s.craft.recipeBuffManager, s.missions, now);
        },
        [&](Side& c) { CreateQueuedCustomersClient(c.customers, Sent(arrivals), floorTiles, now); });
}

// Both sides deal with the customer at the same index, which relies on their lists having the same
// order. If no client function is given, the server's one runs for both; one is needed where the
// server draws something or the two sides call different rules.
bool RandomShopPlay::Deal(const std::function<bool(const BaseCustomer&)>& allowed, const Dealing& server,
                          const Dealing& client) {
    return WithAny(IndicesWhere(customers().activeCustomers, allowed), [&](int index) {
        Play([&](Side& s) { server(s, *s.customers.activeCustomers[index]); },
             [&](Side& c) { (client ? client : server)(c, *c.customers.activeCustomers[index]); });
    });
}

bool RandomShopPlay::Serve() {
    return Deal([&](const BaseCustomer& customer) { return CanCompleteOrder(customer, inventory()); },
                [](Side& s, BaseCustomer& customer) {
                    // The id is read from the customer of the side that is playing, and the
                    // level-up parameters come from that side's save, as an order may raise the
                    // player's level.
                    CompleteOrder(s.customers, customer.customerId, s.inventory, s.missions, s.player, s.haggle,
                                  s.claim, LevelUpRewardParameters(s.save));
                });
}

bool RandomShopPlay::Reject() {
    return Deal([&](const BaseCustomer& customer) { return CanRejectOrder(customer, haggle()); },
                [](Side& s, BaseCustomer& customer) { RejectOrder(s.customers, customer.customerId, s.haggle); });
}

bool RandomShopPlay::Discount() {
    return Deal(CanDiscount, [](Side& s, BaseCustomer& customer) { DiscountOrder(customer, s.haggle); });
}

bool RandomShopPlay::Surcharge() {
    return Deal([&](const BaseCustomer& customer) { return CanSurcharge(customer, haggle()); },
                [](Side& s, BaseCustomer& customer) { SurchargeOrder(customer, s.haggle, s.missions, s.claim); });
}

bool RandomShopPlay::Chat() {
    // The server draws the multiplier and the client has to apply the same one, so it is kept here
    // between the two parts.
    int sign = 0;
    return Deal(
        CanChat,
        [&](Side& s, BaseCustomer& customer) { sign = ChatWithCustomerServer(customer, s.haggle).randomMultiplier; },
        [&](Side& c, BaseCustomer& customer) { ChatWithCustomer(customer, c.haggle, sign); });
}

bool RandomShopPlay::Propose() {
    const auto candidates = GetAllProposableOrders(inventory(), customers(), recipes(), recipeBuffs());
    // Pick needs at least one entry; on an empty list it would dereference the end.
    if (candidates.empty()) {
        return false;
    }
    const Ref<QuickOrder> order = Pick(candidates);
    // One order is drawn and then a customer is sought for it. If no customer can take it, Deal
    // refuses without trying the other candidates.
    return Deal(
        [&](const BaseCustomer& customer) {
            return CanProposeOrder(*order, customer, haggle(), inventory(), recipes());
        },
        [&](Side& s, BaseCustomer& customer) {
            // The order was found in the current save before either side played, so here the
            // server is the one that receives it through Sent, while the client uses it directly.
            ProposeOrderServer(customer, Sent(order), s.haggle, s.player.playerLevel, *s.craft.recipeInventory,
                               s.inventory, {}, {}, *s.craft.recipeBuffManager);
        },
        [&](Side& c, BaseCustomer& customer) {
            ProposeOrderClient(customer, order, c.haggle, recipes(), recipeBuffs());
        });
}

bool RandomShopPlay::LetRegularIn() {
    // One time for the check and the server. The client gets the server's reset time and window
    // index instead of working out its own.
    const DateTime now = TimeWrapper::UtcNow();
    ActivatedTrustOrder answer;
    return PlayIf(
        CanActivateTrustOrder(customers(), characters(), missions(), 0, now, 0),
        [&](Side& s) {
            answer = ActivateTrustOrderServer(s.customers, s.characters, s.grid.cloudAreas, *s.craft.recipeInventory,
                                              *s.craft.recipeBuffManager, s.missions, 0, now, 0);
        },
        [&](Side& c) {
            ActivateTrustOrderClient(Sent(answer.order), c.customers, c.characters, 0, answer.resetTime,
                                     answer.timeWindowIndex);
        });
}

bool RandomShopPlay::ServeRegular() {
    const auto canServe = [&](const ActiveSubTrustOrder& order) {
        return !order.orderComplete && OrderLogic::CanCompleteOrder(order, inventory());
    };
    // The order is tested for null first, because its suborders are read in the last operand.
    // Suborders that are already complete are skipped, so repeated calls work through the rest.
    return customers().currentTrustOrder && CanTryCompleteTrustSubOrders(customers()) &&
           WithAny(IndicesWhere(customers().currentTrustOrder->subOrders, canServe), [&](int index) {
               Play([&](Side& s) { CompleteTrustSubOrder(index, s.customers, s.inventory, s.missions, s.claim); });
           });
}

bool RandomShopPlay::SeeRegularOff(bool rejected) {
    // `rejected` selects the check here and the rule below; the two have to stay a pair, or a rule
    // would run on an order that it was not asked about.
    return PlayIf(rejected ? CanRejectTrustOrder(customers()) : CanFinishTrustOrder(customers()), [&](Side& s) {
        const auto end = rejected ? RejectTrustOrder : FinishTrustOrder;
        end(s.customers, s.inventory, s.characters, s.player, s.missions, s.claim, LevelUpRewardParameters(s.save));
    });
}

bool RandomShopPlay::BuyTrust() {
    using namespace TrustPackBuyableLogic;
    return BuyIf(IsTrustPackAvailable(m_trustPack, characters()), [&](Side& s) {
        return Purchase(m_trustPack, s.inventory, s.characters, s.buyables, s.missions, s.claim);
    });
}

bool RandomShopPlay::StartStory() {
    // The character is drawn before the check, so an attempt can refuse although the other one's
    // story could start.
    const int id = Pick(std::array{Ada, Bo});
    return PlayIf(CanStartStoryChain(Regular(id), characters()),
                  [&](Side& s) { StartStoryChain(id, s.customers, s.characters, s.missions, s.claim); });
}

bool RandomShopPlay::ServeStory() {
    // Gives 0 or 1, so this action serves the first two suborders of a story and no others.
    const int index = EngineMath::Random(2);
    return PlayIf(customers().currentStoryChain && CanCompleteStorySubOrder(index, customers(), inventory()),
                  [&](Side& s) { CompleteStorySubOrder(index, s.customers, s.inventory, s.missions, s.claim); });
}

bool RandomShopPlay::FinishStory() {
    return PlayIf(CanFinishStoryChain(customers()),
                  [](Side& s) { FinishStoryChain(s.customers, s.characters, s.missions, s.claim); });
}

bool RandomShopPlay::BuyFurniture() {
    using namespace ShopObjectBuyableLogic;
    const Side now{*save};
    const auto offer = Offer<ShopObjectBuyable>(OfferOf(Pick(std::array{Bookshelf, Table, Rug, Painting, Banner})));
    // Read before the purchase and passed to both sides, so that they use the level for which the
    // check was made, even if the purchase changes it.
    const int level = now.player.playerLevel;
    return BuyIf(CanBuyShopObject(offer, level, 0, now.furniture, now.inventory, now.buyables), [&](Side& s) {
        return Purchase(offer, s.inventory, s.furniture, level, 0, s.player, s.buyables, s.missions, s.claim);
    });
}

bool RandomShopPlay::PlaceObject() {
    const Side now{*save};
    // Offers just the designs of which at least one lies in the store; the object is chosen before
    // a spot is sought for it.
    const auto inStore = Where(ShopObjectData::instances, [&](Ptr<const ShopObjectData> design) {
        return now.furniture.InventoryCount(design) > 0;
    });
    if (inStore.empty()) {
        return false;
    }
    const int id = Pick(inStore)->Id;
    const auto fits = [&](Spot spot) {
        return now.plan.CanPlace(Thing(id, spot), Thing(id, spot)->GetPlaceableType());
    };
    return WithAny(FindSpot(fits), [&](Spot spot) {
        Play([&](Side& s) {
            // Calls Thing again for each side instead of reusing the one from the check, so each
            // plan gets an object of its own.
            ApplyPlaceRule(Thing(id, spot), s.plan, s.furniture, *s.inventory.resourceLimitContainer);
        });
    });
}

bool RandomShopPlay::MoveObject() {
    const ShopGrid& plan = Side{*save}.plan;
    const PlacedShopObjects objects = Standing(plan);
    if (objects.empty()) {
        return false;
    }
    const Ref<PlacedShopObject> object = Pick(objects);
    // The id and the old position are taken before Play, since the move changes where the object
    // stands and both sides have to start from the same place.
    const int id = object->BasePlaceableId;
    const Point from = object->Position();
    // CanPlace also receives the object that is being moved. PlaceObject has none on the plan yet
    // and leaves that argument out.
    const auto fits = [&](Spot spot) { return plan.CanPlace(Thing(id, spot), object->GetPlaceableType(), object); };
    return WithAny(FindSpot(fits), [&](Spot to) {
        Play([&](Side& s) {
            ApplyMoveRule(KindOf(id), from, to.position, to.orientation, object->GetPlaceableType(), s.plan,
                          s.furniture);
        });
    });
}

bool RandomShopPlay::RemoveObject() {
    return WithAny(Standing(Side{*save}.plan), [&](const Ref<PlacedShopObject>& object) {
        // Copied before Play for the same reason as in MoveObject: both sides have to remove at
        // the same position.
        const Point at = object->Position();
        Play([&](Side& s) {
            ApplyRemoveRule(KindOf(object->BasePlaceableId), at, object->GetPlaceableType(), s.plan, s.furniture,
                            *s.inventory.resourceLimitContainer);
        });
    });
}

bool RandomShopPlay::UpgradeObject() {
    using namespace ShopObjectUpgradeBuyableLogic;
    const Side now{*save};
    const auto offer = Offer<ShopObjectUpgradeBuyable>(Upgrade);
    const auto upgradable =
        Where(now.plan.mainFloorShopObjectGrid->placedMainFloorShopObjects, [&](const auto& object) {
            // Kind None is ruled out first, because the upgradable object is dereferenced in the
            // next operand. Carpets and wall objects are not considered, as the list holds the
            // main floor alone.
            return KindOf(object->BasePlaceableId) != FurnitureType::None &&
                   CanUpgradeWithBuyable(offer, *now.furniture.GetUpgradableShopObject(*object), now.inventory,
                                         now.player, now.buyables);
        });
    return WithAny(upgradable, [&](const Ref<PlacedMainFloorShopObject>& object) {
        Play([&](Side& s) {
            EXPECT_TRUE(Purchase(offer, *s.furniture.GetUpgradableShopObject(*object), s.inventory, s.furniture,
                                 s.player, s.buyables, s.missions, s.claim));
        });
    });
}

bool RandomShopPlay::BuyFloorTiles() {
    using namespace FloorTileBuyableLogic;
    const auto pack = Offer<FloorTileBuyable>(Pick(std::array{TilesForSilver, TilesForGems}));
    // The rule answers whether the limit would be exceeded, hence the negation. BuyIf then expects
    // the purchase to succeed, so the starting silver and gems have to last for the whole game.
    return BuyIf(!WillPurchaseExceedLimit(pack, inventory(), Side{*save}.plan),
                 [&](Side& s) { return Purchase(pack, s.inventory, s.buyables, s.missions, s.claim); });
}

bool RandomShopPlay::PlaceRoom() {
    const ShopGrid& plan = Side{*save}.plan;
    const auto fits = [&](Spot spot) {
        // Both conditions are part of the spot test, so a player who cannot afford a room uses up
        // the thirty tries and the action refuses.
        return CanAffordModule(Room(spot), inventory()) && CanPlaceModule(Room(spot), plan);
    };
    return WithAny(FindSpot(fits), [&](Spot spot) {
        Play([&](Side& s) { PlaceModule(Room(spot), s.plan, s.furniture, s.inventory, s.missions, s.claim); });
    });
}

bool RandomShopPlay::MoveRoom() {
    const ShopGrid& plan = Side{*save}.plan;
    const auto rooms = LooseRooms(plan);
    if (rooms.empty()) {
        return false;
    }
    const Ref<PlacedModule> room = Pick(rooms);
    // Kept by value, since MoveModule finds the room by its old position on both sides.
    const Point from = room->Position();
    const auto fits = [&](Spot spot) { return plan.CanPlace(Room(spot), PlaceableType::Module, room); };
    return WithAny(FindSpot(fits), [&](Spot to) {
        Play([&](Side& s) {
            MoveModule(from, to.position, to.orientation, s.plan, s.furniture, *s.inventory.resourceLimitContainer);
        });
    });
}

bool RandomShopPlay::RemoveRoom() {
    // Picks among positions instead of rooms, so both sides remove at the same point without
    // holding on to a room that is going away.
    return WithAny(Select(LooseRooms(Side{*save}.plan), &PlacedModule::Position),
                   [&](Point at) { Play([&](Side& s) { RemoveModule(at, s.plan, s.furniture, s.inventory); }); });
}

bool RandomShopPlay::BuySkin() {
    const Ptr<const ShopSkinData> skin = ShopSkinData::GetInstance(Pick(std::array{Marble, Damask}));
    // Looks at the record of purchases alone. Paint depends on this action, as it waits until both
    // of these skins are unlocked.
    return BuyIf(BuyableLogic::ConsumableContainerStateValid(skin->buyable, buyables()), [&](Side& s) {
        return ShopSkinBuyableLogic::Purchase(skin, s.player, s.inventory, s.buyables, s.missions, s.claim);
    });
}

bool RandomShopPlay::Paint() {
    const ShopGrid& plan = Side{*save}.plan;
    // The tile and the wall are drawn before the check, so the plan must have at least one of each
    // even when the action refuses. Both sides then paint the same places.
    const Point tile = Pick(plan.moduleGrid->availableTiles);
    const RoomWall wall = Pick(plan.wallGrid->availableWalls);
    return PlayIf(IsFloorSkinUnlocked(Marble, buyables()) && IsWallpaperUnlocked(Damask, buyables()), [&](Side& s) {
        SetFloorSkins({tile}, Marble, s.plan);
        SetWallpapers({wall}, Damask, s.plan);
    });
}

} // namespace Velmor
