#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "platform/host/HostEvent.h"

struct SDL_MouseMotionEvent;
union SDL_Event;

namespace Velmor {

/// Turns SDL's events into the host's, giving the mouse and each finger a pointer number.
class SdlEventTranslator {
public:
    explicit SdlEventTranslator(std::deque<HostEvent>& events) : m_events(events) {}

    void SetWindowSize(PixelSize points, PixelSize pixels);
    /// Appends what the event means, if anything.
    void Translate(const SDL_Event& event);

private:
    /// The mouse, or one finger on one touch screen.
    struct Source {
        bool isMouse = false;
        std::int64_t screen = 0;
        std::int64_t finger = 0;

        bool operator==(const Source&) const = default;
    };

    struct Pointer {
        Source source;
        Vector2 position;
    };

    void TranslateWindowEvent(int what);
    void TranslateMouse(HostEvent::Kind kind, int x, int y);
    void TranslateFinger(HostEvent::Kind kind, const SDL_Event& event);
    void TranslateTurn(const SDL_MouseMotionEvent& motion);
    void Track(HostEvent::Kind kind, Source source, Vector2 position);
    void CancelPointers();
    Vector2 ToPixels(Vector2 fractionFromTopLeft) const;
    Vector2 MouseToPixels(int x, int y) const;

    std::deque<HostEvent>& m_events;
    Vector2 m_sizeInPoints{1, 1};
    Vector2 m_sizeInPixels{1, 1};
    /// By pointer number; empty where the number is free.
    std::vector<std::optional<Pointer>> m_pointers;
};

} // namespace Velmor
