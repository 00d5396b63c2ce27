/*
 * Lists the members of the packs and premium offers for the type descriptions, on top of the price
 * members that come from Buyable. There are no rules of their own here: these classes keep the
 * inherited Cost, and their rewards are plain data for other code to hand out.
 */
#include "engine/data/buyables/OfferBuyables.h"

#include "core/Type.h"
#include "engine/data/buyables/RelicPackData.h"
#include "engine/data/trust/TrustCharacterData.h"

namespace Velmor {

void ChallengePassBuyable::Describe(Type<ChallengePassBuyable>& type) {
    type.Base<Buyable>().Namespace("Velmor.KettlewickEngine.Data.BuyableSystem");
}

void RelicPackBuyable::Describe(Type<RelicPackBuyable>& type) {
    type.Base<Buyable>()
        .Namespace("Velmor.KettlewickEngine.Data.BuyableSystem")
        .OptionalField("relicPackData", &RelicPackBuyable::relicPackData);
}

void ResourceBuyable::Describe(Type<ResourceBuyable>& type) {
    type.Base<Buyable>()
        .Namespace("Velmor.KettlewickEngine.Data.BuyableSystem")
        .Field("rewards", &ResourceBuyable::rewards)
        .Field("energyRefillAmount", &ResourceBuyable::energyRefillAmount);
}

void TrustPackBuyable::Describe(Type<TrustPackBuyable>& type) {
    // The character is described as optional while the token amount and the rewards are not, so a
    // pack may be described without a character.
    type.Base<Buyable>()
        .Namespace("Velmor.KettlewickEngine.Data.BuyableSystem")
        .OptionalField("character", &TrustPackBuyable::character)
        .Field("tokenAmount", &TrustPackBuyable::tokenAmount)
        .Field("rewards", &TrustPackBuyable::rewards);
}

} // namespace Velmor
