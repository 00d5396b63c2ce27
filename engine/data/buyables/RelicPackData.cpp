/*
 * Describes a relic pack's times and items; AuthoredAs applies to the field just before it, so
 * "items" must stay right after rewards.
 */
#include "engine/data/buyables/RelicPackData.h"

#include "core/Type.h"
#include "engine/data/board/items/GridItemData.h"

namespace Velmor {

void RelicPackData::Describe(Type<RelicPackData>& type) {
    type.Base<BaseData<>>()
        .Namespace("Velmor.KettlewickEngine.Data.Shop.RelicPack")
        .Field("hoursAvailable", &RelicPackData::hoursAvailable)
        .Field("hoursRefresh", &RelicPackData::hoursRefresh)
        .Field("rewards", &RelicPackData::rewards)
        .AuthoredAs("items");
}

} // namespace Velmor
