#pragma once

#include <span>

#include "core/serial/Codec.h"
#include "platform/math/Color.h"
#include "platform/math/Rect.h"

// These values are written as arrays of numbers, and may be authored as text: "1, 2" or "1 2".
namespace Velmor {

/// Reads from one number up to as many as there is room for, and tells how many there were.
size_t ReadNumbers(Reader& reader, Node node, std::span<float> numbers);

/// One number stands for all of them; a Vector3 may leave out z, which is then 0.
template <int Size>
struct Codec<glm::vec<Size, float>> {
    static void Write(Writer& writer, const glm::vec<Size, float>& value);
    static void Read(Reader& reader, Node node, glm::vec<Size, float>& value);
};

/// Also "#rrggbb", "#rrggbbaa" or a name.
template <>
struct Codec<Color> {
    static void Write(Writer& writer, const Color& value);
    static void Read(Reader& reader, Node node, Color& value);
};

/// x, y, width, height.
template <>
struct Codec<Rect> {
    static void Write(Writer& writer, const Rect& value);
    static void Read(Reader& reader, Node node, Rect& value);
};

/// "all", "left and right, top and bottom", or "left, top, right, bottom".
template <>
struct Codec<Insets> {
    static void Write(Writer& writer, const Insets& value);
    static void Read(Reader& reader, Node node, Insets& value);
};

} // namespace Velmor
