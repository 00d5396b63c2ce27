#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/render/Bitmap.h"

namespace Velmor {

/// What a render target keeps beside its colours.
enum class TargetDepth : std::uint8_t {
    /// 24-bit depth with a stencil, which masks need.
    WithStencil,
    /// 16-bit depth and no stencil, as for a character drawn into a picture of its own.
    Bits16,
};

/// A picture that quads can show. It is only a description: the renderer loads the pixels when it first draws them, and
/// frees them after the last reference has gone.
class Texture {
public:
    /// Gives pixels with premultiplied alpha. It may be called on any thread.
    using Loader = std::function<Bitmap()>;

    /// `halfLoader`, if there is one, gives the same picture at half the size, which is all that a small screen shows.
    static std::shared_ptr<const Texture> FromLoader(PixelSize size, Loader loader, Loader halfLoader = {});
    /// Holds distances to an edge, which run from 0 to 1 over `range` texels.
    static std::shared_ptr<const Texture> DistanceField(PixelSize size, float range, Loader loader);
    /// A texture for a pass to draw into, with a depth buffer. It is transparent until then.
    static std::shared_ptr<const Texture> RenderTarget(PixelSize size, TargetDepth depth = TargetDepth::WithStencil);

    PixelSize Size() const { return m_size; }
    bool IsRenderTarget() const { return !m_loader; }
    /// 0 unless this is a distance field.
    float DistanceRange() const { return m_distanceRange; }
    TargetDepth Depth() const { return m_depth; }
    bool HasHalf() const { return static_cast<bool>(m_halfLoader); }
    Bitmap Load() const { return m_loader(); }
    Bitmap LoadHalf() const { return m_halfLoader(); }

private:
    Texture(PixelSize size, float distanceRange, Loader loader, Loader halfLoader = {});

    PixelSize m_size;
    float m_distanceRange;
    TargetDepth m_depth = TargetDepth::WithStencil;
    Loader m_loader;
    Loader m_halfLoader;
};

using TextureRef = std::shared_ptr<const Texture>;

} // namespace Velmor
