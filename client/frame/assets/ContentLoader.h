#pragma once

#include <functional>

#include "core/Pointers.h"
#include "platform/assets/AssetReference.h"

namespace Velmor {

class Image;
class SpriteRenderer;

/// Puts sprites of the catalogue on images and renderers. Of a frame's requests for one target only the last is loaded,
/// a request for what the target shows costs nothing, and what it showed before is released.
class ContentLoader {
public:
    static void Init();

    /// With `enableAfterLoad` the image is disabled until the sprite is there.
    static void SetSprite(const AssetReference& spriteKey, Handle<Image> target, bool enableAfterLoad = true,
                          std::function<void()> afterLoad = {});
    static void SetSprite(const AssetReference& spriteKey, Handle<SpriteRenderer> target, bool enableAfterLoad = true);

    // The target keeps showing the sprite. Both ignore a target that is gone.
    static void ReleaseSprite(Handle<Image> target);
    static void ReleaseSprite(Handle<SpriteRenderer> target);
};

} // namespace Velmor
