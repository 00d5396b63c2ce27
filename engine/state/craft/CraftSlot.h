#pragma once

#include <optional>
#include <string>
#include <string_view>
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

    /// The most goods that one craft makes: a double craft makes two.
    static constexpr int MaxCraftAmount = 2;

    /// Throws `RecordChecks::BadRecord` unless the quality is a named one (none is collected as common) and the
    /// amount is one that a craft makes. The fields name their record: "answer's craftAmount".
    static void CheckGoods(std::string_view qualityField, ItemQuality quality, std::string_view amountField,
                           int64_t amount);

    bool Empty() const { return amount == 0; }
    /// What is wrong with the slot as it was read, or none: a busy slot holds a good that a recipe crafts, at a
    /// named quality and in an amount that a craft makes. A slot at fault is kept as it came, shows nowhere and is
    /// never collected; an empty one holds nothing to check.
    std::optional<std::string> Fault() const;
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
