#pragma once

#include "engine/data/buyables/Buyable.h"

// The packs and the premium offers.
namespace Velmor {

class RelicPackData;
class TrustCharacterData;

/// The premium side of a challenge pass.
class ChallengePassBuyable final : public Buyable {
public:
    static void Describe(Type<ChallengePassBuyable>& type);
};

class RelicPackBuyable final : public Buyable {
public:
    static void Describe(Type<RelicPackBuyable>& type);

    Ptr<const RelicPackData> relicPackData;
};

class ResourceBuyable final : public Buyable {
public:
    static void Describe(Type<ResourceBuyable>& type);

    std::vector<ResourceAmount> rewards;
    int energyRefillAmount = 0;
};

/// Resources, and trust tokens for one character.
class TrustPackBuyable final : public Buyable {
public:
    static void Describe(Type<TrustPackBuyable>& type);

    Ptr<const TrustCharacterData> character;
    int tokenAmount = 0;
    std::vector<ResourceAmount> rewards;
};

} // namespace Velmor
