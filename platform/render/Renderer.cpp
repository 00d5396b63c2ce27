/*
 * Puts frames on the screen or into bitmaps, and defers those that nobody sees. Show and Capture
 * go through CaughtUpDevice, which makes the GL context current, creates the device on first use
 * and replays what Skip has put off before the new frame is drawn.
 */
#include "platform/render/Renderer.h"

#include <algorithm>
#include <utility>

#include "platform/render/gl/GlDevice.h"

namespace Velmor {
namespace {

/// Bounds the memory of a long run that nobody watches. By then the oldest textures are long off the screen.
constexpr size_t MostFramesPutOff = 16;

bool Clears(const DrawList& list, const TextureRef& target) {
    return std::ranges::any_of(list.Passes(),
                               [&](const RenderPass& pass) { return pass.target == target && pass.clearColor; });
}

bool WipesOut(const DrawList& later, const DrawList& earlier) {
    return std::ranges::all_of(earlier.Passes(),
                               [&](const RenderPass& pass) { return !pass.target || Clears(later, pass.target); });
}

} // namespace

Renderer::Renderer(Host& host, std::filesystem::path contentFolder)
    : m_host(host), m_contentFolder(std::move(contentFolder)) {}

Renderer::~Renderer() {
    if (m_device) {
        // The members are destroyed after this body, and freeing the device's GL objects needs the
        // context to be current.
        m_host.UseGraphics();
    }
}

void Renderer::Show(const DrawList& list) {
    CaughtUpDevice().DrawToWindow(list);
    m_host.Present();
}

Bitmap Renderer::Capture(const DrawList& list) {
    return CaughtUpDevice().DrawToBitmap(list);
}

void Renderer::Skip(const DrawList& list) {
    if (std::ranges::none_of(list.Passes(), [](const RenderPass& pass) { return pass.target != nullptr; })) {
        return;
    }
    // Frames whose every target this one clears are not replayed, so a run that clears and redraws
    // the same textures holds just one.
    std::erase_if(m_putOff, [&](const DrawList& earlier) { return WipesOut(list, earlier); });
    if (m_putOff.size() == MostFramesPutOff) {
        m_putOff.erase(m_putOff.begin());
    }
    m_putOff.push_back(list);
}

GlDevice& Renderer::CaughtUpDevice() {
    m_host.UseGraphics();
    if (!m_device) {
        m_device = std::make_unique<GlDevice>(m_contentFolder / "shaders");
    }
    // Replays oldest first, since a later frame may draw over what an earlier one left in a
    // texture.
    for (const DrawList& list : std::exchange(m_putOff, {})) {
        m_device->DrawToTexturesOnly(list);
    }
    return *m_device;
}

} // namespace Velmor
