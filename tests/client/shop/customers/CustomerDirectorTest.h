/*
 * Starts the real game with a controlled customer queue and provides builders for the customers,
 * orders and furniture that a test needs. The builders write into the live save data, which the
 * shop works from after EnterShop; the queries read the plan, the scene's obstacles or the
 * director's list. TrustOrder and StoryChain only return what they build, and the test has to
 * store it in the current slot itself. Whether somebody has entered before is kept in the client's
 * save data, apart from the engine's queue.
 */
#pragma once

#include "client/designdata/trust/TrustCharacterDataScriptable.h"
#include "client/frame/save/ClientCustomerSaveData.h"
#include "client/shop/customers/BaseCustomerMB.h"
#include "client/shop/customers/CustomerManagerMB.h"
#include "engine/base/TimeWrapper.h"
#include "engine/data/missions/MissionDescription.h"
#include "engine/data/resources/CraftRecipe.h"
#include "engine/data/resources/Resource.h"
#include "engine/data/shop/ShopObjectData.h"
#include "engine/data/trust/StoryChainData.h"
#include "engine/data/trust/TrustCharacterData.h"
#include "engine/data/trust/TrustOrderData.h"
#include "engine/logic/craft/CraftLogic.h"
#include "engine/save/CraftSaveData.h"
#include "engine/save/CustomerSaveData.h"
#include "engine/save/SaveSections.h"
#include "engine/state/customers/BaseCustomer.h"
#include "engine/state/customers/BaseOrder.h"
#include "engine/state/customers/CustomerManager.h"
#include "engine/state/missions/MissionContainer.h"
#include "engine/state/shop/FloorObjectGrids.h"
#include "engine/state/shop/PlacedShopObject.h"
#include "engine/state/shop/ShopGrid.h"
#include "engine/state/trust/UnlockedTrustCharacter.h"
#include "platform/nav/NavObstacle.h"
#include "platform/scene/World.h"
#include "tests/support/client/GameTest.h"
#include "tests/support/engine/TestDesign.h"

namespace Velmor {

/// The real game in its shop, with the customers that each test puts in the queue. No others are asked for.
class CustomerDirectorTest : public GameTest {
protected:
    void SetUp() override {
        StartGame();
        MissionContainer& missions = *MissionSaveData::Instance().MissionContainer;
        for (const char* name : {"first_merge", "customers_come"}) {
            const Ptr<const MissionDescription> mission = MissionDescription::GetInstanceOrDefaultByString(name);
            missions.completedMissions[mission->Id] = mission;
        }
        // The orders built below all ask for mint_tonic, so its recipe is unlocked here.
        CraftLogic::UnlockRecipe(CraftRecipe::GetInstanceOrDefaultByString("mint_tonic"),
                                 *CraftSaveData::Instance().recipeInventory, missions);
        // A time one day ahead is out of reach for even the longest test, which runs for about 240
        // seconds.
        Customers().timeSinceLastCustomer = TimeWrapper::UtcNow().AddDays(1);
    }

    // The frames give the shop time to set up its objects before a test looks them up. Save data
    // meant to shape the entry has to be written before this call.
    void EnterShop() {
        GoToShop();
        RunFrames(5);
    }

    static CustomerManager& Customers() { return *SaveData<CustomerSaveData>::Instance().customerManager; }
    // Usable only while the shop's manager exists: after EnterShop and until its object is
    // destroyed.
    static CustomerManagerMB& Director() { return *World::Find<CustomerManagerMB>(); }
    static ShopGrid& Grid() { return *SaveData<ShopGridSaveData>::Instance().ShopGrid; }

    // The returned customer is the very object in the queue, so a test can still change it there.
    // Ids are not checked for duplicates.
    static Ref<BaseCustomer> Waiting(int customerId) {
        const Ref<BaseCustomer> customer = MakeRef<BaseCustomer>();
        customer->customerId = customerId;
        const Ref<QuickOrder> order = MakeRef<QuickOrder>();
        order->cost = CraftedItemAmount(Amount(Resource::GetInstanceOrDefaultByString("mint_tonic")->Id, 1));
        customer->orders.push_back(order);
        Customers().activeCustomers.push_back(customer);
        return customer;
    }

    /// A customer who had entered before, and stands at the counter at once.
    static Ref<BaseCustomer> Entered(int customerId) {
        const Ref<BaseCustomer> customer = Waiting(customerId);
        ClientCustomerSaveData::Instance().CreateOrUpdateCustomer(*customer, true)->SetHasEntered(true);
        return customer;
    }

    /// The player knows the character.
    static Ref<UnlockedTrustCharacter> Meet(Ptr<const TrustCharacterData> character) {
        UnlockedTrustCharacters& characters = TrustCharacterSaveData::Instance().unlockedTrustCharacters;
        // Looking first keeps the list free of duplicates and makes repeated calls return the same
        // object, so trust earned later shows through each reference to it.
        if (const Ref<UnlockedTrustCharacter> known = UnlockedTrustCharacter::Find(characters, character->Id)) {
            return known;
        }
        characters.push_back(MakeRef<UnlockedTrustCharacter>(character));
        return characters.back();
    }

    /// A trust order of the first trust order design, with three sub-orders.
    static Ref<ActiveTrustOrder> TrustOrder(DateTime finish, bool served) {
        const Ref<ActiveTrustOrder> order = MakeRef<ActiveTrustOrder>();
        order->trustOrderData = TrustOrderData::instances.Values().at(0);
        Meet(order->trustOrderData->trustCharacter);
        for (int i = 0; i < 3; ++i) {
            const Ref<ActiveSubTrustOrder> sub = MakeRef<ActiveSubTrustOrder>();
            sub->cost = CraftedItemAmount(Amount(Resource::GetInstanceOrDefaultByString("mint_tonic")->Id, 1));
            sub->orderComplete = served;
            order->subOrders.push_back(sub);
        }
        order->orderFinish = finish;
        return order;
    }

    /// A trust order whose first sub-order is served, and whose character had entered.
    static Ref<ActiveTrustOrder> EnteredTrustOrder(DateTime finish) {
        const Ref<ActiveTrustOrder> order = TrustOrder(finish, false);
        // One served sub-order of three gives a finish something to pay out while the order as a
        // whole is still open.
        order->subOrders[0]->orderComplete = true;
        Customers().currentTrustOrder = order;
        HadEntered(*order->trustOrderData->trustCharacter);
        return order;
    }

    /// The chain at its first level of another character than the first trust order's, one with a model.
    static Ref<ActiveStoryChain> StoryChain(bool served) {
        const Ptr<const TrustCharacterData> trusted = TrustOrderData::instances.Values().at(0)->trustCharacter;
        Ptr<const TrustCharacterData> teller;
        // The first match is kept, since teller is then set. The design data must offer a
        // character with a valid model besides the trusted one, as teller is used right after the
        // loop. Two different characters let a trust order and a story chain be current together.
        for (const Ptr<const TrustCharacterDataScriptable>& asset : TrustCharacterDataScriptable::Instances.Values()) {
            if (!teller && asset->m_baseData.Get() != trusted.Get() && asset->m_modelRef.IsValid()) {
                teller = Ptr<const TrustCharacterData>(asset->m_baseData.Get());
            }
        }
        const Ref<ActiveStoryChain> chain = MakeRef<ActiveStoryChain>();
        chain->storyChain = Meet(teller)->CurrentStoryChain();
        const Ref<ActiveSubStoryOrder> sub = MakeRef<ActiveSubStoryOrder>();
        sub->cost = CraftedItemAmount(Amount(Resource::GetInstanceOrDefaultByString("mint_tonic")->Id, 1));
        sub->orderComplete = served;
        // With a single sub-order, served alone decides whether the whole chain is complete.
        chain->subOrders.push_back(sub);
        return chain;
    }

    /// The character had entered before, and stands in the shop at once.
    static void HadEntered(const TrustCharacterData& character) {
        ClientCustomerSaveData::Instance().CreateOrUpdateCharacterCustomer(character, true, false)->SetHasEntered(true);
    }

    /// Furniture of one tile, on the plan only.
    static void Cover(Point point) {
        const Ref<PlacedMainFloorShopObject> fern = PlacedShopObject::CreatePlaceable<PlacedMainFloorShopObject>(
            MainFloorShopObjectId("SO_PottedFern"), point, ShopOrientation::Up);
        Grid().mainFloorShopObjectGrid->placedMainFloorShopObjects.push_back(fern);
    }

    static int MainFloorShopObjectId(std::string_view name) {
        return BaseData<ShopObjectData>::GetInstanceOrDefaultByString(name)->Id;
    }

    static bool Covered(Point point) {
        // Each piece is asked itself, so one that spans several tiles counts on all of them.
        // Carpets lie in a grid of their own that is not searched, so a rug leaves its tiles free.
        return std::ranges::any_of(Grid().mainFloorShopObjectGrid->placedMainFloorShopObjects,
                                   [&](const Ref<PlacedMainFloorShopObject>& placed) { return placed->Covers(point); });
    }

    /// Inside the floor plan of a switched-on obstacle of another object: furniture, or a customer who stands.
    static bool InsideAnObstacle(Vector3 position, const Handle<SceneObject>& walker) {
        for (const Handle<NavObstacle>& obstacle : World::FindAll<NavObstacle>()) {
            bool own = false;
            // The obstacle may sit on a child of the walker, so the parents are followed to the
            // top in search of it.
            for (Handle<Transform> above = obstacle->GetTransform(); above; above = above->Parent()) {
                own = own || above->Owner() == walker;
            }
            if (!obstacle->IsActiveAndEnabled() || own) {
                continue;
            }
            const Box& box = obstacle->Bounds();
            // In the obstacle's own space its box lies along the axes even if the furniture is
            // turned. The fourth component of 1 makes the matrix's translation apply.
            const glm::mat4 toLocal = glm::inverse(obstacle->GetTransform()->LocalToWorld());
            const Vector3 local = Vector3(toLocal * glm::vec4(position, 1));
            // Height is left out of the check. For a box 1 wide and deep the limit is 0.5 - 0.05 =
            // 0.45 from its center: 0.44 in both directions is inside, 0.46 in either one is
            // outside.
            const Vector3 offset = glm::abs(local - box.center);
            // The agent's own radius keeps its middle this far out of the box.
            if (offset.x < box.size.x * 0.5f - 0.05f && offset.z < box.size.z * 0.5f - 0.05f) {
                return true;
            }
        }
        return false;
    }

    // Trust and story customers give an empty handle in the cast and drop out, while the
    // director's order is kept. The vector is a snapshot, so it has to be fetched again once
    // frames have run.
    static std::vector<Handle<BaseCustomerMB>> Regulars() {
        std::vector<Handle<BaseCustomerMB>> regulars;
        for (const Handle<CustomerMB>& customer : Director().CustomerMBs()) {
            if (const Handle<BaseCustomerMB> regular = As<BaseCustomerMB>(customer)) {
                regulars.push_back(regular);
            }
        }
        return regulars;
    }
};

} // namespace Velmor
