#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Velmor {

/// An sRGB colour with straight (not premultiplied) alpha, each channel from 0 to 1. It starts as white.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static const Color White;
    static const Color Black;
    static const Color Clear;

    /// Reads "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" and a few names such as "red".
    static std::optional<Color> Parse(std::string_view text);
    /// `t` is clamped to 0..1.
    static Color Lerp(const Color& from, const Color& to, float t);
    /// The grey of the same brightness, as the shaders desaturate.
    Color Greyed() const;

    /// "RRGGBB" and "RRGGBBAA".
    std::string ToHexRgb() const;
    std::string ToHexRgba() const;

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color Color::White{1, 1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0, 1};
inline constexpr Color Color::Clear{0, 0, 0, 0};

/// A channel from 0..1 as 0..255. Whatever is out of range saturates, and NaN is 0.
inline unsigned char ChannelToByte(float channel) {
    return channel >= 1 ? 255 : channel > 0 ? static_cast<unsigned char>(channel * 255 + 0.5f) : 0;
}

} // namespace Velmor
