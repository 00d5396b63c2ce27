/*
 * Converts between UTF-8 bytes and whole characters, putting U+FFFD in place of what is not valid.
 * Decoding takes one character at a time off the front of a view, and both directions share the
 * same table of lengths.
 */
#include "platform/text/Utf8.h"

#include <bit>

namespace Velmor {
namespace {

constexpr char32_t Replacement = U'\uFFFD';
/// The smallest character that takes one, two, three and four bytes.
constexpr char32_t SmallestOfLength[] = {0, 0x80, 0x800, 0x10000};

// Surrogates are no characters by themselves, so they are refused along with anything above the
// Unicode range.
bool IsCharacter(char32_t code) {
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

} // namespace

char32_t TakeUtf8Character(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) {
        return lead;
    }
    // The leading ones count the bytes of the sequence: 0xE2 has three, so two follow. A stray
    // continuation byte has one and gives 0, which is refused below.
    const size_t following = std::countl_one(lead) - 1;
    if (following < 1 || following > 3 || following > text.size()) {
        return Replacement;
    }
    char32_t code = lead & (0x3F >> following);
    for (const unsigned char byte : text.substr(0, following)) {
        if ((byte & 0xC0) != 0x80) {
            return Replacement;
        }
        // For the bytes E2 82 AC the code goes from 2 to 0x82 to 0x20AC.
        code = code << 6 | (byte & 0x3F);
    }
    // Refuses characters written with more bytes than they need, such as C0 80 for zero.
    if (code < SmallestOfLength[following] || !IsCharacter(code)) {
        return Replacement;
    }
    // The following bytes are taken off just on success; after a failure they are read again by
    // themselves, so a valid character after a broken lead is kept.
    text.remove_prefix(following);
    return code;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        characters += TakeUtf8Character(text);
    }
    return characters;
}

std::string EncodeUtf8(std::u32string_view text) {
    static constexpr unsigned LeadMarks[] = {0, 0xC0, 0xE0, 0xF0};
    std::string bytes;
    for (const char32_t character : text) {
        const char32_t code = IsCharacter(character) ? character : Replacement;
        // Each comparison that holds adds one byte: 0x20AC passes two of them, so its lead is 0xE0
        // | 2 and two bytes follow.
        int following = (code >= SmallestOfLength[1]) + (code >= SmallestOfLength[2]) + (code >= SmallestOfLength[3]);
        bytes += static_cast<char>(LeadMarks[following] | code >> (6 * following));
        while (following-- > 0) {
            bytes += static_cast<char>(0x80 | (code >> (6 * following) & 0x3F));
        }
    }
    return bytes;
}

} // namespace Velmor
