/*
 * Registers avatar buyables in one of three static indexes, chosen by customization type and keyed
 * by the Id of what is sold.
 */
#include "engine/data/buyables/AvatarCustomizationBuyable.h"

#include "core/Type.h"

namespace Velmor {

void AvatarCustomizationBuyable::Describe(Type<AvatarCustomizationBuyable>& type) {
    type.Base<Buyable>()
        .Namespace("Velmor.KettlewickEngine.Data.BuyableSystem")
        .Field("customizationType", &AvatarCustomizationBuyable::customizationType)
        .Field("targetId", &AvatarCustomizationBuyable::targetId)
        .LeftToCode();
}

void AvatarCustomizationBuyable::AddToBaseData(const FailCallback& failCallback) const {
    Buyable::AddToBaseData(failCallback);
    // An Id of 0, the default, or below names no target. Such a buyable still goes through the
    // base registration but enters no index.
    if (targetId <= 0) {
        return;
    }
    switch (customizationType) {
        // Assignment by key: a second buyable for the same target replaces the first.
        case CustomizationBuyableType::Swatch: swatchBuyables[targetId] = this; break;
        case CustomizationBuyableType::AvatarPart: avatarPartBuyables[targetId] = this; break;
        case CustomizationBuyableType::HairStyle: hairStyleBuyables[targetId] = this; break;
        case CustomizationBuyableType::Undefined: break;
    }
}

void AvatarCustomizationBuyable::ClearInstances() const {
    Buyable::ClearInstances();
    // Empties all three indexes, whatever type this buyable has, because they are shared by the
    // class.
    swatchBuyables.clear();
    avatarPartBuyables.clear();
    hairStyleBuyables.clear();
}

} // namespace Velmor
