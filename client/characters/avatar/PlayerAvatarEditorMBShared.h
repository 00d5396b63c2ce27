/*
 * Gives the avatar builder's source files their common list of hair part types and two lookups,
 * from an optional setup to its base swatch and from a swatch to its asset. Both turn a missing
 * input into null, so they can be chained.
 */
#pragma once

#include <optional>

#include "client/characters/avatar/PlayerAvatarEditorMB.h"
#include "client/designdata/avatar/AvatarSwatchScriptables.h"

namespace Velmor {

/// What the files of the avatar builder share.
namespace PlayerAvatarEditorShared {

using LoadState = AvatarPartTemplateLoadState;

inline constexpr AvatarPartType HairTypes[] = {AvatarPartType::Bangs, AvatarPartType::MainHair,
                                               AvatarPartType::ExtraHair};

inline Ptr<const AvatarSwatch> BaseOf(const std::optional<SwatchSetup>& setup) {
    return setup ? setup->baseSwatch : nullptr;
}

inline Ptr<const AvatarSwatchScriptable> AssetOf(Ptr<const AvatarSwatch> swatch) {
    return swatch ? AvatarSwatchScriptable::Instances[*swatch] : nullptr;
}

} // namespace PlayerAvatarEditorShared

} // namespace Velmor
