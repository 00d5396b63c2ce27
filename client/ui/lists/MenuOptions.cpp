/*
 * Orders texts by decoding them to code points and folding A to Z and U+00C0 to U+00FF before a
 * plain comparison; other characters compare by code point.
 */
#include "client/ui/lists/MenuOptions.h"

#include "platform/text/Utf8.h"

namespace Velmor {
namespace {

/// The plain small letter for each character from U+00C0 to U+00FF.
constexpr std::u32string_view PlainLetters = U"aaaaaaaceeeeiiiidnooooo×ouuuuyþsaaaaaaaceeeeiiiidnooooo÷ouuuuyþy";

std::u32string Folded(std::string_view text) {
    std::u32string folded = DecodeUtf8(text);
    for (char32_t& character : folded) {
        if (character >= U'A' && character <= U'Z') {
            character += U'a' - U'A';
        } else if (character >= 0xC0 && character <= 0xFF) {
            // U+00C9 gives place 9 and U+00E9 place 41, both 'e'.
            character = PlainLetters[character - 0xC0];
        }
    }
    return folded;
}

} // namespace

bool ComesFirstAlphabetically(std::string_view a, std::string_view b) {
    return Folded(a) < Folded(b);
}

} // namespace Velmor
