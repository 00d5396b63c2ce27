/*
 * Makes texture descriptions without touching any pixels: the loaders are only stored.
 */
#include "platform/render/Texture.h"

#include <algorithm>
#include <utility>

namespace Velmor {

Texture::Texture(PixelSize size, float distanceRange, Loader loader, Loader halfLoader)
    : m_size{std::max(size.width, 1), std::max(size.height, 1)},
      m_distanceRange(distanceRange),
      m_loader(std::move(loader)),
      m_halfLoader(std::move(halfLoader)) {}

TextureRef Texture::FromLoader(PixelSize size, Loader loader, Loader halfLoader) {
    // The constructor is private, so make_shared cannot call it and moves from a temporary made
    // here instead.
    return std::make_shared<const Texture>(Texture(size, 0, std::move(loader), std::move(halfLoader)));
}

TextureRef Texture::DistanceField(PixelSize size, float range, Loader loader) {
    return std::make_shared<const Texture>(Texture(size, range, std::move(loader)));
}

TextureRef Texture::RenderTarget(PixelSize size, TargetDepth depth) {
    // The missing loader is what makes IsRenderTarget true.
    Texture target(size, 0, nullptr);
    target.m_depth = depth;
    return std::make_shared<const Texture>(std::move(target));
}

} // namespace Velmor
