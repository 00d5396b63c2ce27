#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"

namespace Velmor {

struct Sprite;
class SpriteLibrary;

/// What the tags around a character ask for.
struct TextFormat {
    /// The label's own, if none.
    std::optional<Color> color;
    /// The character's size is the label's times `sizeFactor`, plus `sizeOffset`.
    float sizeFactor = 1;
    float sizeOffset = 0;
    bool bold = false;
    bool italic = false;
    /// An index into RichText::links, or -1.
    int link = -1;
    /// Set for the one character that stands for an inline picture.
    const Sprite* sprite = nullptr;
    bool tintSprite = false;

    bool operator==(const TextFormat&) const = default;
};

/// A text with its tags taken out and turned into formats. It knows `<b>`, `<i>`, `<color=#rrggbb>` or `<#rrggbb>`,
/// `<size=40>` (also +4, -4, 120%), `<link=id>`, `<noparse>`, `<br>` and `<sprite name=X tint=1>`; values may be
/// quoted. Whatever else stands in angle brackets, an unknown sprite included, is kept as it stands.
struct RichText {
    static constexpr char32_t SpriteCharacter = U'\uFFFC';
    /// From its '<' to its '>', a tag is shorter than this.
    static constexpr size_t LongestTag = 128;

    std::u32string characters;
    /// One for each character.
    std::vector<TextFormat> formats;
    std::vector<std::string> links;
    std::vector<std::string> unknownSprites;

    static RichText Parse(std::string_view markup, const SpriteLibrary* sprites);
    static RichText Plain(std::string_view text);
    /// The number that a size tag asks for, as Parse reads it from what stands between the tag's angle brackets: 40
    /// for `size=40`, `size=+40`, `size=40%` and `size="4e1"`, -4 for `size=-4`; none for any other tag. It is given
    /// however large it is, though Parse takes no tag whose number is beyond what a text could use.
    static std::optional<float> SizeTagNumber(std::string_view tag);
    /// The size at which a size tag draws in a label of `labelSize`, as Parse would format it: 40 for `size=40`,
    /// `labelSize` + 40 for `size=+40`, 1.5 times `labelSize` for `size=150%`; never below 0. None for any other tag.
    static std::optional<float> SizeTagSize(std::string_view tag, float labelSize);
};

} // namespace Velmor
