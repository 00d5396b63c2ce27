// The director's trust and story customers, and what the server answers them.
#include "client/characters/cutscenes/CutsceneManager.h"
#include "client/characters/trust/TrustTokenReceivedWindow.h"
#include "client/designdata/trust/TrustCharacterDataScriptable.h"
#include "client/frame/save/ClientCustomerSaveData.h"
#include "client/frame/save/SaveManager.h"
#include "client/server/wrappers/ShopValidation.h"
#include "client/shop/customers/CustomerManagerMB.h"
#include "client/shop/customers/CustomerManagerMBShared.h"
#include "client/shop/customers/StoryCustomerMB.h"
#include "client/shop/customers/TrustCustomerMB.h"
#include "client/shop/customers/TrustOrderDisplay.h"
#include "client/ui/tooltips/TooltipManager.h"
#include "client/ui/windows/WindowManager.h"
#include "engine/base/EngineMath.h"
#include "engine/data/trust/StoryChainData.h"
#include "engine/logic/trust/StoryChainLogic.h"
#include "engine/logic/trust/TrustOrderLogic.h"
#include "engine/save/PlayerSave.h"
#include "engine/state/missions/MissionContainer.h"
#include "engine/state/player/LevelUpRewardParameters.h"

namespace Velmor {

using namespace CustomerManagerShared;
namespace {

constexpr float StoryTooltipSeconds = 2;

// Closes currentTrustOrder in the save data, as rejected or as finished. It takes the
// CustomerManager and not the director, so that SendTrustFinish can still call it from an answer
// that arrives after the shop scene has gone. With no current order it changes nothing.
void ApplyTrustFinish(CustomerManager& customerManager, bool rejected) {
    if (!customerManager.currentTrustOrder) {
        return;
    }
    PlayerSave& save = SaveManager::SaveInstance();
    Inventory& inventory = *ResourceSaveData::Instance().inventory;
    if (rejected) {
        CustomerLogic::RejectTrustOrder(customerManager, inventory, Characters(), *save.playerData, Missions(),
                                        ClaimMissionRewardParameters(save), LevelUpRewardParameters(save));
    } else {
        CustomerLogic::FinishTrustOrder(customerManager, inventory, Characters(), *save.playerData, Missions(),
                                        ClaimMissionRewardParameters(save), LevelUpRewardParameters(save));
    }
}

// The story chain's counterpart of ApplyTrustFinish, with the same early return when no chain is
// current.
void ApplyStoryFinish(CustomerManager& customerManager) {
    if (!customerManager.currentStoryChain) {
        return;
    }
    CustomerLogic::FinishStoryChain(customerManager, Characters(), Missions(),
                                    ClaimMissionRewardParameters(SaveManager::SaveInstance()));
}

// Null both for a null character and for one without a registered asset, so callers test the
// result before they read models or cutscenes from it.
Ptr<const TrustCharacterDataScriptable> AssetOf(Ptr<const TrustCharacterData> character) {
    return character && TrustCharacterDataScriptable::Instances.ContainsKey(*character)
               ? TrustCharacterDataScriptable::Instances[*character]
               : nullptr;
}

/// The story-chain cutscene of the character's present level; empty when it has none.
AssetReference StoryCutscene(Ptr<const TrustCharacterData> character, bool start) {
    // The chain is looked up at the time of the call. The end cutscene is therefore picked in
    // QueueUIAfterStoryCustomer, before ApplyStoryFinish changes the save. A null or still locked
    // character yields an empty reference, which callers filter with IsValid.
    const Ref<UnlockedTrustCharacter> unlocked =
        character ? UnlockedTrustCharacter::Find(Characters(), character->Id) : nullptr;
    if (!unlocked) {
        return {};
    }
    const StoryChainScriptable& chain =
        TrustCharacterDataScriptable::GetLevelRequirementScriptable(*unlocked).m_storyChain;
    return start ? chain.m_startCutscene : chain.m_endCutscene;
}

} // namespace

// Decides whether a customer may walk in, with three results: none means it must wait and heldBack
// is set, true means it enters for the first time, false means it had entered before and is merely
// shown again. heldBack is cleared first, so an earlier wait does not outlast a successful call.
std::optional<bool> CustomerManagerMB::CharacterEnters(ClientCharacterCustomer& record, bool& heldBack) {
    heldBack = false;
    bool isNew = false;
    if (!record.HasEntered()) {
        // Story customers come through here too, so they wait for the same trust cooldown. A
        // record that has already entered skips the check.
        if (!TrustCustomerCooldownIsDone()) {
            heldBack = true;
            return std::nullopt;
        }
        isNew = true;
    }
    record.SetHasEntered(true);
    return isNew;
}

// Shared by trust and story customers: T is the order or chain state, View its scene object, and
// shown names the member list that holds such views. The customer joins that list and
// m_customerMBs in the callback, so until the view has been handed over neither list contains it.
template <class T, class View>
void CustomerManagerMB::SpawnCharacterCustomer(const Handle<View>& prefab, const Ref<T>& customerState,
                                               const Ref<ClientCharacterCustomer>& record,
                                               Ptr<const TrustCharacterData> character, bool isNew,
                                               CardAction cardClicked,
                                               std::vector<Handle<View>> CustomerManagerMB::* shown) {
    // Without an asset the spawn still goes ahead, with an empty model reference.
    const Ptr<const TrustCharacterDataScriptable> asset = AssetOf(character);
    const Handle<CustomerManagerMB> self = this;
    SpawnCustomer<T>(prefab, customerState, record, asset ? AssetReference(asset->m_modelRef) : AssetReference(),
                     character, [self, isNew, cardClicked, shown](Handle<View> loaded) {
                         self->SetupCallbacks(*loaded, cardClicked);
                         self->WalkIn(loaded, isNew);
                         (self.Get()->*shown).push_back(loaded);
                         self->m_customerMBs.push_back(loaded);
                     });
}

// An order counts as a tutorial one when it has no finish time (MinValue) or while the tutorial's
// mission is among the active regular missions. ActivateTrustCustomer then adds no random delay
// before the next trust customer.
bool CustomerManagerMB::IsTutorialTrustOrder(const ActiveTrustOrder& trustOrder) {
    const int tutorial = OrderData::instance ? OrderData::instance->trustOrderTutorialCompleteMissionId : 0;
    return trustOrder.orderFinish == TimeWrapper::MinValue ||
           std::ranges::any_of(Missions().activeRegularMissions(), [&](const Ref<ActiveMission>& mission) {
               return mission->MissionDescriptionId == tutorial;
           });
}

// Brings the view of a trust order into the shop if it may enter now. It serves new orders and
// ones that were already running; isNewCustomer is passed on to the record, while CharacterEnters
// decides whether this is a first entry.
void CustomerManagerMB::AddTrustCustomer(const Ref<ActiveTrustOrder>& trustOrder, bool isNewCustomer) {
    if (!trustOrder || !trustOrder->trustOrderData) {
        return;
    }
    const Ptr<const TrustCharacterData> character = trustOrder->trustOrderData->trustCharacter;
    const Ref<ClientCharacterCustomer> record =
        Records().CreateOrUpdateCharacterCustomer(*character, isNewCustomer, trustOrder->hasEntered);
    // Checked after the record is created or updated, so the record exists even while the spawn
    // requirement still keeps the customer out. AddStoryCustomer has no such condition.
    if (!m_spawnRequirementCompleted) {
        return;
    }
    const std::optional<bool> isNew = CharacterEnters(*record, m_hasUnspawnedTrustCustomer);
    if (!isNew) {
        return;
    }
    SpawnCharacterCustomer(m_trustCustomerPrefab, trustOrder, record, character, *isNew,
                           &CustomerManagerMB::TrustOrderDisplayClicked, &CustomerManagerMB::m_trustCustomerMBs);
}

// Works like AddTrustCustomer, but keeps its own held-back flag and may open with a cutscene.
void CustomerManagerMB::AddStoryCustomer(const Ref<ActiveStoryChain>& storyChain, bool isNewCustomer) {
    if (!storyChain || !storyChain->storyChain) {
        return;
    }
    const Ptr<const TrustCharacterData> character = storyChain->storyChain->trustCharacter;
    const Ref<ClientCharacterCustomer> record =
        Records().CreateOrUpdateCharacterCustomer(*character, isNewCustomer, storyChain->hasEntered);
    // Only the story customer's own wait ends here: a trust customer held back stays so.
    const std::optional<bool> isNew = CharacterEnters(*record, m_hasUnspawnedStoryCustomer);
    if (!isNew) {
        return;
    }
    // Tied to the first entry, so showing a chain again whose customer has already entered does
    // not replay the start cutscene.
    if (*isNew) {
        if (const AssetReference cutscene = StoryCutscene(character, true); cutscene.IsValid()) {
            CutsceneManager::PlayCutscene(cutscene);
        }
    }
    SpawnCharacterCustomer(m_storyCustomerPrefab, storyChain, record, character, *isNew,
                           &CustomerManagerMB::StoryOrderDisplayClicked, &CustomerManagerMB::m_storyCustomerMBs);
}

// Tries again to bring in a story customer that CharacterEnters had turned away. The flag is
// cleared up front; if the cooldown is still running, AddStoryCustomer sets it again and a later
// call can retry.
void CustomerManagerMB::SpawnHeldBackStoryCustomer() {
    m_hasUnspawnedStoryCustomer = false;
    const Ref<ActiveStoryChain>& chain = m_customerManager->currentStoryChain;
    // Keeps the current chain from getting a second view when one in the list already shows it.
    const bool shown = std::ranges::any_of(m_storyCustomerMBs, [&](const Handle<StoryCustomerMB>& customer) {
        return customer && customer->CustomerState == chain;
    });
    if (chain && !shown) {
        AddStoryCustomer(chain, false);
    }
}

// Asks the server for a new trust order once the local rules allow one. The wait flag is raised
// before the request and lowered at the end of the answer, after the customer has been added.
void CustomerManagerMB::ActivateTrustCustomer() {
    const DateTime now = TimeWrapper::UtcNow();
    if (!CustomerLogic::CanActivateTrustOrder(*m_customerManager, Characters(), Missions(), 0, now, 0)) {
        return;
    }
    SetWaitingForServer(true);
    // Captured by the callback next to the director's handle, so the answer can be stored even
    // when the director no longer exists.
    const Ref<CustomerManager> customerManager = m_customerManager;
    CustomerValidationWrapper::ActivateTrustOrder([self = Handle<CustomerManagerMB>(this),
                                                   customerManager](const ActivatedTrustOrderResponse& response) {
        // Runs before the check of self: the order belongs to the save, and leaving the shop must
        // not lose it.
        const Ref<ActiveTrustOrder> order =
            CustomerLogic::ActivateTrustOrderClient(response.activeTrustOrder, *customerManager, Characters(), 0,
                                                    response.trustOrderResetTime, response.trustWindow);
        if (!self) {
            return;
        }
        const DateTime now = TimeWrapper::UtcNow();
        // Set before AddTrustCustomer, whose CharacterEnters check asks about the trust cooldown.
        // With delays of 30 and 60, an ordinary order puts the time 30 to 60 seconds ahead; a
        // tutorial order puts it at now.
        NextCustomers()._nextTrustCustomerTime =
            IsTutorialTrustOrder(*order) ? now
                                         : now.AddSeconds(RandomDelaySeconds(self->m_randomCustomerDelaySecondsMin,
                                                                             self->m_randomCustomerDelaySecondsMax));
        self->AddTrustCustomer(order, true);
        self->m_waitingForServer = false;
    });
}

// Returns true when a request was sent, and false when there is no customer or order, the time has
// not run out, or a finish for this customer is already under way.
bool CustomerManagerMB::RemoveOldTrustCustomer(const Handle<TrustCustomerMB>& trustCustomer) {
    if (!trustCustomer || !m_customerManager->currentTrustOrder ||
        !CustomerLogic::TrustCustomerTimedOut(*m_customerManager)) {
        return false;
    }
    if (FinishIsPending(trustCustomer)) {
        return false;
    }
    SetWaitingForServer(true);
    // A timeout is sent as a finish and not as a rejection.
    SendTrustFinish(trustCustomer, false);
    return true;
}

// A null customer is not tracked, so it does not count as pending.
bool CustomerManagerMB::FinishIsPending(const Handle<CustomerMB>& customer) const {
    return customer && Contains(m_pendingFinishes, customer);
}

// Sends the finish or rejection of the current order and leaves view and save alone until the
// answer comes. m_pendingFinishes holds the customer meanwhile, so a second call for the same one
// returns without another request. A null customer is allowed: then just the save is updated.
void CustomerManagerMB::SendTrustFinish(const Handle<CustomerMB>& customer, bool rejected) {
    if (FinishIsPending(customer)) {
        return;
    }
    if (customer) {
        m_pendingFinishes.push_back(customer);
    }
    const Ref<CustomerManager> customerManager = m_customerManager;
    const auto answer = [self = Handle<CustomerManagerMB>(this), customer, customerManager,
                         rejected](const BaseResponse& response) {
        if (!self) {
            // The shop was left meanwhile: the save still follows the answer.
            ApplyTrustFinish(*customerManager, rejected);
            return;
        }
        // The entry comes off the pending list before the customer is sent away. The wait flag is
        // lowered here as well, because RemoveOldTrustCustomer raises it before sending.
        Erase(self->m_pendingFinishes, customer);
        self->m_waitingForServer = false;
        if (rejected) {
            self->ServerRejectTrustOrder(response, customer);
        } else {
            self->ServerFinishTrustOrder(response, customer);
        }
    };
    if (rejected) {
        CustomerValidationWrapper::RejectTrustOrder(answer);
    } else {
        CustomerValidationWrapper::FinishTrustOrder(answer);
    }
}

// Follows SendTrustFinish, including the pending list and the answer after the shop was left, but
// does not touch m_waitingForServer.
void CustomerManagerMB::SendStoryFinish(const Handle<CustomerMB>& customer) {
    if (FinishIsPending(customer)) {
        return;
    }
    if (customer) {
        m_pendingFinishes.push_back(customer);
    }
    const Ref<CustomerManager> customerManager = m_customerManager;
    CustomerValidationWrapper::FinishStoryChain(
        [self = Handle<CustomerManagerMB>(this), customer, customerManager](const BaseResponse& response) {
            if (!self) {
                ApplyStoryFinish(*customerManager);
                return;
            }
            Erase(self->m_pendingFinishes, customer);
            self->ServerFinishStoryOrder(response, customer);
        });
}

// The view goes first and the save second: QueueUIAfterTrustCustomer reads the current order and
// the trust progress, which must still be those from before the finish. If the customer is null or
// of another kind, the save is updated alone.
void CustomerManagerMB::ServerFinishTrustOrder(const BaseResponse& /*response*/, const Handle<CustomerMB>& customer) {
    if (const Handle<TrustCustomerMB> trust = As<TrustCustomerMB>(customer)) {
        QueueUIAfterTrustCustomer(trust);
    }
    ApplyTrustFinish(*m_customerManager, false);
}

// Keeps the same order as ServerFinishTrustOrder, for the same reason.
void CustomerManagerMB::ServerRejectTrustOrder(const BaseResponse& /*response*/, const Handle<CustomerMB>& customer) {
    if (const Handle<TrustCustomerMB> trust = As<TrustCustomerMB>(customer)) {
        QueueUIAfterTrustCustomer(trust);
    }
    ApplyTrustFinish(*m_customerManager, true);
}

// Here too the view goes first, so that the end cutscene is looked up before the chain is closed.
void CustomerManagerMB::ServerFinishStoryOrder(const BaseResponse& /*response*/, const Handle<CustomerMB>& customer) {
    if (const Handle<StoryCustomerMB> story = As<StoryCustomerMB>(customer)) {
        QueueUIAfterStoryCustomer(story);
    }
    ApplyStoryFinish(*m_customerManager);
}

// Sends the customer out, plays its response and queues the token window. The results are counted
// from the order on the customer's card, and an order without a card state counts as 0 of 0.
void CustomerManagerMB::QueueUIAfterTrustCustomer(const Handle<TrustCustomerMB>& customer) {
    const Ref<ActiveTrustOrder>& shown = customer->GetTrustOrderDisplay()->TrustOrder();
    const int completed = shown ? CompletedCount(shown->subOrders) : 0;
    const int total = shown ? static_cast<int>(shown->subOrders.size()) : 0;
    // Read before the customer leaves the lists; the selection is cleared once it is walking out.
    const bool wasSelected = customer == SelectedCustomer();
    customer->MarkAsFinished(completed < total);
    Erase(m_customerMBs, Handle<CustomerMB>(customer));
    Erase(m_trustCustomerMBs, customer);
    CustomerWalkOut(customer);
    if (wasSelected) {
        SelectCustomer(nullptr, true);
    }
    const Ref<ActiveTrustOrder>& current = m_customerManager->currentTrustOrder;
    // Falls back to the character stored on the customer when no current order can name one.
    const Ptr<const TrustCharacterData> character =
        current && current->trustOrderData ? current->trustOrderData->trustCharacter : customer->CharacterData;
    if (const Ptr<const TrustCharacterDataScriptable> asset = AssetOf(character)) {
        // Three or more completed sub orders pick from the complete responses, one or two from the
        // neutral ones, none from the failed ones. The steps are fixed and do not depend on how
        // many sub orders there are.
        const std::vector<AssetReference>& responses = completed >= 3   ? asset->m_orderResponseCompletes
                                                       : completed >= 1 ? asset->m_orderResponseNeutrals
                                                                        : asset->m_orderResponseFails;
        if (!responses.empty()) {
            CutsceneManager::PlayCutscene(responses[EngineMath::Random(static_cast<int>(responses.size()))]);
        }
    }
    const std::vector<int>& chain = OrderData::instance->trustOrderTokenChain;
    // The completed count is the index into the chain: with a chain of 0, 1, 3, two completed sub
    // orders give 3 tokens. A count past the end gives 0, and no window is queued.
    const int tokens = completed < static_cast<int>(chain.size()) ? chain[completed] : 0;
    const Ref<UnlockedTrustCharacter> unlocked =
        character ? UnlockedTrustCharacter::Find(Characters(), character->Id) : nullptr;
    if (tokens > 0 && unlocked) {
        // Copied now, so the window gets the progress from before ApplyTrustFinish however late
        // its setup runs.
        const int progress = unlocked->trustProgress;
        WindowManager::QueueWindow<TrustTokenReceivedWindow>(
            [unlocked, progress, tokens](TrustTokenReceivedWindow& window) {
                window.Setup(unlocked, progress, tokens);
            },
            {.priority = QueueInfo::GetPriority<TrustTokenReceivedWindow>()});
    }
}

// The story version of QueueUIAfterTrustCustomer: the customer leaves in the same steps, but there
// are no tokens and no graded responses.
void CustomerManagerMB::QueueUIAfterStoryCustomer(const Handle<StoryCustomerMB>& customer) {
    const Ref<ActiveStoryChain>& shown = customer->GetStoryChainDisplay()->StoryChain();
    const int completed = shown ? CompletedCount(shown->subOrders) : 0;
    const int total = shown ? static_cast<int>(shown->subOrders.size()) : 0;
    const bool wasSelected = customer == SelectedCustomer();
    customer->MarkAsFinished(completed < total);
    Erase(m_customerMBs, Handle<CustomerMB>(customer));
    Erase(m_storyCustomerMBs, customer);
    CustomerWalkOut(customer);
    if (wasSelected) {
        SelectCustomer(nullptr, true);
    }
    // The end cutscene needs all sub orders done; a chain left at 2 of 3 ends without one.
    if (completed == total && shown && shown->storyChain) {
        if (const AssetReference cutscene = StoryCutscene(shown->storyChain->trustCharacter, false);
            cutscene.IsValid()) {
            CutsceneManager::PlayCutscene(cutscene);
        }
    }
}

// Sends out the story customers whose chain is no longer the current one. This touches views and
// records, and sends nothing to the server.
void CustomerManagerMB::RemoveOldStoryCustomer() {
    // Loops over a copy, because QueueUIAfterStoryCustomer erases from m_storyCustomerMBs.
    for (const Handle<StoryCustomerMB>& customer : std::vector<Handle<StoryCustomerMB>>(m_storyCustomerMBs)) {
        if (!customer || customer->CustomerState == m_customerManager->currentStoryChain) {
            continue;
        }
        if (customer->ClientCustomer) {
            customer->ClientCustomer->Reset();
        }
        QueueUIAfterStoryCustomer(customer);
    }
}

// Starts a story chain for the character, after a local check that shows a message on failure. The
// save is changed when the server answers, whether or not the shop is still open.
void CustomerManagerMB::NewStoryChain(Ptr<const TrustCharacterData> character) {
    const Ref<UnlockedTrustCharacter> unlocked =
        character ? UnlockedTrustCharacter::Find(Characters(), character->Id) : nullptr;
    if (!unlocked || !CustomerLogic::CanStartStoryChain(*unlocked, Characters())) {
        TooltipManager::MenuMessage("Could not start Story Chain!", std::nullopt, StoryTooltipSeconds, true);
        return;
    }
    const int characterId = character->Id;
    const Ref<CustomerManager> customerManager = m_customerManager;
    CustomerValidationWrapper::ActivateStoryChain(
        characterId, [self = Handle<CustomerManagerMB>(this), customerManager, characterId](const BaseResponse&) {
            CustomerLogic::StartStoryChain(characterId, *customerManager, Characters(), Missions(),
                                           ClaimMissionRewardParameters(SaveManager::SaveInstance()));
            if (!self) {
                return;
            }
            // Must follow StartStoryChain, since old customers are recognised by comparing them
            // with currentStoryChain. They are sent out before the new one is added.
            self->RemoveOldStoryCustomer();
            self->AddStoryCustomer(customerManager->currentStoryChain, true);
        });
    // Stands outside the callback, so the menus close without waiting for the answer.
    WindowManager::HideMultipleWindows({"TrustCharacterListMenu", "CharacterMenu"});
}

} // namespace Velmor
