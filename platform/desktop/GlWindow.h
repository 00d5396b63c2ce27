#pragma once

#include <optional>
#include <string>

#include "platform/math/Vectors.h"

struct SDL_Window;

namespace Velmor {

/// An SDL window with an OpenGL ES 3 context. Both ways of making one throw DisplayException.
class GlWindow {
public:
    struct NoDisplay {};

    /// Without a size it is a portrait window that fits the display.
    GlWindow(const std::string& title, std::optional<PixelSize> size);
    /// Only for its context, which needs no display.
    explicit GlWindow(NoDisplay);
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;
    ~GlWindow();

    SDL_Window* Sdl() const { return m_window; }
    void MakeCurrent() const;
    PixelSize SizeInPixels() const;
    /// In the units of mouse positions, of which a dense screen has fewer than pixels.
    PixelSize SizeInPoints() const;

private:
    explicit GlWindow(const char* videoDriver);

    void Open(const std::string& title, PixelSize size, unsigned flags);

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
};

} // namespace Velmor
