/*
 * Gives each asset kind its noun for messages, with "asset" for the unspecific rest, and describes
 * a reference's key to the type system as a field.
 */
#include "platform/assets/AssetReference.h"

#include "core/Type.h"

namespace Velmor {

std::string_view NounFor(AssetKind kind) {
    switch (kind) {
        case AssetKind::Sprite: return "sprite";
        case AssetKind::Sound: return "sound";
        case AssetKind::Template: return "template";
        case AssetKind::Text: return "text file";
        case AssetKind::Any: break;
    }
    return "asset";
}

void AssetReference::Describe(Type<AssetReference>& type) {
    type.Field("key", &AssetReference::m_key);
}

} // namespace Velmor
