#pragma once

#include <string>

#include "platform/math/Vectors.h"

namespace Velmor {

/// The keys that mean something to a touch game: the back key, and those that edit a text.
enum class HostKey {
    None,
    Back,
    Enter,
    Backspace,
    Delete,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    SelectAll,
    Copy,
    Cut,
    Paste
};

/// Something that the player or the system did. Only the fields that its kind names are set.
struct HostEvent {
    enum class Kind {
        /// `pointer` and `position`. A pointer moves only while it is down, and ends with either Up or Cancel.
        PointerDown,
        PointerMove,
        PointerUp,
        PointerCancel,
        /// `wheel` and `position`.
        Wheel,
        /// `delta` and `position`: the mouse moved with its right button held, which turns the camera rather than
        /// pressing anything.
        Turn,
        /// `key` and `shift`.
        Key,
        /// `text`, while text input is on.
        Text,
        FocusGained,
        FocusLost,
        /// Host::Screen() has changed.
        Resized,
        /// The window was closed, or the process was asked to end.
        Quit,
    };

    Kind kind = Kind::Quit;
    /// The lowest number that was free when the finger came down. The mouse is a finger like any other.
    int pointer = 0;
    /// In pixels from the lower left.
    Vector2 position;
    /// In notches; positive is away from the player, which zooms in.
    float wheel = 0;
    /// In pixels, up and to the right.
    Vector2 delta;
    HostKey key = HostKey::None;
    bool shift = false;
    std::string text;
};

} // namespace Velmor
