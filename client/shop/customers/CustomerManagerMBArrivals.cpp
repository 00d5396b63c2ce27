// The director's regular customers: who comes, and their walk in and out.
#include "client/characters/models/CharacterModelController.h"
#include "client/characters/models/CustomerModelController.h"
#include "client/designdata/shop/CustomerScriptables.h"
#include "client/frame/save/ClientCustomerSaveData.h"
#include "client/frame/state/StateManager.h"
#include "client/server/RequestTaskQueueManager.h"
#include "client/server/wrappers/ShopValidation.h"
#include "client/shop/customers/BaseCustomerMB.h"
#include "client/shop/customers/CustomerManagerMB.h"
#include "client/shop/customers/CustomerManagerMBShared.h"
#include "client/shop/customers/StoryCustomerMB.h"
#include "client/shop/customers/TrustCustomerMB.h"
#include "client/shop/customers/panel/CustomerCanvas.h"
#include "engine/base/EngineMath.h"
#include "engine/logic/customers/CustomerLogic.h"
#include "engine/save/PlayerSave.h"
#include "engine/state/craft/RecipeInventory.h"
#include "engine/state/shop/ShopGrid.h"
#include "platform/assets/Instantiate.h"
#include "platform/nav/NavAgent.h"

namespace Velmor {

using namespace CustomerManagerShared;
namespace {

constexpr float WalkOutDelaySeconds = 1;
constexpr int AvoidanceWhenLeaving = 99;

} // namespace

// Asks the server for new customers once every gate is open: no request pending, no customer still
// due to call the server, the next customer time passed, room according to CustomerLogic, and at
// least one recipe record. The timer tick calls it again and again, so a closed gate only means a
// later try.
void CustomerManagerMB::QueueCustomers() {
    if (m_waitingForServer) {
        return;
    }
    const auto waiting = [](const Handle<CustomerMB>& customer) { return customer && customer->WaitingToCallServer; };
    // Customers on their way out count as well, since their own call to the server may still be
    // due.
    if (std::ranges::any_of(m_customerMBs, waiting) || std::ranges::any_of(m_removedMBs, waiting)) {
        return;
    }
    // One reading of the clock serves the check, the request and the creation of the customers, so
    // the three cannot disagree.
    const DateTime now = TimeWrapper::UtcNow();
    if (RequestTaskQueueManager::HasRequestQueued() || now <= m_customerManager->NextCustomerTime() ||
        !CustomerLogic::CanCreateCustomers(*m_customerManager, FloorTiles(), now) ||
        CraftSaveData::Instance().recipeInventory->GetRecordsCount() == 0) {
        return;
    }
    // Set before the request because the answer clears it; the other order could leave the wait on
    // after an immediate answer.
    SetWaitingForServer(true);
    // The answer holds its own reference, so it can enter the created customers even if the
    // director has been destroyed meanwhile.
    const Ref<CustomerManager> customerManager = m_customerManager;
    CustomerValidationWrapper::CreateCustomers(
        now, [self = Handle<CustomerManagerMB>(this), customerManager, now](const CreateCustomersResponse& response) {
            // Counted from the save and not with FloorTiles(), as the director may be gone by now.
            const int floorTiles =
                static_cast<int>(SaveData<ShopGridSaveData>::Instance().ShopGrid->moduleGrid->availableTiles.size());
            const std::vector<Ref<BaseCustomer>> created = CustomerLogic::CreateQueuedCustomersClient(
                *customerManager, response.CreatedCustomers, floorTiles, now);
            // The customers are created before this test, so leaving the shop skips only their
            // records and objects here, not the customers themselves.
            if (!self || self->SceneIsChanging()) {
                return;
            }
            self->m_waitingForServer = false;
            for (const Ref<BaseCustomer>& customer : created) {
                Records().CreateOrUpdateCustomer(*customer, true);
            }
            // Setup leaves the first spawn to this answer when a request is open. Later customers
            // come in through the timer tick.
            if (!self->m_hasSpawnedInitialBaseCustomers) {
                self->SpawnActiveBaseCustomers();
            }
        });
}

// Looks through loading, present and leaving customers, so that one still walking out is not given
// a second object. The same state object or an equal customerId counts as a match.
bool CustomerManagerMB::HasRegularObjectFor(const BaseCustomer& customer) const {
    const auto shows = [&](const Handle<CustomerMB>& object) {
        const Handle<BaseCustomerMB> regular = As<BaseCustomerMB>(object);
        return regular && regular->CustomerState &&
               (regular->CustomerState.Get() == &customer || regular->CustomerState->customerId == customer.customerId);
    };
    return std::ranges::any_of(m_loadingMBs, shows) || std::ranges::any_of(m_customerMBs, shows) ||
           std::ranges::any_of(m_removedMBs, shows);
}

void CustomerManagerMB::SpawnActiveBaseCustomers() {
    if (!m_spawnRequirementCompleted) {
        return;
    }
    std::vector<Ref<BaseCustomer>> candidates;
    for (const Ref<BaseCustomer>& customer : m_customerManager->activeCustomers) {
        if (customer->MissionsRemaining() > 0 && !HasRegularObjectFor(*customer)) {
            candidates.push_back(customer);
        }
    }
    int batch = 0;
    // The first spawn fills the shop to about half at once. With a maximum of 10, half is 5; if
    // fewer than 5 candidates had entered before, lower is 3 and the batch is drawn between 3 and
    // 4. Those who had entered come back in addition to the batch. With 5 or more of them, the
    // batch stays 0.
    if (!m_hasSpawnedInitialBaseCustomers) {
        const int max = CustomerData::instance->GetMaxCustomer(FloorTiles());
        const int half = static_cast<int>(std::ceil(max * 0.5));
        const int inside = static_cast<int>(std::ranges::count_if(candidates, [](const Ref<BaseCustomer>& candidate) {
            return Records().CreateOrUpdateCustomer(*candidate, false)->HasEntered();
        }));
        if (inside < half) {
            const int lower = static_cast<int>(std::ceil(half * 0.5));
            // When half is 1, lower is 1 too and the upper bound half - 1 would fall below it, so
            // lower is taken without a draw.
            batch = lower >= half ? lower : EngineMath::Random(lower, half - 1);
        }
        m_hasSpawnedInitialBaseCustomers = true;
    }
    for (const Ref<BaseCustomer>& candidate : candidates) {
        const Ref<ClientCustomer> record = Records().CreateOrUpdateCustomer(*candidate, false);
        if (record->HasEntered()) {
            AddBaseCustomer(candidate, record);
        } else if (!BaseCustomerCooldownIsDone()) {
            // Skips instead of ending the loop, because customers further on who had entered
            // before must still come back.
            continue;
        } else if (batch > 0) {
            // Marked as entered before the call, so AddBaseCustomer finds isNew false and treats a
            // batch member as somebody who was already in the shop.
            record->SetHasEntered(true);
            --batch;
            AddBaseCustomer(candidate, record);
        } else {
            // Starting the cooldown here makes the next newcomer in this loop fail the test above,
            // so one enters per cooldown, which by default lasts 15 to 60 seconds.
            NextCustomers()._nextBaseCustomerTime = TimeWrapper::UtcNow().AddSeconds(
                RandomDelaySeconds(m_randomCustomerDelaySecondsMin, m_randomCustomerDelaySecondsMax));
            AddBaseCustomer(candidate, record);
        }
    }
}

// The callbacks test their handle before use, so they do nothing once the director is gone. A null
// cardClicked, as regular customers pass, leaves displayClicked empty.
template <class View>
void CustomerManagerMB::SetupCallbacks(View& customer, CardAction cardClicked) {
    const Handle<CustomerManagerMB> self = this;
    CustomerMB::DisplayClickAction displayClicked;
    if (cardClicked) {
        displayClicked = [self, cardClicked](Handle<OrderDisplay> card) {
            if (self) {
                (self.Get()->*cardClicked)(card);
            }
        };
    }
    customer.SetupCallbacks(
        [self](Handle<CustomerMB> tapped) {
            if (self) {
                self->CustomerClicked(std::move(tapped));
            }
        },
        [self](int change) {
            if (self) {
                self->OrderDisplayArrowClicked(change);
            }
        },
        displayClicked, m_camera);
}

void CustomerManagerMB::AddBaseCustomer(const Ref<BaseCustomer>& baseCustomer, const Ref<ClientCustomer>& record) {
    // Must be read before the record is marked as entered, or no customer would ever count as new.
    const bool isNew = !record->HasEntered();
    record->SetHasEntered(true);
    const Handle<CustomerManagerMB> self = this;
    const Handle<BaseCustomerMB> customer = SpawnCustomer<BaseCustomer>(
        m_customerPrefab, baseCustomer, record, m_baseCustomerRef, nullptr,
        [self, isNew](Handle<BaseCustomerMB> loaded) {
            // The director is used unchecked here because SpawnCustomer tests it before calling
            // this function.
            self->SetupCallbacks(*loaded, nullptr);
            self->WalkIn(loaded, isNew);
            self->m_customerMBs.push_back(loaded);
            loaded->WhenShown([loaded] {
                const std::vector<Ptr<const CustomerPresetScriptable>>& presets =
                    CustomerDataScriptable::First()->m_customerPresets;
                // The preset index is assigned only after SpawnCustomer has returned, so it is
                // read when the model is shown and not captured earlier. An index outside the list
                // leaves the model as it is.
                const Handle<CustomerModelController> model = As<CustomerModelController>(loaded->ModelController);
                if (model && loaded->CharacterPresetIndex >= 0 &&
                    loaded->CharacterPresetIndex < static_cast<int>(presets.size())) {
                    model->SetPreset(presets[loaded->CharacterPresetIndex]);
                }
            });
        });
    if (!customer) {
        return;
    }
    // An index of -1 means that no look has been drawn yet. Members of the first batch arrive with
    // isNew false but can still hold -1, so they go on to draw one.
    if (!isNew && record->m_characterPresetIndex != -1) {
        customer->CharacterPresetIndex = record->m_characterPresetIndex;
        return;
    }
    const int count = static_cast<int>(CustomerDataScriptable::First()->m_customerPresets.size());
    std::vector<int> free;
    // Collects the looks that no other regular customer wears, including those still loading or
    // walking out. With four presets and 0 and 2 in use, free holds 1 and 3.
    for (int index = 0; index < count; ++index) {
        const bool taken = std::ranges::any_of(AllCustomerObjects(), [&](const Handle<CustomerMB>& object) {
            const Handle<BaseCustomerMB> regular = As<BaseCustomerMB>(object);
            // The new customer is itself among these objects by now, so it has to be left out.
            return regular && regular != customer && regular->CharacterPresetIndex == index;
        });
        if (!taken) {
            free.push_back(index);
        }
    }
    // With every look taken, customers share look 0. This also keeps the list from being empty
    // when the draw below picks an index from it.
    if (free.empty()) {
        free.push_back(0);
    }
    const int chosen = free[EngineMath::Random(static_cast<int>(free.size()))];
    record->m_characterPresetIndex = chosen;
    customer->CharacterPresetIndex = chosen;
}

// Picks the tile first, then sends the customer from where it stands past the road turn and the
// door to that tile. The destination is fixed at this moment.
void CustomerManagerMB::WalkIn(const Handle<CustomerMB>& customer, bool isNew) {
    const Handle<ShopGridTile> tile = GetCustomerPoint(customer);
    const Handle<CustomerManagerMB> self = this;
    customer->Move(
        customer->GetTransform()->Position(),
        {m_entryPoints.m_roadTurn->Position(), m_entryPoints.m_shopDoor->Position(), StandingPosition(tile)},
        [self, customer] {
            // Either one may be destroyed while the walk lasts, so both are tested on arrival.
            if (self && customer) {
                self->AfterCustomerWalkedIn(customer);
            }
        },
        !isNew, 0);
}

// Clones the customer at the street point, gives it its state and record, and asks for its model.
// The customer is returned without waiting for the model; until that arrives it is kept in
// m_loadingMBs, where the searches for existing customers find it. onLoaded runs only with a
// model, a living director and the shop scene still current, so it need not test these itself.
template <class T, class View>
Handle<View> CustomerManagerMB::SpawnCustomer(const Handle<View>& prefab, const Ref<T>& customerState,
                                              const Ref<ClientCustomer>& record, const AssetReference& modelRef,
                                              Ptr<const TrustCharacterData> character,
                                              std::type_identity_t<std::function<void(Handle<View>)>> onLoaded) {
    const Handle<View> customer =
        Clone(prefab, GetTransform().Get(), Placement{m_entryPoints.m_mainPoint->Position(), Quaternion(1, 0, 0, 0)});
    customer->Owner()->SetActive(true);
    customer->SetCustomer(customerState, record);
    if (StateManager::HasState("ShopGridManagerMB")) {
        customer->SetVisibility(false);
    }
    m_loadingMBs.push_back(customer);
    if (modelRef.IsValid()) {
        const Handle<CustomerManagerMB> self = this;
        customer->SetCharacter(modelRef, std::move(character),
                               [self, customer, onLoaded](Handle<CharacterModelController> model) {
                                   if (!self || !customer) {
                                       return;
                                   }
                                   // Taken off the loading list before the outcomes divide, so a
                                   // failed load does not leave an entry behind.
                                   Erase(self->m_loadingMBs, Handle<CustomerMB>(customer));
                                   if (!model) {
                                       // Without a model there is nothing to dress or show.
                                       customer->DestroyCustomer();
                                       return;
                                   }
                                   if (self->SceneIsChanging()) {
                                       return;
                                   }
                                   onLoaded(customer);
                               });
    }
    return customer;
}

void CustomerManagerMB::AfterCustomerWalkedIn(const Handle<CustomerMB>& customer) {
    LookAtPlayerAvatar(customer);
    // The order card is switched on only now, once the walk to the counter is over.
    customer->SetOrderDisplayActive(true);
    // The arrival may change how many customers can be selected. The arrows need at least two,
    // since with one there is nobody to switch to.
    if (m_customerCanvas->IsCanvasEnabled()) {
        m_customerCanvas->UpdateArrowButtons(GetSelectableCustomerCount() > 1);
    }
}

void CustomerManagerMB::CustomerWalkOut(const Handle<CustomerMB>& customer) {
    customer->NavMeshAgent()->SetAvoidancePriority(AvoidanceWhenLeaving);
    // Stays listed until the walk ends, so that HasRegularObjectFor and the choice of looks still
    // count the leaving customer.
    m_removedMBs.push_back(customer);
    const Handle<CustomerManagerMB> self = this;
    customer->Move(
        customer->GetTransform()->Position(),
        {m_exitPoints.m_shopDoor->Position(), m_exitPoints.m_roadTurn->Position(),
         m_exitPoints.m_mainPoint->Position()},
        [self, customer] {
            // The tests are separate because the object has to be destroyed at the end of the walk
            // even when the director is gone.
            if (self) {
                Erase(self->m_removedMBs, customer);
            }
            if (customer) {
                customer->Owner()->Destroy();
            }
        },
        false, WalkOutDelaySeconds);
}

// Drops list entries only; no object is destroyed here. Loading customers go only when their
// object is gone, whatever their state, and leaving ones are taken off their own list when
// CustomerWalkOut ends.
void CustomerManagerMB::RemoveNullCustomers() {
    const auto gone = [](const auto& customer) { return !customer || !customer->CustomerStateIsValid(); };
    std::erase_if(m_customerMBs, gone);
    std::erase_if(m_trustCustomerMBs, gone);
    std::erase_if(m_storyCustomerMBs, gone);
    std::erase_if(m_loadingMBs, [](const Handle<CustomerMB>& customer) { return !customer; });
}

// Builds a new list on each call and removes dead handles, so callers may dereference each entry
// and change the member lists while they go through it.
std::vector<Handle<CustomerMB>> CustomerManagerMB::AllCustomerObjects() const {
    std::vector<Handle<CustomerMB>> all = m_loadingMBs;
    all.insert(all.end(), m_customerMBs.begin(), m_customerMBs.end());
    all.insert(all.end(), m_removedMBs.begin(), m_removedMBs.end());
    std::erase_if(all, [](const Handle<CustomerMB>& customer) { return !customer; });
    return all;
}

// For the trust and story characters, which CustomerManagerMBTrust.cpp brings in.
template Handle<TrustCustomerMB> CustomerManagerMB::SpawnCustomer(
    const Handle<TrustCustomerMB>&, const Ref<ActiveTrustOrder>&, const Ref<ClientCustomer>&, const AssetReference&,
    Ptr<const TrustCharacterData>, std::type_identity_t<std::function<void(Handle<TrustCustomerMB>)>>);
template Handle<StoryCustomerMB> CustomerManagerMB::SpawnCustomer(
    const Handle<StoryCustomerMB>&, const Ref<ActiveStoryChain>&, const Ref<ClientCustomer>&, const AssetReference&,
    Ptr<const TrustCharacterData>, std::type_identity_t<std::function<void(Handle<StoryCustomerMB>)>>);
// The template's body is in this source file, so the versions used elsewhere must be instantiated
// here or linking fails. The one for regular customers arises from its use in AddBaseCustomer.
template void CustomerManagerMB::SetupCallbacks(TrustCustomerMB&, CardAction);
template void CustomerManagerMB::SetupCallbacks(StoryCustomerMB&, CardAction);

} // namespace Velmor
