/*
 * Starts SDL's video subsystem, then makes a window and an OpenGL ES 3 context for it. Both public
 * constructors first run the private one, which sets the hints and starts the subsystem, and then
 * call Open. The destructor undoes this in reverse and allows for an Open that got only part of
 * the way. The window for the player refuses a fallback driver that shows nothing, while the
 * hidden one asks for such a driver by name.
 */
#include "platform/desktop/GlWindow.h"

#include <algorithm>

#include <SDL.h>
#include <fmt/format.h>

#include "platform/host/Host.h"

namespace Velmor {
namespace {

constexpr int SmallestSide = 240;

[[noreturn]] void ThrowNoGraphics() {
    throw DisplayException(
        fmt::format("The game needs OpenGL ES 3, which this system does not offer ({}).", SDL_GetError()));
}

/// SDL falls back on a driver that shows nothing when it finds no display.
bool FellBackToNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    // A driver that was asked for by this very name is a choice and not a fallback, so it is
    // accepted.
    return (driver == "offscreen" || driver == "dummy" || driver == "evdev") && (!asked || driver != asked);
}

// Takes nine tenths of the usable height, unless the width or the cap of 1920 allows less. On 1920
// by 1080 the height is min(972, 3413, 1920) = 972, and the width is 972 * 9 / 16 = 546, rounded
// down.
PixelSize PortraitSize() {
    SDL_Rect display{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &display);
    const int height = std::min({display.h * 9 / 10, display.w * 16 / 9, 1920});
    return {height * 9 / 16, height};
}

} // namespace

// The public constructors delegate to this one, so that the destructor runs if they throw.
GlWindow::GlWindow(const char* videoDriver) {
    // Hints come before the start, because SDL looks at some of them only then. The two about
    // touch keep one press from arriving both as a touch and as a mouse click.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (videoDriver) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, videoDriver, SDL_HINT_OVERRIDE);
    }
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (videoDriver) {
        // The override is meant for this start alone; left in place, it would also pick the driver
        // of a later window.
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
    // This constructor has not finished yet, so a throw here does not run the destructor, which
    // would quit a subsystem that never started.
    if (!started) {
        throw DisplayException(fmt::format("The game needs a display, and none could be opened ({}).", SDL_GetError()));
    }
}

GlWindow::GlWindow(const std::string& title, std::optional<PixelSize> size) : GlWindow(nullptr) {
    if (FellBackToNoDisplay()) {
        throw DisplayException("The game needs a display, and none could be opened.");
    }
    Open(title, size.value_or(PortraitSize()), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(m_window, SmallestSide, SmallestSide);
    SDL_GL_SetSwapInterval(1);
}

GlWindow::GlWindow(NoDisplay) : GlWindow("offscreen") {
    Open("", {16, 16}, SDL_WINDOW_HIDDEN);
}

GlWindow::~GlWindow() {
    if (m_context) {
        SDL_GL_DeleteContext(m_context);
    }
    if (m_window) {
        SDL_DestroyWindow(m_window);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GlWindow::MakeCurrent() const {
    SDL_GL_MakeCurrent(m_window, m_context);
}

PixelSize GlWindow::SizeInPixels() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(m_window, &size.width, &size.height);
    return size;
}

PixelSize GlWindow::SizeInPoints() const {
    PixelSize size;
    SDL_GetWindowSize(m_window, &size.width, &size.height);
    return size;
}

void GlWindow::Open(const std::string& title, PixelSize size, unsigned flags) {
    // SDL reads these attributes while it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    // Meshes hide one another by depth.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    m_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                                flags | SDL_WINDOW_OPENGL);
    m_context = m_window ? SDL_GL_CreateContext(m_window) : nullptr;
    if (!m_context) {
        ThrowNoGraphics();
    }
}

} // namespace Velmor
