#include "engine/state/craft/CraftSlot.h"

#include "core/Lists.h"
#include "core/Type.h"
#include "engine/logic/craft/CraftLogic.h"

namespace Velmor {

void CraftSlot::Describe(Type<CraftSlot>& type) {
    type.Base<EntityState>()
        .Field("craftedResource", &CraftSlot::craftedResource)
        .Field("amount", &CraftSlot::amount)
        .Field("itemQuality", &CraftSlot::itemQuality)
        .Field("completionTime", &CraftSlot::completionTime);
}

Ref<CraftSlot> CraftSlot::GetEmptyCraftSlot(const std::vector<Ref<CraftSlot>>& craftSlots) {
    return FirstOrDefault(craftSlots, &CraftSlot::Empty);
}

void CraftSlot::ClearCraftSlot() {
    craftedResource = nullptr;
    amount = 0;
    itemQuality = ItemQuality::None;
    completionTime = TimeWrapper::MinValue;
}

SpeedUpIdentifier CraftSlot::GetIdentifier() const {
    return {Point(), Id};
}

void CraftSlot::SpeedUp(Ptr<const GemSpeedUpBuyable>, WorkManager&) {
    CraftLogic::SpeedUpCraft(*this);
}

} // namespace Velmor
