/*
 * Turns markup into characters with one format each, and reads size tags on their own for other
 * callers. The parser walks the markup once: at each position it tries a tag, and if that is
 * refused it takes one character as plain text. Open tags are kept in a separate stack for each
 * kind, and an added character copies the innermost value of each. The small Take functions share
 * one convention: they shorten the view they are given by what they have consumed.
 */
#include "platform/text/RichText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/render/SpriteLibrary.h"
#include "platform/text/Utf8.h"

namespace Velmor {
namespace {

constexpr float LargestSizeValue = 10000;

/// `name`, `name=value` or `name="some value"`.
struct Attribute {
    std::string_view name;
    std::string_view value;
};

// Takes all that is left if none of the ends occurs, and leaves the end itself in place.
std::string_view TakeUpTo(std::string_view& text, std::string_view ends) {
    const std::string_view taken = text.substr(0, text.find_first_of(ends));
    text.remove_prefix(taken.size());
    return taken;
}

bool TakePrefix(std::string_view& text, std::string_view prefix) {
    const bool found = text.starts_with(prefix);
    text.remove_prefix(found ? prefix.size() : 0);
    return found;
}

/// None if a quote is left open.
std::optional<Attribute> TakeAttribute(std::string_view& text) {
    // From `name="a b" tint=1` this takes the name `name` and the value `a b`, and leaves
    // `tint=1`. A bare `b` gives an empty value.
    Attribute attribute{.name = TakeUpTo(text, "= ")};
    if (TakePrefix(text, "=\"")) {
        attribute.value = TakeUpTo(text, "\"");
        if (!TakePrefix(text, "\"")) {
            return std::nullopt;
        }
    } else if (TakePrefix(text, "=")) {
        attribute.value = TakeUpTo(text, " ");
    }
    // Spaces after the attribute go too, so callers can test for an empty rest to see that nothing
    // follows.
    while (TakePrefix(text, " ")) {
    }
    return attribute;
}

/// As in TextFormat.
struct Size {
    float factor = 1;
    float offset = 0;
};

/// A size tag's value as written: `40`, `+4`, `-4`, `120%`.
struct SizeValue {
    float number = 0;
    bool relative = false;
    bool percent = false;
};

std::optional<SizeValue> ReadSizeValue(std::string_view text) {
    // The plus has to be taken off because from_chars does not accept one; the minus stays, as it
    // is the sign of the number.
    SizeValue value{.relative = TakePrefix(text, "+") || text.starts_with('-')};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value.number);
    const std::string_view unit(end, text.end());
    value.percent = unit == "%";
    // The whole value must be used up, so `40px` is refused, as is a number that a float cannot
    // hold.
    if (error != std::errc() || !(unit.empty() || value.percent)) {
        return std::nullopt;
    }
    return value;
}

Size SizeOf(const SizeValue& value) {
    // A relative value starts from the label's size and an absolute one from nothing: `40` gives
    // factor 0 and offset 40, `-4` gives 1 and -4, `120%` gives 1.2 and 0, and `+20%` also gives
    // 1.2.
    const float base = value.relative ? 1.0f : 0.0f;
    return value.percent ? Size{.factor = base + value.number / 100} : Size{.factor = base, .offset = value.number};
}

std::optional<Size> ParseSize(std::string_view text) {
    const std::optional<SizeValue> value = ReadSizeValue(text);
    // Written as a negated comparison so that NaN, which from_chars can read, is refused along
    // with infinity.
    if (!value || !(std::abs(value->number) <= LargestSizeValue)) {
        return std::nullopt;
    }
    return SizeOf(*value);
}

/// The value of a tag that is `size=...` and nothing else.
std::optional<SizeValue> ReadSizeTag(std::string_view tag) {
    const std::optional<Attribute> attribute = TakeAttribute(tag);
    if (!attribute || !tag.empty() || attribute->name != "size") {
        return std::nullopt;
    }
    return ReadSizeValue(attribute->value);
}

/// The values of the tags of one kind that are open. A closing tag with nothing to close is not a tag.
template <class T>
class OpenTags {
public:
    // A value that could not be parsed opens nothing, and the false result makes the parser keep
    // the tag as text.
    bool Open(const std::optional<T>& value) {
        if (value) {
            m_values.push_back(*value);
        }
        return value.has_value();
    }

    bool Close() {
        if (m_values.empty()) {
            return false;
        }
        m_values.pop_back();
        return true;
    }

    std::optional<T> Innermost() const { return m_values.empty() ? std::nullopt : std::optional<T>(m_values.back()); }

private:
    std::vector<T> m_values;
};

class Parser {
public:
    Parser(std::string_view markup, const SpriteLibrary* sprites) : m_rest(markup), m_sprites(sprites) {}

    // Callable on a temporary only, since it uses up the markup and moves the result out.
    RichText Parse() && {
        while (!m_rest.empty()) {
            if (TakePrefix(m_rest, "<noparse>")) {
                // Tags in here are copied character by character, so `<br>` comes out as four
                // characters. Without a closing tag this goes on to the end of the text.
                while (!m_rest.empty() && !TakePrefix(m_rest, "</noparse>")) {
                    Append(TakeUtf8Character(m_rest));
                }
            } else if (!TakeTag()) {
                // Only the '<' of a refused tag is taken here, and the search resumes right behind
                // it: in `<<b>` the first bracket is text and the rest still opens bold.
                Append(TakeUtf8Character(m_rest));
            }
        }
        return std::move(m_text);
    }

private:
    bool TakeTag() {
        // Looking no further than LongestTag keeps a stray '<' from pairing with a distant '>' and
        // from costing a scan of the whole text.
        const size_t end =
            m_rest.starts_with('<') ? m_rest.substr(0, RichText::LongestTag).find('>') : std::string_view::npos;
        if (end == std::string_view::npos || !Apply(m_rest.substr(1, end - 1))) {
            return false;
        }
        m_rest.remove_prefix(end + 1);
        return true;
    }

    bool Apply(std::string_view tag) {
        if (TakePrefix(tag, "/")) {
            return Close(tag);
        }
        if (TakePrefix(tag, "sprite ")) {
            return AppendSprite(tag);
        }
        if (tag == "br") {
            Append(U'\n');
            return true;
        }
        const std::optional<Attribute> attribute = TakeAttribute(tag);
        // The attribute must be the whole tag: `b x` leaves `x` over and is therefore text.
        return attribute && tag.empty() && Open(attribute->name, attribute->value);
    }

    bool Open(std::string_view name, std::string_view value) {
        if (name == "b" || name == "i") {
            return value.empty() && (name == "b" ? m_bold : m_italic).Open(true);
        }
        if (name == "color" || name.starts_with('#')) {
            // In the short form the colour stands where the name would, so the name itself is
            // parsed. Either form is closed by `</color>`.
            return m_colors.Open(Color::Parse(name == "color" ? value : name));
        }
        if (name == "link") {
            // The id is stored first, so the index that goes on the stack is that of the new last
            // entry.
            m_text.links.emplace_back(value);
            return m_links.Open(static_cast<int>(m_text.links.size()) - 1);
        }
        return name == "size" && m_sizes.Open(ParseSize(value));
    }

    bool Close(std::string_view name) {
        // Each kind closes on its own, so tags need not nest: after `<b><i></b>` italics are still
        // open.
        return (name == "b" && m_bold.Close()) || (name == "i" && m_italic.Close()) ||
               (name == "color" && m_colors.Close()) || (name == "size" && m_sizes.Close()) ||
               (name == "link" && m_links.Close());
    }

    // Attributes may come in any order, and the last of a repeated one counts. `tint` without a
    // value turns tinting on, as only `0` means off; an unknown attribute or an open quote refuses
    // the tag.
    bool AppendSprite(std::string_view attributes) {
        std::string_view name;
        bool tint = false;
        while (!attributes.empty()) {
            const std::optional<Attribute> attribute = TakeAttribute(attributes);
            if (attribute && attribute->name == "name") {
                name = attribute->value;
            } else if (attribute && attribute->name == "tint") {
                tint = attribute->value != "0";
            } else {
                return false;
            }
        }
        const Sprite* sprite = m_sprites ? m_sprites->FindInline(name) : nullptr;
        if (!sprite) {
            // Reported for the caller even though the tag then stays visible as text.
            m_text.unknownSprites.emplace_back(name);
            return false;
        }
        Append(RichText::SpriteCharacter);
        // The format that Append has just added belongs to the sprite's character, so it can be
        // completed only afterwards.
        m_text.formats.back().sprite = sprite;
        m_text.formats.back().tintSprite = tint;
        return true;
    }

    // Grows characters and formats together, which keeps their indices the same. Only the
    // innermost size counts: `120%` inside `120%` gives a factor of 1.2, not 1.44.
    void Append(char32_t character) {
        const Size size = m_sizes.Innermost().value_or(Size{});
        m_text.characters += character;
        m_text.formats.push_back({.color = m_colors.Innermost(),
                                  .sizeFactor = size.factor,
                                  .sizeOffset = size.offset,
                                  .bold = m_bold.Innermost().has_value(),
                                  .italic = m_italic.Innermost().has_value(),
                                  .link = m_links.Innermost().value_or(-1)});
    }

    std::string_view m_rest;
    const SpriteLibrary* m_sprites;
    RichText m_text;
    OpenTags<bool> m_bold;
    OpenTags<bool> m_italic;
    OpenTags<Color> m_colors;
    OpenTags<Size> m_sizes;
    OpenTags<int> m_links;
};

} // namespace

RichText RichText::Parse(std::string_view markup, const SpriteLibrary* sprites) {
    // Without a '<' there can be no tag, so the parser is skipped and the result is the same.
    return markup.find('<') == std::string_view::npos ? Plain(markup) : Parser(markup, sprites).Parse();
}

std::optional<float> RichText::SizeTagNumber(std::string_view tag) {
    const std::optional<SizeValue> value = ReadSizeTag(tag);
    return value ? std::optional(value->number) : std::nullopt;
}

std::optional<float> RichText::SizeTagSize(std::string_view tag, float labelSize) {
    const std::optional<SizeValue> value = ReadSizeTag(tag);
    if (!value) {
        return std::nullopt;
    }
    const Size size = SizeOf(*value);
    // In a label of 20, `-40` would come to -20 and is drawn at 0.
    return std::max(0.0f, labelSize * size.factor + size.offset);
}

RichText RichText::Plain(std::string_view text) {
    RichText plain{.characters = DecodeUtf8(text)};
    // Default formats, one for each decoded character rather than each byte.
    plain.formats.resize(plain.characters.size());
    return plain;
}

} // namespace Velmor
