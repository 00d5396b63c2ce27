#pragma once

#include <string>

#include "platform/render/Texture.h"
#include "platform/scene/Task.h"

namespace Velmor {

/// Fetches the pictures that the community service's records point at, such as players' avatars. Those addresses come
/// from other players, so only http and https are fetched, with no credential of any kind, and only so many bytes and
/// pixels.
class CommunityImages : public Object {
public:
    static constexpr size_t MaxImageBytes = 512 << 10;
    /// An avatar is shown small; a larger picture is refused before it takes any memory.
    static constexpr size_t MaxImagePixels = 1024 * 1024;

    /// Fetches over the network, and keeps nothing.
    static Ref<CommunityImages> MakeLocal();

    /// An absolute http or https address.
    static bool IsFetchable(const std::string& url);

    /// Fails with ArgumentException for an address that is not fetchable, HttpRequestException for one that gives no
    /// picture, and IOException for a picture that cannot be read.
    virtual Task<TextureRef> Download(std::string url) = 0;
};

} // namespace Velmor
