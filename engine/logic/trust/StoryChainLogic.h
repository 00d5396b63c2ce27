#pragma once

#include "core/Event.h"
#include "engine/state/customers/CustomerManager.h"
#include "engine/state/trust/UnlockedTrustCharacter.h"

namespace Velmor {

class Inventory;
class MissionContainer;
struct ClaimMissionRewardParameters;

// Story chains: the goods that a character with full trust asks for before rising a level. One is told at a time.
namespace CustomerLogic {

using TrustCharLevelUp = Event<Ref<UnlockedTrustCharacter>>;

/// Raised even while state events are off, so also for a character of a copy of the save.
inline TrustCharLevelUp OnTrustCharLevelUp;

bool CanStartStoryChain(const UnlockedTrustCharacter& character, const UnlockedTrustCharacters& characters);
/// Drops the chain that another character is telling, and the goods that it has taken.
void StartStoryChain(int trustCharacterId, CustomerManager& customerManager, const UnlockedTrustCharacters& characters,
                     MissionContainer& missions, const ClaimMissionRewardParameters& claimParameters);
/// The chain of the character's level, with nothing served yet.
Ref<ActiveStoryChain> ActivateStoryOrder(const UnlockedTrustCharacter& character);

// There must be a chain, and a sub-order of that index.
bool CanCompleteStorySubOrder(int subOrderIndex, const CustomerManager& customerManager, const Inventory& inventory);
/// Returns whether the chain can be finished now.
bool CompleteStorySubOrder(int subOrderIndex, CustomerManager& customerManager, Inventory& inventory,
                           MissionContainer& missions, const ClaimMissionRewardParameters& claimParameters);

bool CanFinishStoryChain(const CustomerManager& customerManager);
/// Raises the trust level. Trust beyond the requirement carries over, and the character comes no more that day.
void FinishStoryChain(CustomerManager& customerManager, const UnlockedTrustCharacters& characters,
                      MissionContainer& missions, const ClaimMissionRewardParameters& claimParameters);

} // namespace CustomerLogic

} // namespace Velmor
