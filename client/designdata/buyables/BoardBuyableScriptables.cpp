/*
 * Describes the board's buyables. The locked area adds an optional screenshot to the shared
 * fields; the other three need just the explicit instantiation of their TypeOf.
 */
#include "client/designdata/buyables/BoardBuyableScriptables.h"

#include "client/designdata/format/Fields.h"

namespace Velmor {

template const TypeInfo& TypeOf<GridItemSpeedupBuyableScriptable>();
template const TypeInfo& TypeOf<MergeEnergyBuyableScriptable>();
template const TypeInfo& TypeOf<MergeMarketRefreshBuyableScriptable>();

void LockedAreaBuyableScriptable::Describe(Type<LockedAreaBuyableScriptable>& type) {
    type.Base<IBuyableScriptable>().OptionalField("islandScreenshot", &LockedAreaBuyableScriptable::m_islandScreenshot);
}

} // namespace Velmor
