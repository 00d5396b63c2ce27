/*
 * Runs the game in an SDL window: it queues input for the host, paces frames, and hands graphics,
 * clipboard and text input to SDL. Translated input, RequestQuit and signals meet in m_events,
 * from which PollEvent takes one event per call. The signal flag belongs to the whole process, and
 * becomes a Quit at the next poll.
 */
#include "platform/desktop/WindowHost.h"

#include <atomic>
#include <csignal>
#include <thread>

#include <SDL.h>

#include "platform/desktop/GlWindow.h"
#include "platform/desktop/Process.h"
#include "platform/desktop/SdlEventTranslator.h"

namespace Velmor {
namespace {

constexpr int UsualRefreshRate = 60;
constexpr int HiddenFramesPerSecond = 10;
constexpr float UsualDpi = 96;

/// All that a signal handler can safely touch.
std::atomic<bool> s_quitSignalled = false;

void HandleQuitSignals(void (*handler)(int)) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        // Under nohup the game is meant to outlive its terminal.
        if (std::signal(signal, handler) == SIG_IGN && signal == SIGHUP) {
            // std::signal tells the old handler only by replacing it, so an ignored SIGHUP has to
            // be put back afterwards.
            std::signal(signal, SIG_IGN);
        }
    }
}

} // namespace

// The translator gets m_events before that member is constructed, which works because its
// constructor only keeps the reference.
WindowHost::WindowHost(const std::string& title, std::optional<PixelSize> size)
    : m_window(std::make_unique<GlWindow>(title, size)), m_translator(std::make_unique<SdlEventTranslator>(m_events)) {
    SDL_StopTextInput();
    HandleQuitSignals([](int) { s_quitSignalled = true; });
}

WindowHost::~WindowHost() {
    HandleQuitSignals(SIG_DFL);
}

ScreenInfo WindowHost::Screen() const {
    const PixelSize size = m_window->SizeInPixels();
    float dpi = 0;
    SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(m_window->Sdl()), &dpi, nullptr, nullptr);
    return {.size = size, .dpi = dpi > 0 ? dpi : UsualDpi, .safeArea = Rect::FromCorners({}, size.ToVector())};
}

std::optional<HostEvent> WindowHost::PollEvent() {
    // The exchange clears the flag, so signals that come between two polls make one Quit.
    if (s_quitSignalled.exchange(false)) {
        RequestQuit();
    }
    // Stops at the first SDL event that yields something. If it yields several, later calls hand
    // those out before SDL is asked again.
    for (SDL_Event event; m_events.empty() && SDL_PollEvent(&event);) {
        m_translator->SetWindowSize(m_window->SizeInPoints(), m_window->SizeInPixels());
        m_translator->Translate(event);
    }
    return TakeOldest(m_events);
}

bool WindowHost::IsVisible() const {
    return (SDL_GetWindowFlags(m_window->Sdl()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
}

void WindowHost::WaitForNextFrame() {
    // The rate is never 0, so the division holds. A late frame moves m_lastFrame to now, so lost
    // time is not made up by a burst: at 10 frames a second, a frame due at 100 ms but reached at
    // 250 ms puts the next at 350 ms.
    const auto due = m_lastFrame + std::chrono::nanoseconds(std::chrono::seconds(1)) / FramesPerSecond();
    m_lastFrame = std::max(due, std::chrono::steady_clock::now());
    std::this_thread::sleep_until(due);
}

int WindowHost::FramesPerSecond() const {
    if (!IsVisible()) {
        return HiddenFramesPerSecond;
    }
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(m_window->Sdl()), &mode);
    // A little faster than the display, so that vertical sync sets the pace wherever it works.
    const int displayRate = (mode.refresh_rate > 0 ? mode.refresh_rate : UsualRefreshRate) + 2;
    // A limit of 0 or less means none. On a 60 Hz display no limit gives 62, a limit of 30 gives
    // 30, and 144 gives 62.
    return m_frameRateLimit > 0 ? std::min(m_frameRateLimit, displayRate) : displayRate;
}

void WindowHost::SetVsync(bool on) {
    // The swap interval applies to the current context.
    m_window->MakeCurrent();
    SDL_GL_SetSwapInterval(on ? 1 : 0);
}

void WindowHost::UseGraphics() {
    m_window->MakeCurrent();
}

void WindowHost::Present() {
    SDL_GL_SwapWindow(m_window->Sdl());
}

void WindowHost::SetTextInput(bool on) {
    on ? SDL_StartTextInput() : SDL_StopTextInput();
}

std::string WindowHost::Clipboard() const {
    // SDL allocates this text, and it must go back through SDL_free.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void WindowHost::SetClipboard(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

bool WindowHost::OpenUrl(const std::string& url) {
    return IsOpenableUrl(url) && StartDetached({"xdg-open", url});
}

void WindowHost::RequestQuit() {
    m_events.push_back({.kind = HostEvent::Kind::Quit});
}

void WindowHost::ReturnFreedPages() {
    // The qualified name reaches the free function; without it this method would call itself.
    Velmor::ReturnFreedPages();
}

} // namespace Velmor
