/*
 * Turns SDL events, one at a time, into host events appended to a queue that the caller owns; an
 * event with no meaning for the host adds nothing. Mouse and finger input passes through Track,
 * which remembers the held pointers and drops what does not fit them, so that a pointer number
 * sees a down, then moves, then an up or a cancel. Positions are in pixels counted from the bottom
 * left, so SetWindowSize must have given the current size before Translate is called.
 */
#include "platform/desktop/SdlEventTranslator.h"

#include <algorithm>

#include <SDL.h>

namespace Velmor {
namespace {

using Kind = HostEvent::Kind;

HostKey ShortcutOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_a: return HostKey::SelectAll;
        case SDLK_c: return HostKey::Copy;
        case SDLK_x: return HostKey::Cut;
        case SDLK_v: return HostKey::Paste;
        default: return HostKey::None;
    }
}

HostKey KeyOf(const SDL_KeyboardEvent& event) {
    switch (event.keysym.sym) {
        case SDLK_ESCAPE:
        // A held key repeats, and one press must not go back several times.
        case SDLK_AC_BACK: return event.repeat ? HostKey::None : HostKey::Back;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return HostKey::Enter;
        case SDLK_BACKSPACE: return HostKey::Backspace;
        case SDLK_DELETE: return HostKey::Delete;
        case SDLK_LEFT: return HostKey::Left;
        case SDLK_RIGHT: return HostKey::Right;
        case SDLK_UP: return HostKey::Up;
        case SDLK_DOWN: return HostKey::Down;
        case SDLK_HOME: return HostKey::Home;
        case SDLK_END: return HostKey::End;
        case SDLK_INSERT: return event.keysym.mod & KMOD_SHIFT ? HostKey::Paste : HostKey::None;
        // Letters count here only with Ctrl or the GUI key held; typed text arrives by
        // SDL_TEXTINPUT instead.
        default: return event.keysym.mod & (KMOD_CTRL | KMOD_GUI) ? ShortcutOf(event.keysym.sym) : HostKey::None;
    }
}

} // namespace

void SdlEventTranslator::SetWindowSize(PixelSize points, PixelSize pixels) {
    // At least 1 each way, because MouseToPixels divides by it.
    m_sizeInPoints = glm::max(points.ToVector(), 1.0f);
    m_sizeInPixels = pixels.ToVector();
}

void SdlEventTranslator::Translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                TranslateMouse(event.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp, event.button.x,
                               event.button.y);
            }
            break;
        case SDL_MOUSEMOTION:
            // A drag with the right button adds a Turn before the move. The move itself is dropped
            // by Track unless the left button is held too.
            if ((event.motion.state & SDL_BUTTON_RMASK) != 0) {
                TranslateTurn(event.motion);
            }
            TranslateMouse(Kind::PointerMove, event.motion.x, event.motion.y);
            break;
        case SDL_FINGERDOWN: TranslateFinger(Kind::PointerDown, event); break;
        case SDL_FINGERMOTION: TranslateFinger(Kind::PointerMove, event); break;
        case SDL_FINGERUP: TranslateFinger(Kind::PointerUp, event); break;
        case SDL_MOUSEWHEEL:
            m_events.push_back({.kind = Kind::Wheel,
                                .position = MouseToPixels(event.wheel.mouseX, event.wheel.mouseY),
                                .wheel = event.wheel.preciseY});
            break;
        case SDL_KEYDOWN:
            if (const HostKey key = KeyOf(event.key); key != HostKey::None) {
                m_events.push_back({.kind = Kind::Key, .key = key, .shift = (event.key.keysym.mod & KMOD_SHIFT) != 0});
            }
            break;
        case SDL_TEXTINPUT: m_events.push_back({.kind = Kind::Text, .text = event.text.text}); break;
        case SDL_WINDOWEVENT: TranslateWindowEvent(event.window.event); break;
        case SDL_QUIT: m_events.push_back({.kind = Kind::Quit}); break;
        default: break;
    }
}

void SdlEventTranslator::TranslateWindowEvent(int what) {
    if (what == SDL_WINDOWEVENT_FOCUS_GAINED) {
        m_events.push_back({.kind = Kind::FocusGained});
    } else if (what == SDL_WINDOWEVENT_FOCUS_LOST) {
        // Comes before FocusLost, so that the host has let go of its pointers by the time it hears
        // of the loss.
        CancelPointers();
        m_events.push_back({.kind = Kind::FocusLost});
    } else if (what == SDL_WINDOWEVENT_SIZE_CHANGED || what == SDL_WINDOWEVENT_DISPLAY_CHANGED) {
        m_events.push_back({.kind = Kind::Resized});
    }
}

void SdlEventTranslator::TranslateMouse(Kind kind, int x, int y) {
    // The mouse leaves screen and finger at 0, so isMouse is what keeps it apart from a finger
    // whose ids are both 0.
    Track(kind, {.isMouse = true}, MouseToPixels(x, y));
}

void SdlEventTranslator::TranslateTurn(const SDL_MouseMotionEvent& motion) {
    // Both ends are converted, so the delta is scaled and its y turned over like a position. With
    // 100 points to 200 pixels each way, a motion of (3, 2) gives (6, -4).
    const Vector2 from = MouseToPixels(motion.x - motion.xrel, motion.y - motion.yrel);
    const Vector2 to = MouseToPixels(motion.x, motion.y);
    m_events.push_back({.kind = Kind::Turn, .position = to, .delta = to - from});
}

void SdlEventTranslator::TranslateFinger(Kind kind, const SDL_Event& event) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    // Fingers on a touch pad belong to no window, and are already the mouse.
    if (touch.windowID != 0) {
        Track(kind, {.screen = touch.touchId, .finger = touch.fingerId}, ToPixels({touch.x, touch.y}));
    }
}

void SdlEventTranslator::Track(Kind kind, Source source, Vector2 position) {
    auto pointer = std::ranges::find_if(m_pointers, [&](const auto& held) { return held && held->source == source; });
    const bool isDown = pointer != m_pointers.end();
    // A down counts only for a source that is not held, a move or an up only for one that is.
    // Mouse moves with no button held end here, and so does the up that follows a cancel.
    if (isDown == (kind == Kind::PointerDown)) {
        return;
    }
    if (!isDown) {
        // The lowest free number is used again, and the list grows only when none is free. If 0
        // and 1 are held and 0 is lifted, the next finger becomes 0.
        pointer = std::ranges::find_if(m_pointers, [](const auto& held) { return !held; });
        if (pointer == m_pointers.end()) {
            pointer = m_pointers.emplace(pointer);
        }
    }
    *pointer = kind == Kind::PointerUp ? std::nullopt : std::optional(Pointer{source, position});
    // An up has just emptied its slot, but the slot stays in the list, so the other pointers keep
    // their numbers. Both searches and emplace give an iterator into the present list, which makes
    // this difference the number.
    m_events.push_back({.kind = kind, .pointer = static_cast<int>(pointer - m_pointers.begin()), .position = position});
}

void SdlEventTranslator::CancelPointers() {
    for (int number = 0; number < std::ssize(m_pointers); ++number) {
        if (const std::optional<Pointer>& pointer = m_pointers[number]) {
            m_events.push_back({.kind = Kind::PointerCancel, .pointer = number, .position = pointer->position});
        }
    }
    // The sources are forgotten too, so each needs a new down before its moves count again.
    m_pointers.clear();
}

Vector2 SdlEventTranslator::ToPixels(Vector2 fractionFromTopLeft) const {
    return Vector2(fractionFromTopLeft.x, 1 - fractionFromTopLeft.y) * m_sizeInPixels;
}

// In a window 100 points and 200 pixels high, y = 0 becomes 0.5 / 100 = 0.005 from the top, and
// then 0.995 * 200 = 199. Without the half it would be 200, just past the top row.
Vector2 SdlEventTranslator::MouseToPixels(int x, int y) const {
    // The middle of the point, so that the top row of the window is inside the screen.
    return ToPixels((Vector2(x, y) + 0.5f) / m_sizeInPoints);
}

} // namespace Velmor
