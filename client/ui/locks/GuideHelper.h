#pragma once

#include "core/Pointers.h"
#include "platform/scene/PerRun.h"

namespace Velmor {

class ChestMB;
class GridCollectableMB;
class Resource;

/// What the board asks the first-time guides before it uses up an item that could still be merged.
class GuideWarnings {
public:
    virtual ~GuideWarnings() = default;

    // False means that a tip was shown instead.
    virtual bool AllowGridCollectableToBeCollected(GridCollectableMB& collectable) = 0;
    virtual bool AllowChestToBeOpened(ChestMB& chest) = 0;
};

/// Steers the player where shops, menus and the board would otherwise just refuse.
class GuideHelper {
public:
    /// Says what is lacking, and opens the premium shop for what that sells.
    static void NotEnoughResource(Ptr<const Resource> resource, int64_t amount);

    // Both allow it while no guides have registered.
    static bool TryToPickUpGridCollectable(GridCollectableMB& collectable);
    static bool TryToOpenChest(ChestMB& chest);
    static void SetGuideWarnings(Ref<GuideWarnings> warnings) { *s_warnings = std::move(warnings); }

private:
    static inline PerRun<Ref<GuideWarnings>> s_warnings;
};

} // namespace Velmor
