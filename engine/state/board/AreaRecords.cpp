/*
 * Describes the saved records of clouds, locked areas and tile groups, and answers whether a cloud
 * or an area can be opened now. The answers only read: they compare the record's design data with
 * the player's level, trust characters or inventory, and leave unlocking and paying to the caller.
 */
#include "engine/state/board/AreaRecords.h"

#include "core/Type.h"
#include "engine/data/buyables/BoardBuyables.h"
#include "engine/state/resources/Inventory.h"
#include "engine/state/trust/UnlockedTrustCharacter.h"

namespace Velmor {

void CloudAreaRecord::Describe(Type<CloudAreaRecord>& type) {
    type.Base<EntityState>()
        .Field("isAccessible", &CloudAreaRecord::isAccessible)
        .Field("area", &CloudAreaRecord::area);
}

Ref<CloudAreaRecord> CloudAreaRecord::GetCurrentCloudRecord(const std::vector<Ref<CloudAreaRecord>>& clouds) {
    // The count comes first because `FirstOrDefault` would quietly pick the first of several
    // accessible clouds.
    if (CountIf(clouds, &CloudAreaRecord::isAccessible) > 1) {
        throw InvalidOperationException("More than one cloud area is accessible.");
    }
    return FirstOrDefault(clouds, &CloudAreaRecord::isAccessible);
}

bool CloudAreaRecord::CanUnlock(const UnlockedTrustCharacters& unlockedTrustCharacters, int playerLevel) const {
    const auto character = UnlockedTrustCharacter::Find(unlockedTrustCharacters, area->trustCharacterId);
    // `character` is tested before its trust level is read, so a cloud whose character is not yet
    // unlocked stays shut whatever the player's level.
    return isAccessible && playerLevel >= area->playerLevel && character &&
           character->trustLevel >= area->trustCharacterLevel;
}

void LockedAreaRecord::Describe(Type<LockedAreaRecord>& type) {
    type.Base<EntityState>()
        .Field("isAccessible", &LockedAreaRecord::isAccessible)
        .Field("area", &LockedAreaRecord::area);
}

bool LockedAreaRecord::CanUnlockWithBuyable(const Inventory& inventory, Ptr<const LockedAreaBuyable> buyable,
                                            const BuyableContainer& buyableContainer) const {
    // Buyables are matched by Id, and an area without one cannot be opened this way. The cost is
    // worked out last, once the offer is known to fit.
    return isAccessible && area->buyable && area->buyable->Id == buyable->Id &&
           inventory.CanRemoveResource(buyable->Cost(buyableContainer));
}

void GridAreaLockState::Describe(Type<GridAreaLockState>& type) {
    type.Base<EntityState>()
        .Field("tiles", &GridAreaLockState::tiles)
        .Field("lockState", &GridAreaLockState::lockState);
}

} // namespace Velmor
