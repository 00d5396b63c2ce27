#pragma once

#include <vector>

#include "engine/base/TimeWrapper.h"
#include "engine/data/resources/Resource.h"
#include "engine/state/base/EntityState.h"
#include "engine/state/board/SpeedUp.h"

namespace Velmor {

/// A place in which one good is made at a time. The good waits there until the player collects it.
class CraftSlot final : public EntityState<>, public IGemSpeedUp {
public:
    static void Describe(Type<CraftSlot>& type);

    /// The first empty one, or none.
    static Ref<CraftSlot> GetEmptyCraftSlot(const std::vector<Ref<CraftSlot>>& craftSlots);

    bool Empty() const { return amount == 0; }
    void ClearCraftSlot();

    SpeedUpIdentifier GetIdentifier() const override;
    void SpeedUp(Ptr<const GemSpeedUpBuyable> buyable, WorkManager& workManager) override;
    DateTime CompleteTime() const override { return completionTime; }
    bool CanFreeSpeedup() const override { return false; }

    Ptr<const Resource> craftedResource;
    int amount = 0;
    ItemQuality itemQuality = ItemQuality::None;
    /// `TimeWrapper::MaxValue` while a craft that was started waits for the server's time.
    DateTime completionTime = TimeWrapper::MinValue;
};

} // namespace Velmor
