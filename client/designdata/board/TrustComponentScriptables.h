/*
 * Declares the assets of the ordinary and the final trust keepsake. Both classes are empty: the
 * alias binds each to its data class and takes the rest from GridItemScriptableOf.
 */
#pragma once

#include "client/designdata/board/GridItemScriptable.h"
#include "engine/data/board/items/TrustComponentData.h"

namespace Velmor {

/// The asset of a neighbour's keepsake.
template <class TBaseData, class TScriptable>
using KeepsakeScriptableOf = GridItemScriptableOf<TBaseData, TScriptable>;

class TrustCharacterComponentScriptable final
    : public KeepsakeScriptableOf<TrustCharacterComponentData, TrustCharacterComponentScriptable> {};

class FinalTrustCharacterComponentScriptable final
    : public KeepsakeScriptableOf<FinalTrustCharacterComponentData, FinalTrustCharacterComponentScriptable> {};

} // namespace Velmor
