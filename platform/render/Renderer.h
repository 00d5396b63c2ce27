#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/host/Host.h"
#include "platform/render/DrawList.h"

namespace Velmor {

class GlDevice;

/// Turns draw lists into pixels. It asks the host for a GL context only when it first has to, so a run that never shows
/// or captures a frame needs no GL. The host must outlive it.
class Renderer {
public:
    Renderer(Host& host, std::filesystem::path contentFolder);
    ~Renderer();

    /// Draws the frame and presents it on the host's screen.
    void Show(const DrawList& list);
    /// Draws the frame off screen and gives its pixels, for WritePng.
    Bitmap Capture(const DrawList& list);
    /// Stands in for Show when nobody is looking. What the frame draws into textures is put off until somebody does.
    void Skip(const DrawList& list);

private:
    GlDevice& CaughtUpDevice();

    Host& m_host;
    std::filesystem::path m_contentFolder;
    std::unique_ptr<GlDevice> m_device;
    std::vector<DrawList> m_putOff;
};

} // namespace Velmor
