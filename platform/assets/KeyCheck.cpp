/*
 * Looks up asset keys in Assets and text keys through IsTextKey, and passes a message to ReportKey
 * for each that is not found.
 */
#include "platform/assets/KeyCheck.h"

#include "core/Format.h"
#include "platform/assets/Assets.h"

namespace Velmor {

void KeyCheck::CheckAssetKey(Node key, AssetKind kind) {
    if (!Assets::Has(key.AsString(), kind)) {
        ReportKey(key, Format("There is no {0} \"{1}\"", NounFor(kind), key.AsString()));
    }
}

void KeyCheck::CheckTextKey(Node key) {
    if (!IsTextKey(key.AsString())) {
        ReportKey(key, Format("There is no text \"{0}\"", key.AsString()));
    }
}

} // namespace Velmor
