#pragma once

#include "engine/data/board/grid/Areas.h"
#include "engine/state/base/EntityState.h"

namespace Velmor {

class BuyableContainer;
class Inventory;
class UnlockedTrustCharacter;

/// A cloud that still lies over the board.
class CloudAreaRecord final : public EntityState<> {
public:
    static void Describe(Type<CloudAreaRecord>& type);

    /// The one accessible cloud, or none. Throws if there are several.
    static Ref<CloudAreaRecord> GetCurrentCloudRecord(const std::vector<Ref<CloudAreaRecord>>& clouds);

    CloudAreaRecord() = default;
    CloudAreaRecord(bool isAccessible, Ptr<const CloudArea> area) : isAccessible(isAccessible), area(area) {}

    bool CanUnlock(const std::vector<Ref<UnlockedTrustCharacter>>& unlockedTrustCharacters, int playerLevel) const;

    /// It is the next cloud to lift.
    bool isAccessible = false;
    Ptr<const CloudArea> area;
};

/// An area that has not been bought yet.
class LockedAreaRecord final : public EntityState<> {
public:
    static void Describe(Type<LockedAreaRecord>& type);

    LockedAreaRecord() = default;
    LockedAreaRecord(bool isAccessible, Ptr<const LockedArea> area) : isAccessible(isAccessible), area(area) {}

    bool CanUnlockWithBuyable(const Inventory& inventory, Ptr<const LockedAreaBuyable> buyable,
                              const BuyableContainer& buyableContainer) const;

    /// It is on offer.
    bool isAccessible = false;
    Ptr<const LockedArea> area;
};

/// A group of tiles, and what keeps the player from them.
class GridAreaLockState final : public EntityState<> {
public:
    enum class LockState { Unlocked, Blocked, Locked, BlockedAndLocked };
    BOOST_DESCRIBE_NESTED_ENUM(LockState, Unlocked, Blocked, Locked, BlockedAndLocked)

    static void Describe(Type<GridAreaLockState>& type);

    GridTileList tiles;
    LockState lockState = LockState::Unlocked;
};

} // namespace Velmor
