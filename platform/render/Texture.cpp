#include "platform/render/Texture.h"

#include <algorithm>
#include <future>
#include <utility>

namespace Velmor {

Texture::Texture(PixelSize size, float distanceRange, Loader loader)
    : m_size{std::max(size.width, 1), std::max(size.height, 1)},
      m_distanceRange(distanceRange),
      m_loader(std::move(loader)) {}

TextureRef Texture::FromLoader(PixelSize size, Loader loader) {
    return std::make_shared<const Texture>(Texture(size, 0, std::move(loader)));
}

TextureRef Texture::DistanceField(PixelSize size, float range, Loader loader) {
    return std::make_shared<const Texture>(Texture(size, range, std::move(loader)));
}

TextureRef Texture::RenderTarget(PixelSize size) {
    return std::make_shared<const Texture>(Texture(size, 0, nullptr));
}

void Texture::Prefetch() const {
    if (m_loader && !m_prefetched) {
        auto pixels = std::make_shared<std::future<Bitmap>>(std::async(std::launch::async, m_loader));
        m_prefetched = [pixels] { return pixels->get(); };
    }
}

Bitmap Texture::Load() const {
    return m_prefetched ? std::exchange(m_prefetched, nullptr)() : m_loader();
}

} // namespace Velmor
