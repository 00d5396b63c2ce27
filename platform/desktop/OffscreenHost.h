/*
 * Stands in for a real host by recording what is asked of it and handing out the events that its
 * owner pushes. Requests such as text input, vsync and the frame rate limit only set fields, which
 * the extra getters let a test read back. Resize and RequestQuit use the same queue as Push, so
 * their events reach PollEvent along with the others.
 */
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/host/Host.h"

namespace Velmor {

// Declared only, which is why the destructor is defined in the .cpp: the unique_ptr needs the
// whole type to delete the window.
class GlWindow;

/// A host without a display, for tests and scripted play. Its events are those pushed into it, it never sleeps, and it
/// touches nothing of the system until a frame is captured.
class OffscreenHost final : public Host {
public:
    explicit OffscreenHost(PixelSize size = {540, 960});
    ~OffscreenHost() override;

    void Push(HostEvent event) { m_events.push_back(std::move(event)); }
    void Resize(PixelSize size, const Insets& unsafeMargins = {});
    bool IsTextInputOn() const { return m_textInput; }
    int FrameRateLimit() const { return m_frameRateLimit; }
    bool IsVsyncOn() const { return m_vsync; }
    // Holds just the addresses that OpenUrl accepted, in the order of the calls.
    const std::vector<std::string>& OpenedUrls() const { return m_openedUrls; }

    ScreenInfo Screen() const override { return m_screen; }
    std::optional<HostEvent> PollEvent() override;
    bool IsVisible() const override { return false; }
    void WaitForNextFrame() override {}
    void SetFrameRateLimit(int framesPerSecond) override { m_frameRateLimit = framesPerSecond; }
    void SetVsync(bool on) override { m_vsync = on; }
    void UseGraphics() override;
    void Present() override {}
    void SetTextInput(bool on) override { m_textInput = on; }
    // The text stays in this object, so the desktop's clipboard is neither read nor changed.
    std::string Clipboard() const override { return m_clipboard; }
    void SetClipboard(const std::string& text) override { m_clipboard = text; }
    bool OpenUrl(const std::string& url) override;
    void RequestQuit() override { Push({.kind = HostEvent::Kind::Quit}); }
    void ReturnFreedPages() override;

private:
    ScreenInfo m_screen;
    std::deque<HostEvent> m_events;
    // Null until the first UseGraphics, and reused by later calls.
    std::unique_ptr<GlWindow> m_window;
    std::string m_clipboard;
    std::vector<std::string> m_openedUrls;
    int m_frameRateLimit = 0;
    bool m_textInput = false;
    bool m_vsync = true;
};

} // namespace Velmor
