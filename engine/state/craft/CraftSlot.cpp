/*
 * Finds, checks and empties the places where goods are made. The amount alone tells a busy slot
 * from an empty one: at 0 Fault looks at nothing else, and GetEmptyCraftSlot may pick the slot.
 * Speeding up is left to CraftLogic, which gets the slot itself.
 */
#include "engine/state/craft/CraftSlot.h"

#include "core/Format.h"
#include "core/Lists.h"
#include "core/Type.h"
#include "engine/data/resources/CraftRecipe.h"
#include "engine/logic/craft/CraftLogic.h"
#include "engine/state/base/RecordChecks.h"

namespace Velmor {

void CraftSlot::Describe(Type<CraftSlot>& type) {
    type.Base<EntityState>()
        .Field("craftedResource", &CraftSlot::craftedResource)
        .Field("amount", &CraftSlot::amount)
        .Field("itemQuality", &CraftSlot::itemQuality)
        .Field("completionTime", &CraftSlot::completionTime);
}

void CraftSlot::CheckGoods(std::string_view qualityField, ItemQuality quality, std::string_view amountField,
                           int64_t amount) {
    RecordChecks::Named(qualityField, quality);
    // The amount comes in as 64 bits, so a huge number is compared as it is and not cut down into
    // the range first. 1 and 2 pass, 0 and 3 are refused.
    RecordChecks::Within(amountField, amount, 1, MaxCraftAmount);
}

std::optional<std::string> CraftSlot::Fault() const {
    if (Empty()) {
        return std::nullopt;
    }
    return RecordChecks::FaultOf([&] {
        // This check comes first because the next ones look up the good's recipe and use its Name.
        RecordChecks::Known("craft slot's craftedResource", craftedResource);
        if (!CraftRecipe::GetCraftRecipeFromResourceCrafted(craftedResource)) {
            RecordChecks::Refuse("craft slot's craftedResource",
                                 Format("names {0}, which no recipe crafts", craftedResource->Name));
        }
        CheckGoods("craft slot's itemQuality", itemQuality, "craft slot's amount", amount);
    });
}

Ref<CraftSlot> CraftSlot::GetEmptyCraftSlot(const std::vector<Ref<CraftSlot>>& craftSlots) {
    return FirstOrDefault(craftSlots, &CraftSlot::Empty);
}

// Puts the fields back to the defaults of a new slot. The Id stays, so GetIdentifier still names
// the same place.
void CraftSlot::ClearCraftSlot() {
    craftedResource = nullptr;
    amount = 0;
    itemQuality = ItemQuality::None;
    completionTime = TimeWrapper::MinValue;
}

SpeedUpIdentifier CraftSlot::GetIdentifier() const {
    return {Point(), Id};
}

// The buyable and the work manager are not used, as CraftLogic needs only the slot.
void CraftSlot::SpeedUp(Ptr<const GemSpeedUpBuyable>, WorkManager&) {
    CraftLogic::SpeedUpCraft(*this);
}

} // namespace Velmor
