/*
 * Builds the shop that the trust tests share. The constructor registers a character, an order and
 * a story for each regular under the same id, and puts the matching unlocked character in the
 * save. Tests then alter progress through Regular and the rules through EditRegular.
 */
#pragma once

#include "engine/data/trust/StoryChainData.h"
#include "engine/data/trust/TrustOrderData.h"
#include "engine/state/trust/UnlockedTrustCharacter.h"
#include "tests/support/engine/ShopkeeperTest.h"

namespace Velmor {

/// A shop with two regulars. Each needs 100 trust and then 200 to rise. At level 1 each orders two potions, a tome and
/// a ring, and tells a story of a potion and two tomes.
class TrustTest : public ShopkeeperTest {
protected:
    static constexpr int Ada = 701;
    static constexpr int Bo = 702;

    TrustTest() {
        AddRegular(Ada, "ada");
        AddRegular(Bo, "bo");
    }

    UnlockedTrustCharacters& characters() const { return save->trustCharacterSaveData->unlockedTrustCharacters; }
    // The id has to be in the save's list, since the result is dereferenced.
    UnlockedTrustCharacter& Regular(int id) const { return *UnlockedTrustCharacter::Find(characters(), id); }
    static TrustCharacterData& EditRegular(int id) { return Edit(TrustCharacterData::GetInstance(id)); }

private:
    void AddRegular(int id, const std::string& name) {
        TrustCharacterData& character = AddDesign<TrustCharacterData>(id, name);
        // Index 0 holds what level 1 needs to reach level 2; level 3 has no entry.
        character.levelRequirements = {{100}, {200}};
        characters().push_back(MakeRef<UnlockedTrustCharacter>(&character));

        const auto slot = [](ResourceSubType kind, int amount) {
            // Equal minimum and maximum fix the amount, so tests can count on exact goods.
            return std::vector<TrustSubOrderDescription>{
                {.craftSubcategory = kind, .craftTier = 1, .minAmount = amount, .maxAmount = amount}};
        };
        TrustOrderData& order = AddDesign<TrustOrderData>(id, name + "_order");
        order.trustCharacter = &character;
        order.trustLevel = 1;
        order.firstSubOrderSlot = slot(ResourceSubType::Potion, 2);
        order.secondSubOrderSlot = slot(ResourceSubType::Tome, 1);
        order.thirdSubOrderSlot = slot(ResourceSubType::Ring, 1);

        AddDesign<StoryChainData>(id, name + "_story", [&](StoryChainData& story) {
            // Stories are grouped by character when registered, so the character is set in the
            // callback and not afterwards.
            story.trustCharacter = &character;
            story.trustCharacterLevel = 1;
            story.subOrders = {{Good(TestResource::Potion), 1, ItemQuality::Common},
                               {Good(TestResource::Tome), 2, ItemQuality::Common}};
        });
    }
};

} // namespace Velmor
