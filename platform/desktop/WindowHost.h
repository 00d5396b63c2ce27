#pragma once

#include <chrono>
#include <deque>
#include <memory>
#include <string>

#include "platform/host/Host.h"

namespace Velmor {

class GlWindow;
class SdlEventTranslator;

/// A resizable window on the desktop. SIGINT, SIGTERM and SIGHUP arrive as Quit.
class WindowHost final : public Host {
public:
    /// Without a size it is a portrait window that fits the display. Throws DisplayException.
    explicit WindowHost(const std::string& title, std::optional<PixelSize> size = std::nullopt);
    ~WindowHost() override;

    ScreenInfo Screen() const override;
    std::optional<HostEvent> PollEvent() override;
    bool IsVisible() const override;
    void WaitForNextFrame() override;
    void SetFrameRateLimit(int framesPerSecond) override { m_frameRateLimit = framesPerSecond; }
    void SetVsync(bool on) override;
    void UseGraphics() override;
    void Present() override;
    void SetTextInput(bool on) override;
    std::string Clipboard() const override;
    void SetClipboard(const std::string& text) override;
    bool OpenUrl(const std::string& url) override;
    void RequestQuit() override;
    void ReturnFreedPages() override;

private:
    int FramesPerSecond() const;

    std::unique_ptr<GlWindow> m_window;
    std::unique_ptr<SdlEventTranslator> m_translator;
    std::deque<HostEvent> m_events;
    int m_frameRateLimit = 0;
    std::chrono::steady_clock::time_point m_lastFrame;
};

} // namespace Velmor
