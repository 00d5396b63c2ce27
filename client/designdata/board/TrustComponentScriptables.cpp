/*
 * Instantiates the type descriptions of the two keepsake assets.
 */
#include "client/designdata/board/TrustComponentScriptables.h"

namespace Velmor {

template const TypeInfo& TypeOf<TrustCharacterComponentScriptable>();
template const TypeInfo& TypeOf<FinalTrustCharacterComponentScriptable>();

} // namespace Velmor
