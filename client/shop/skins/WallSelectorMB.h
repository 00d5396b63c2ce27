#pragma once

#include "engine/data/shop/RoomWall.h"
#include "platform/scene/Component.h"

namespace Velmor {

/// The frame that wallpaper mode stands on the wall segment being papered, and the paper it previews there.
class WallSelectorMB final : public Component {
public:
    static void Describe(Type<WallSelectorMB>& type);

    RoomWall CurrentWall;
    int WallpaperID = 0;
};

} // namespace Velmor
