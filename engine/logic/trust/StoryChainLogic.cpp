/*
 * Takes a trust character's story chain from its start, through serving its sub-orders, to the
 * trust level it earns. The customer manager holds one current chain, and its teller carries a
 * flag that it is in progress; the two are set and cleared together here. Serving the last
 * sub-order does not finish the chain: FinishStoryChain is a separate call, which raises the level
 * and frees the slot.
 */
#include "engine/logic/trust/StoryChainLogic.h"

#include "core/Format.h"
#include "core/Lists.h"
#include "engine/data/trust/StoryChainData.h"
#include "engine/logic/customers/OrderLogic.h"
#include "engine/logic/missions/MissionReport.h"

namespace Velmor::CustomerLogic {
namespace {

// Callers test the result, as the teller may not be among the characters passed in.
Ref<UnlockedTrustCharacter> TellerOf(const ActiveStoryChain& chain, const UnlockedTrustCharacters& characters) {
    return UnlockedTrustCharacter::Find(characters, chain.storyChain->trustCharacter->Id);
}

// The teller is found through the chain, so the flag has to be cleared before the chain is let go.
// A missing teller doesn't keep the slot from being emptied.
void DropStoryChain(CustomerManager& customerManager, const UnlockedTrustCharacters& characters) {
    if (!customerManager.currentStoryChain) {
        return;
    }
    if (const Ref<UnlockedTrustCharacter> teller = TellerOf(*customerManager.currentStoryChain, characters)) {
        teller->storyChainInProgress = false;
    }
    customerManager.currentStoryChain = nullptr;
}

void RaiseTrustLevel(UnlockedTrustCharacter& character) {
    // Read before the level goes up, so that the cost is that of the level being left. Surplus
    // carries over: progress 120 against a cost of 100 leaves 20. The subtraction is done in 64
    // bits and stops at zero.
    const int required = character.CurrentLevelRequirement().requiredExperience;
    ++character.trustLevel;
    character.trustProgress = std::max(0, ToInt(int64_t{character.trustProgress} - required));
}

} // namespace

// A character whose chain is in progress is refused, so a running chain can only be replaced by
// another character's.
bool CanStartStoryChain(const UnlockedTrustCharacter& character, const UnlockedTrustCharacters& characters) {
    return !character.IsMaxLevel() && !character.storyChainInProgress && character.IsMaxTrustProgress() &&
           character.ExternalLevelDependenciesFulfilled(characters);
}

void StartStoryChain(int trustCharacterId, CustomerManager& customerManager, const UnlockedTrustCharacters& characters,
                     MissionContainer& missions, const ClaimMissionRewardParameters& claimParameters) {
    const Ref<UnlockedTrustCharacter> character = UnlockedTrustCharacter::Find(characters, trustCharacterId);
    if (!character) {
        throw InvalidOperationException(
            Format("Can't start story chain: Trust character with ID {0} is not in list of unlocked trust characters.",
                   trustCharacterId));
    }
    if (!CanStartStoryChain(*character, characters)) {
        throw InvalidOperationException(
            Format("Can't start story chain: CanStartStoryChain() function for trust character {0} failed",
                   character->trustCharacter->Name));
    }
    // Built before the old chain is dropped, so an exception while building leaves the running one
    // in place. The drop must come before the assignment, or it would clear the new chain.
    const Ref<ActiveStoryChain> chain = ActivateStoryOrder(*character);
    DropStoryChain(customerManager, characters);
    customerManager.currentStoryChain = chain;
    character->storyChainInProgress = true;
    // The level reported is the one held during the chain, since only finishing raises it.
    MissionReport(missions)
        .Set(character->trustLevel, MissionType::TrustStartStoryOrder, trustCharacterId)
        .Claim(claimParameters);
}

// Only builds the chain; the caller makes it current. Sub-orders keep the order of the data, so
// three goods give the indexes 0 to 2.
Ref<ActiveStoryChain> ActivateStoryOrder(const UnlockedTrustCharacter& character) {
    auto chain = MakeRef<ActiveStoryChain>();
    chain->storyChain = character.CurrentStoryChain();
    for (const CraftedItemAmount& goods : chain->storyChain->subOrders) {
        const auto subOrder = MakeRef<ActiveSubStoryOrder>();
        subOrder->cost = goods;
        chain->subOrders.push_back(subOrder);
    }
    return chain;
}

// Needs a current chain. A sub-order already served is refused before the inventory is looked at.
bool CanCompleteStorySubOrder(int subOrderIndex, const CustomerManager& customerManager, const Inventory& inventory) {
    const Ref<ActiveSubStoryOrder> subOrder = customerManager.currentStoryChain->SubOrder(subOrderIndex);
    return !subOrder->orderComplete && OrderLogic::CanCompleteOrder(*subOrder, inventory);
}

// Returns true once all sub-orders are served: with three of them, the first two calls give false
// and the third true, which tells the caller that the chain can be finished.
bool CompleteStorySubOrder(int subOrderIndex, CustomerManager& customerManager, Inventory& inventory,
                           MissionContainer& missions, const ClaimMissionRewardParameters& claimParameters) {
    if (CanFinishStoryChain(customerManager)) {
        throw InvalidOperationException("Cannot complete suborder, story order already completed!");
    }
    if (!CanCompleteStorySubOrder(subOrderIndex, customerManager, inventory)) {
        throw InvalidOperationException("Can not complete specified SubOrder!");
    }
    const Ref<ActiveStoryChain> chain = customerManager.currentStoryChain;
    OrderLogic::CompleteSubStoryOrder(subOrderIndex, *chain, inventory, missions, claimParameters);
    return chain->AllServed();
}

// False when no chain is running.
bool CanFinishStoryChain(const CustomerManager& customerManager) {
    return customerManager.currentStoryChain && customerManager.currentStoryChain->AllServed();
}

void FinishStoryChain(CustomerManager& customerManager, const UnlockedTrustCharacters& characters,
                      MissionContainer& missions, const ClaimMissionRewardParameters& claimParameters) {
    if (!CanFinishStoryChain(customerManager)) {
        throw InvalidOperationException("Can't complete story chain, criteria has not been fulfilled!");
    }
    // Looked up before anything changes, so a missing teller throws with the chain still intact.
    // Unlike a drop, finishing can't go on without one, as there would be no level to raise.
    const Ref<UnlockedTrustCharacter> character = TellerOf(*customerManager.currentStoryChain, characters);
    if (!character) {
        throw InvalidOperationException(Format(
            "Tried to finish story order for character {0}, but could not find character in unlocked characters!",
            customerManager.currentStoryChain->storyChain->trustCharacter->Name));
    }
    RaiseTrustLevel(*character);
    const int characterId = character->trustCharacter->Id;
    // Keeps a character who is already listed from being entered twice.
    if (!Contains(customerManager.previousTrustCharactersToday, characterId)) {
        customerManager.previousTrustCharactersToday.push_back(characterId);
    }
    // Reports the level just reached: a character who started the chain at 3 is reported here at
    // 4.
    MissionReport(missions)
        .Set(character->trustLevel, MissionType::TrustLevelReached, characterId)
        .Claim(claimParameters);
    // Raised ahead of the drop, so a listener called from here sees the new level while the
    // finished chain is still current.
    OnTrustCharLevelUp.Raise(character);
    DropStoryChain(customerManager, characters);
}

} // namespace Velmor::CustomerLogic
