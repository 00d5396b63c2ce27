#include "platform/render/gl/GlTextures.h"

#include <algorithm>
#include <bit>
#include <future>
#include <vector>

#include <fmt/format.h>

#include "core/Errors.h"
#include "platform/render/DrawList.h"

namespace Velmor {
namespace {

/// The baker leaves gaps between sprites that are wide enough for this many sizes.
constexpr int MipLevels = 4;

/// A texture whose pixels are being decoded on another thread.
struct Arrival {
    TextureRef texture;
    std::future<Bitmap> pixels;
};

void UploadToBoundTexture(const Bitmap& bitmap) {
    const auto [width, height] = bitmap.size;
    if ((bitmap.channels != 1 && bitmap.channels != 4) || width < 1 || height < 1 ||
        bitmap.pixels.size() != bitmap.Offset(0, height)) {
        throw ArgumentException("A texture's pixels do not match its size.");
    }
    const bool grey = bitmap.channels == 1;
    const int levels = std::min<int>(MipLevels, std::bit_width(static_cast<unsigned>(std::max(width, height))));
    glTexStorage2D(GL_TEXTURE_2D, levels, grey ? GL_R8 : GL_RGBA8, width, height);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, grey ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    if (grey) {
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
    }
}

} // namespace

void GlTextures::Prepare(const DrawList& list) {
    std::erase_if(m_copies, [](const auto& entry) { return entry.second.original.expired(); });

    std::vector<Arrival> arrivals;
    for (const DrawList::Batch& batch : list.Batches()) {
        for (const TextureRef& texture : std::span(batch.textures).first(batch.textureCount)) {
            if (texture->IsRenderTarget()) {
                PrepareTarget(texture);
            } else if (!m_copies.contains(texture.get()) &&
                       std::ranges::count(arrivals, texture, &Arrival::texture) == 0) {
                arrivals.push_back({texture, std::async(std::launch::async, &Texture::Load, texture)});
            }
        }
    }
    for (Arrival& arrival : arrivals) {
        AddBoundCopy(arrival.texture);
        try {
            UploadToBoundTexture(arrival.pixels.get());
        } catch (const Exception&) {
            UploadToBoundTexture(Bitmap::Blank({1, 1}));
            throw;
        }
    }
}

void GlTextures::PrepareTarget(const TextureRef& target) {
    if (!target->IsRenderTarget()) {
        throw ArgumentException("A pass can draw only into a render target.");
    }
    if (m_copies.contains(target.get())) {
        return;
    }
    const auto [width, height] = target->Size();
    Copy& copy = AddBoundCopy(target);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, copy.depthAndStencil.emplace().Name());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, copy.framebuffer.emplace().Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copy.texture.Name(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              copy.depthAndStencil->Name());
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        m_copies.erase(target.get());
        throw NotSupportedException(fmt::format("Cannot draw into a texture of {}x{} pixels.", width, height));
    }
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
}

GlTextures::Copy& GlTextures::AddBoundCopy(const TextureRef& texture) {
    Copy& copy = m_copies[texture.get()];
    copy.original = texture;
    glBindTexture(GL_TEXTURE_2D, copy.texture.Name());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return copy;
}

} // namespace Velmor
