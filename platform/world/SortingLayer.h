#pragma once

#include <string_view>

#include "core/Enums.h"

namespace Velmor {

/// The layers of the world, from back to front.
enum class SortingLayer {
    Backdrop,
    Ground,
    Decals,
    Default,
    Cover,
    Overlays,
    Effects,
    Lifted,
    Shade,
    Spotlight,
    Popups,
    Front
};
BOOST_DESCRIBE_ENUM(SortingLayer, Backdrop, Ground, Decals, Default, Cover, Overlays, Effects, Lifted, Shade, Spotlight,
                    Popups, Front)

/// Throws ArgumentException for a name that is no layer's.
SortingLayer SortingLayerNamed(std::string_view name);

} // namespace Velmor
