/*
 * Keeps the pretended screen and the event queue in memory, and makes a hidden window only when
 * graphics are first used.
 */
#include "platform/desktop/OffscreenHost.h"

#include "platform/desktop/GlWindow.h"
#include "platform/desktop/Process.h"

namespace Velmor {

OffscreenHost::OffscreenHost(PixelSize size)
    : m_screen{.size = size, .safeArea = Rect::FromCorners({}, size.ToVector())} {}

OffscreenHost::~OffscreenHost() = default;

void OffscreenHost::Resize(PixelSize size, const Insets& unsafeMargins) {
    m_screen.size = size;
    m_screen.safeArea = Rect::FromCorners({}, size.ToVector()).Shrunk(unsafeMargins);
    // The new screen can be read before this event is polled, so after two calls in a row both
    // events find the second size.
    Push({.kind = HostEvent::Kind::Resized});
}

std::optional<HostEvent> OffscreenHost::PollEvent() {
    return TakeOldest(m_events);
}

void OffscreenHost::UseGraphics() {
    if (!m_window) {
        m_window = std::make_unique<GlWindow>(GlWindow::NoDisplay{});
    }
    m_window->MakeCurrent();
}

void OffscreenHost::ReturnFreedPages() {
    // Without the namespace, the name would mean this method, which would then call itself without
    // end.
    Velmor::ReturnFreedPages();
}

bool OffscreenHost::OpenUrl(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        return false;
    }
    m_openedUrls.push_back(url);
    return true;
}

} // namespace Velmor
