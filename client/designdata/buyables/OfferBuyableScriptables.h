/*
 * Declares the assets of packs, the challenge pass and ad rewards. Those that are bought derive
 * through BuyableScriptable and so carry a cost; the ad reward and the relic pack's data go
 * straight to ScriptableOf and don't have that field.
 */
#pragma once

#include "client/designdata/buyables/BuyableScriptable.h"
#include "engine/data/buyables/AdReward.h"
#include "engine/data/buyables/OfferBuyables.h"
#include "engine/data/buyables/RelicPackData.h"

namespace Velmor {

class TrustCharacterDataScriptable;

// CheckBoardOffers wants at least one whose redeemType is Energy and one whose type is Butterfly.
class AdRewardScriptable final : public ScriptableOf<AdReward, AdRewardScriptable> {};

class ChallengePassBuyableScriptable final
    : public BuyableScriptable<ChallengePassBuyable, ChallengePassBuyableScriptable> {};

class RelicPackDataScriptable final : public ScriptableOf<RelicPackData, RelicPackDataScriptable> {};

class RelicPackBuyableScriptable final : public BuyableScriptable<RelicPackBuyable, RelicPackBuyableScriptable> {
public:
    static void Describe(Type<RelicPackBuyableScriptable>& type);

    // The pack's data is an asset of its own, so several buyables can refer to the same one.
    Ptr<const RelicPackDataScriptable> m_relicPackData;
};
;

class ResourceBuyableScriptable final : public BuyableScriptable<ResourceBuyable, ResourceBuyableScriptable> {
public:
    static void Describe(Type<ResourceBuyableScriptable>& type);

    void MapScriptableReferencesToBaseData() override;

    std::vector<ResourceAmountScriptable> m_rewards;
    /// Shown in the window that sells it.
    TemplateReference m_windowDisplayTemplate;
};

class TrustPackBuyableScriptable final : public BuyableScriptable<TrustPackBuyable, TrustPackBuyableScriptable> {
public:
    static void Describe(Type<TrustPackBuyableScriptable>& type);

    void MapScriptableReferencesToBaseData() override;

    Ptr<const TrustCharacterDataScriptable> m_character;
    int m_tokenAmount = 0;
    std::vector<ResourceAmountScriptable> m_rewards;
};

} // namespace Velmor
