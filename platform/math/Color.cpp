/*
 * Reads colours from text, writes them as hex digits, and blends or greys them. Parse first
 * replaces a known name with its hex form, so that names and digits go through ParseHex alike and
 * both yield nothing on malformed text.
 */
#include "platform/math/Color.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include <fmt/format.h>

namespace Velmor {
namespace {

constexpr std::pair<std::string_view, std::string_view> NamedColors[] = {
    {"black", "#000000"}, {"blue", "#0000ff"},   {"clear", "#00000000"}, {"green", "#00ff00"}, {"grey", "#808080"},
    {"red", "#ff0000"},   {"orange", "#ff8000"}, {"purple", "#a020f0"},  {"white", "#ffffff"}, {"yellow", "#ffff00"},
};

std::optional<Color> ParseHex(std::string_view digits) {
    const size_t length = digits.size();
    if (length != 3 && length != 4 && length != 6 && length != 8) {
        return std::nullopt;
    }
    // Three or four digits are one per channel, six or eight are two: "f80" gives 15/15, 8/15 and
    // 0/15.
    const size_t width = length <= 4 ? 1 : 2;
    // Alpha keeps this 1 when the text has only three channels.
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 0; i * width < length; ++i) {
        const char* first = digits.data() + i * width;
        unsigned value = 0;
        // Parsing stops at the first character that is no hex digit, so "1g" ends too early and is
        // refused.
        if (std::from_chars(first, first + width, value, 16).ptr != first + width) {
            return std::nullopt;
        }
        channels[i] = static_cast<float>(value) / (width == 1 ? 15.0f : 255.0f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

} // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    // Names match in lower case only. A replaced text starts with '#', so no later name can match
    // it.
    for (const auto& [name, hex] : NamedColors) {
        if (text == name) {
            text = hex;
        }
    }
    return text.starts_with('#') ? ParseHex(text.substr(1)) : std::nullopt;
}

Color Color::Lerp(const Color& from, const Color& to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const auto mix = [t](float a, float b) { return a + (b - a) * t; };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

Color Color::Greyed() const {
    // The weights add up to 1, so white stays white and greys keep their value.
    const float brightness = 0.299f * r + 0.587f * g + 0.114f * b;
    return {brightness, brightness, brightness, a};
}

std::string Color::ToHexRgb() const {
    // ChannelToByte rounds and saturates, so every channel fills exactly two digits: 0.5 becomes
    // 80, and 1.7 becomes FF.
    return fmt::format("{:02X}{:02X}{:02X}", ChannelToByte(r), ChannelToByte(g), ChannelToByte(b));
}

std::string Color::ToHexRgba() const {
    return fmt::format("{}{:02X}", ToHexRgb(), ChannelToByte(a));
}

} // namespace Velmor
