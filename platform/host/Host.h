#pragma once

#include <deque>
#include <optional>
#include <string>

#include "core/Errors.h"
#include "platform/host/HostEvent.h"
#include "platform/math/Rect.h"

namespace Velmor {

/// There is no display, or no OpenGL ES 3 on it. The message is one sentence for the player.
class DisplayException : public Exception {
public:
    using Exception::Exception;
};

struct ScreenInfo {
    PixelSize size;
    float dpi = 160;
    /// The part that no notch or system bar covers, in pixels.
    Rect safeArea;
};

/// The device that the game runs on: a screen, what is done to it, and a few errands.
class Host {
public:
    virtual ~Host() = default;

    virtual ScreenInfo Screen() const = 0;
    /// The oldest event not yet taken.
    virtual std::optional<HostEvent> PollEvent() = 0;

    /// False while nobody can see the screen, so that frames need not be drawn.
    virtual bool IsVisible() const = 0;
    /// Call once a frame: sleeps as long as the frame rate asks, and longer while the screen is not visible.
    virtual void WaitForNextFrame() = 0;
    /// Frames per second at most; 0 or less leaves it to the display.
    virtual void SetFrameRateLimit(int framesPerSecond) = 0;
    /// On at first. Off, a frame is shown as soon as it is drawn, without waiting for the screen.
    virtual void SetVsync(bool on) = 0;

    /// For the renderer: makes an OpenGL ES 3 context current, creating it the first time. Throws DisplayException.
    virtual void UseGraphics() = 0;
    virtual void Present() = 0;

    virtual void SetTextInput(bool on) = 0;
    virtual std::string Clipboard() const = 0;
    virtual void SetClipboard(const std::string& text) = 0;
    /// Hands an http, https or mailto address to the system. False for any other, or if nothing could be started.
    virtual bool OpenUrl(const std::string& url) = 0;

    /// Makes a Quit event arrive.
    virtual void RequestQuit() = 0;
    /// Gives the system back the memory that the program has let go of and keeps for later use. Worth its time once
    /// a whole scene has been let go of; a device that cannot does nothing.
    virtual void ReturnFreedPages() {}
    /// Quits, and leaves word for `main` to start the program again.
    void RequestRestart() {
        m_wantsRestart = true;
        RequestQuit();
    }
    bool WantsRestart() const { return m_wantsRestart; }

protected:
    static std::optional<HostEvent> TakeOldest(std::deque<HostEvent>& events);

private:
    bool m_wantsRestart = false;
};

/// Whether Host::OpenUrl accepts the address.
bool IsOpenableUrl(std::string_view url);

} // namespace Velmor
