/*
 * Sells resource packs, trust packs, avatar customizations and the premium side of a challenge
 * pass through the shared PurchaseBuyable. Each purchase passes a closure that calls the Redeem of
 * its own namespace, so the grant comes only after the price is settled. Resource packs first test
 * storage and the pass first tests its progress, while the other two add no test of their own.
 * State lives in the objects passed in, and nothing is kept between calls.
 */
#include "engine/logic/buyables/OfferBuyableLogic.h"

#include "engine/data/avatar/AvatarHairStyle.h"
#include "engine/data/avatar/AvatarSwatch.h"
#include "engine/data/liveops/ChallengePassData.h"
#include "engine/logic/missions/MissionReport.h"
#include "engine/state/liveops/ChallengePassProgress.h"
#include "engine/state/player/PlayerAvatar.h"
#include "engine/state/resources/Inventory.h"
#include "engine/state/resources/WorkManager.h"
#include "engine/state/trust/UnlockedTrustCharacter.h"

namespace Velmor {

using BuyableLogic::PurchaseBuyable;

namespace ResourceBuyableLogic {

bool Purchase(Ptr<const ResourceBuyable> buyable, Inventory& inventory, WorkManager& workManager,
              BuyableContainer& container, MissionContainer& missions,
              const ClaimMissionRewardParameters& claimParameters, Ptr<IAnalyticsHandler> analytics) {
    // The storage test stands left of &&, so a refusal here takes no price. The closure may
    // capture by reference because the grant runs as the last step of the purchase, while these
    // parameters are alive.
    return inventory.CanAddResource(buyable->rewards) &&
           PurchaseBuyable(buyable, inventory, container, missions, claimParameters, analytics,
                           [&] { Redeem(buyable, inventory, workManager, missions, claimParameters); });
}

void Redeem(Ptr<const ResourceBuyable> buyable, Inventory& inventory, WorkManager& workManager,
            MissionContainer& missions, const ClaimMissionRewardParameters& claimParameters) {
    for (const ResourceAmount& reward : buyable->rewards) {
        // Each reward has its own report and is claimed before the next one is earned.
        MissionReport(missions).Earn(inventory, reward).Claim(claimParameters);
    }
    if (buyable->energyRefillAmount != 0) {
        workManager.AddEnergy(static_cast<float>(buyable->energyRefillAmount));
    }
}

} // namespace ResourceBuyableLogic

namespace TrustPackBuyableLogic {

bool Purchase(Ptr<const TrustPackBuyable> buyable, Inventory& inventory,
              const UnlockedTrustCharacters& unlockedTrustCharacters, BuyableContainer& container,
              MissionContainer& missions, const ClaimMissionRewardParameters& claimParameters,
              Ptr<IAnalyticsHandler> analytics) {
    return PurchaseBuyable(buyable, inventory, container, missions, claimParameters, analytics,
                           [&] { Redeem(buyable, inventory, unlockedTrustCharacters, missions, claimParameters); });
}

bool IsTrustPackAvailable(Ptr<const TrustPackBuyable> buyable, const UnlockedTrustCharacters& unlockedTrustCharacters) {
    return UnlockedTrustCharacter::Find(unlockedTrustCharacters, buyable->character->Id) != nullptr;
}

void Redeem(Ptr<const TrustPackBuyable> buyable, Inventory& inventory,
            const UnlockedTrustCharacters& unlockedTrustCharacters, MissionContainer& missions,
            const ClaimMissionRewardParameters& claimParameters) {
    MissionReport report(missions);
    for (const ResourceAmount& reward : buyable->rewards) {
        // Room is tested for each reward in turn, after the earlier ones were earned. A reward
        // that is left out does not reach the report, so it counts for no mission.
        if (inventory.CanAddResource(reward)) {
            report.Earn(inventory, reward);
        }
    }
    report.Claim(claimParameters);

    // Find can give null and the result is dereferenced at once, so the character must be unlocked
    // before the purchase starts.
    const auto character = UnlockedTrustCharacter::Find(unlockedTrustCharacters, buyable->character->Id);
    character->trustProgress = SaturatingAdd(character->trustProgress, buyable->tokenAmount);
}

} // namespace TrustPackBuyableLogic

namespace AvatarCustomizationBuyableLogic {

bool Purchase(Ptr<const AvatarCustomizationBuyable> buyable, AvatarUnlockState& unlockState, Inventory& inventory,
              BuyableContainer& container, MissionContainer& missions,
              const ClaimMissionRewardParameters& claimParameters, Ptr<IAnalyticsHandler> analytics) {
    return PurchaseBuyable(buyable, inventory, container, missions, claimParameters, analytics,
                           [&] { Redeem(buyable, unlockState); });
}

void Redeem(Ptr<const AvatarCustomizationBuyable> buyable, AvatarUnlockState& unlockState) {
    // The type selects both the table in which targetId is looked up and the list that grows, so
    // one number names different items under different types. Undefined grants nothing.
    switch (buyable->customizationType) {
        case CustomizationBuyableType::Swatch:
            unlockState.UnlockedAvatarSwatches.push_back(AvatarSwatch::instances[buyable->targetId]);
            break;
        case CustomizationBuyableType::AvatarPart:
            unlockState.UnlockedAvatarParts.push_back(AvatarPart::instances[buyable->targetId]);
            break;
        case CustomizationBuyableType::HairStyle:
            unlockState.UnlockedHairStyles.push_back(AvatarHairStyle::instances[buyable->targetId]);
            break;
        case CustomizationBuyableType::Undefined: break;
    }
}

} // namespace AvatarCustomizationBuyableLogic

namespace ChallengePassBuyableLogic {

bool Purchase(Ptr<ChallengePassProgress> progress, Inventory& inventory, BuyableContainer& container,
              MissionContainer& missions, const ClaimMissionRewardParameters& claimParameters,
              Ptr<IAnalyticsHandler> analytics) {
    // This test comes first because it also proves that progress and its pass data exist, which
    // the price lookup and the closure then dereference.
    return CanBuyChallengePassBuyable(progress, inventory, container) &&
           PurchaseBuyable(progress->ChallengePassData()->premiumBuyable, inventory, container, missions,
                           claimParameters, analytics, [&] { Redeem(*progress); });
}

bool CanBuyChallengePassBuyable(Ptr<const ChallengePassProgress> progress, const Inventory& inventory,
                                const BuyableContainer& container) {
    // Each operand guards the ones after it: progress before its fields, the pass data before
    // premiumBuyable. A pass with canRedeemPremium already set is refused, so it is not paid for
    // twice.
    return progress && !progress->canRedeemPremium && progress->ChallengePassData() &&
           BuyableLogic::CanRemoveResource(progress->ChallengePassData()->premiumBuyable, container, inventory);
}

void Redeem(ChallengePassProgress& progress) {
    progress.canRedeemPremium = true;
}

} // namespace ChallengePassBuyableLogic

} // namespace Velmor
