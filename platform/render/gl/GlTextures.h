#pragma once

#include <memory>
#include <optional>
#include <unordered_map>

#include "platform/render/Texture.h"
#include "platform/render/gl/GlObject.h"

namespace Velmor {

class DrawList;

/// The graphics card's copies of the textures that have been drawn and still exist.
class GlTextures {
public:
    /// Frees what has gone, and loads what the list is the first to use. A texture that cannot be loaded throws once,
    /// and is transparent from then on. A small screen gets halved pictures, which are loaded again if it grows.
    void Prepare(const DrawList& list);
    /// Makes an empty texture that can be drawn into, unless that has been done.
    void PrepareTarget(const TextureRef& target);

    GLuint NameOf(const Texture& texture) const { return m_copies.at(&texture).texture.Name(); }
    GLuint FramebufferOf(const Texture& target) const { return m_copies.at(&target).framebuffer.value().Name(); }

private:
    struct Copy {
        std::weak_ptr<const Texture> original;
        bool isHalf = false;
        GlTexture texture;
        std::optional<GlRenderbuffer> depth;
        std::optional<GlFramebuffer> framebuffer;
    };

    Copy& AddBoundCopy(const TextureRef& texture);

    std::unordered_map<const Texture*, Copy> m_copies;
};

} // namespace Velmor
