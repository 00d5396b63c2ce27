#pragma once

#include "engine/data/buyables/AvatarCustomizationBuyable.h"
#include "engine/data/buyables/OfferBuyables.h"
#include "engine/logic/buyables/BuyableLogic.h"

// The purchases of packs and unlocks. Each `Redeem` is the grant of its `Purchase`, and is not called on its own.
namespace Velmor {

class AvatarUnlockState;
class ChallengePassProgress;
class UnlockedTrustCharacter;
class WorkManager;

namespace ResourceBuyableLogic {

/// Refuses while the store of one of the rewards is full.
bool Purchase(Ptr<const ResourceBuyable> buyable, Inventory& inventory, WorkManager& workManager,
              BuyableContainer& container, MissionContainer& missions,
              const ClaimMissionRewardParameters& claimParameters, Ptr<IAnalyticsHandler> analytics = nullptr);
void Redeem(Ptr<const ResourceBuyable> buyable, Inventory& inventory, WorkManager& workManager,
            MissionContainer& missions, const ClaimMissionRewardParameters& claimParameters);

} // namespace ResourceBuyableLogic

namespace TrustPackBuyableLogic {

/// The caller has asked IsTrustPackAvailable. A reward whose store is full is left out.
bool Purchase(Ptr<const TrustPackBuyable> buyable, Inventory& inventory,
              const std::vector<Ref<UnlockedTrustCharacter>>& unlockedTrustCharacters, BuyableContainer& container,
              MissionContainer& missions, const ClaimMissionRewardParameters& claimParameters,
              Ptr<IAnalyticsHandler> analytics = nullptr);
/// Whether the pack's character is unlocked.
bool IsTrustPackAvailable(Ptr<const TrustPackBuyable> buyable,
                          const std::vector<Ref<UnlockedTrustCharacter>>& unlockedTrustCharacters);
void Redeem(Ptr<const TrustPackBuyable> buyable, Inventory& inventory,
            const std::vector<Ref<UnlockedTrustCharacter>>& unlockedTrustCharacters, MissionContainer& missions,
            const ClaimMissionRewardParameters& claimParameters);

} // namespace TrustPackBuyableLogic

namespace AvatarCustomizationBuyableLogic {

bool Purchase(Ptr<const AvatarCustomizationBuyable> buyable, AvatarUnlockState& unlockState, Inventory& inventory,
              BuyableContainer& container, MissionContainer& missions,
              const ClaimMissionRewardParameters& claimParameters, Ptr<IAnalyticsHandler> analytics = nullptr);
void Redeem(Ptr<const AvatarCustomizationBuyable> buyable, AvatarUnlockState& unlockState);

} // namespace AvatarCustomizationBuyableLogic

namespace ChallengePassBuyableLogic {

/// Opens the premium side of the pass. The progress may be none.
bool Purchase(Ptr<ChallengePassProgress> progress, Inventory& inventory, BuyableContainer& container,
              MissionContainer& missions, const ClaimMissionRewardParameters& claimParameters,
              Ptr<IAnalyticsHandler> analytics = nullptr);
bool CanBuyChallengePassBuyable(Ptr<const ChallengePassProgress> progress, const Inventory& inventory,
                                const BuyableContainer& container);
void Redeem(ChallengePassProgress& progress);

} // namespace ChallengePassBuyableLogic

} // namespace Velmor
