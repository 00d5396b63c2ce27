/*
 * Keeps GL copies of the textures that a draw list refers to. Prepare drops stale copies, starts a
 * decoding task for each picture that has no copy yet, and uploads the results on the calling
 * thread, where the GL context must be current. Render targets take another path and get storage
 * and a framebuffer instead of pixels. Both paths enter the map through AddBoundCopy, which leaves
 * the new texture bound for the calls that follow.
 */
#include "platform/render/gl/GlTextures.h"

#include <algorithm>
#include <future>
#include <vector>

#include <fmt/format.h>

#include "core/Errors.h"
#include "platform/render/DrawList.h"

namespace Velmor {
namespace {

/// The baker leaves gaps between sprites that are wide enough for this many sizes.
constexpr size_t MipLevels = 4;

/// Art is drawn for 1080 by 1920 pixels. Up to a little more than half of that, its full size would only take memory.
bool IsSmallScreen(PixelSize size) {
    // Sorting the sides makes the answer the same in portrait and landscape. The limits are 1.1
    // times 540 by 960, so 960 by 540 counts as small and 600 by 960 does not.
    const auto [shorter, longer] = std::minmax(size.width, size.height);
    return shorter <= 594 && longer <= 1056;
}

/// A texture whose pixels are being decoded on another thread.
struct Arrival {
    TextureRef texture;
    bool isHalf;
    // A future from std::async waits for its task when it is destroyed, so leaving Prepare by an
    // exception still waits for the decoding that is under way.
    std::future<std::vector<Bitmap>> levels;
};

/// The mipmaps are made here, side by side for all new textures, as a software GL takes far longer over them.
std::vector<Bitmap> LoadLevels(const TextureRef& texture, bool isHalf) {
    std::vector<Bitmap> levels;
    // This reference points into the vector, so it must not be used once the loop below starts to
    // push.
    const Bitmap& whole = levels.emplace_back(isHalf ? texture->LoadHalf() : texture->Load());
    if ((whole.channels != 1 && whole.channels != 4) || whole.pixels.empty() ||
        whole.pixels.size() != whole.Offset(0, whole.size.height)) {
        throw ArgumentException("A texture's pixels do not match its size.");
    }
    // A halved picture has already used up one of the sizes. A full one of 256 pixels gives 256,
    // 128, 64 and 32, a halved one 128, 64 and 32, so both end at the same smallest size.
    while (levels.size() + isHalf < MipLevels && levels.back().size != PixelSize{1, 1}) {
        levels.push_back(levels.back().Halved());
    }
    return levels;
}

void UploadToBoundTexture(const std::vector<Bitmap>& levels) {
    const bool grey = levels[0].channels == 1;
    const auto count = static_cast<GLsizei>(levels.size());
    // This storage is immutable: it can be given only once per texture name, and it is complete
    // with just these levels although the chain may stop before 1x1.
    glTexStorage2D(GL_TEXTURE_2D, count, grey ? GL_R8 : GL_RGBA8, levels[0].size.width, levels[0].size.height);
    // Rows are tightly packed. With GL's default alignment of 4, a grey picture 5 pixels wide
    // would be read as 8 bytes a row.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (GLint level = 0; level < count; ++level) {
        const auto [width, height] = levels[level].size;
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, width, height, grey ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE,
                        levels[level].pixels.data());
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    // A single-channel texture reads as its grey value in all four channels, alpha included, so
    // the shader needs no special case.
    if (grey) {
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
    }
}

} // namespace

void GlTextures::Prepare(const DrawList& list) {
    const bool isSmall = IsSmallScreen(list.ScreenSize());
    // The keys are bare addresses, so an expired entry has to go before a new texture at the same
    // address could be taken for it. Full-size copies stay when the screen shrinks.
    std::erase_if(m_copies, [&](const auto& entry) {
        return entry.second.original.expired() || (entry.second.isHalf && !isSmall);
    });

    std::vector<Arrival> arrivals;
    const auto prepare = [&](const TextureRef& texture) {
        // Copies are added only after both lists have been walked, so a picture shared by two
        // batches must also be looked for among the arrivals, or it would be decoded twice.
        if (texture->IsRenderTarget()) {
            PrepareTarget(texture);
        } else if (!m_copies.contains(texture.get()) && std::ranges::count(arrivals, texture, &Arrival::texture) == 0) {
            const bool isHalf = isSmall && texture->HasHalf();
            arrivals.push_back({texture, isHalf, std::async(std::launch::async, LoadLevels, texture, isHalf)});
        }
    };
    for (const DrawList::Batch& batch : list.Batches()) {
        for (const TextureRef& texture : std::span(batch.textures).first(batch.textureCount)) {
            prepare(texture);
        }
    }
    for (const DrawList::LitBatch& batch : list.LitBatches()) {
        if (batch.texture) {
            prepare(batch.texture);
        }
    }
    for (Arrival& arrival : arrivals) {
        AddBoundCopy(arrival.texture).isHalf = arrival.isHalf;
        try {
            // The result is fetched before any storage is given, so if decoding fails the texture
            // can still take the blank pixel. Arrivals after the failed one get no copy and are
            // decoded again by the next Prepare.
            UploadToBoundTexture(arrival.levels.get());
        } catch (const Exception&) {
            UploadToBoundTexture({Bitmap::Blank({1, 1})});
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
    const bool hasStencil = target->Depth() == TargetDepth::WithStencil;
    glBindRenderbuffer(GL_RENDERBUFFER, copy.depth.emplace().Name());
    glRenderbufferStorage(GL_RENDERBUFFER, hasStencil ? GL_DEPTH24_STENCIL8 : GL_DEPTH_COMPONENT16, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, copy.framebuffer.emplace().Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copy.texture.Name(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, hasStencil ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT,
                              GL_RENDERBUFFER, copy.depth->Name());
    // Erasing the entry destroys its GL objects and makes the next call try again instead of
    // returning early with an unusable target.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        m_copies.erase(target.get());
        throw NotSupportedException(fmt::format("Cannot draw into a texture of {}x{} pixels.", width, height));
    }
    // New storage has undefined contents, so it starts out transparent. The target's framebuffer
    // stays bound afterwards.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
}

GlTextures::Copy& GlTextures::AddBoundCopy(const TextureRef& texture) {
    // Callers make sure that there is no entry yet, as the storage of an existing one could not be
    // given again.
    Copy& copy = m_copies[texture.get()];
    copy.original = texture;
    glBindTexture(GL_TEXTURE_2D, copy.texture.Name());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return copy;
}

} // namespace Velmor
