/*
 * Walks through a text index one line at a time. Next loads a line and takes off its first word;
 * the value methods then cut pieces from the front of the rest, so they must be called in the
 * record's own order.
 */
#include "platform/render/IndexFile.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "core/Errors.h"

namespace Velmor {

IndexFile::IndexFile(std::filesystem::path file) : m_file(std::move(file)), m_stream(m_file) {
    if (!m_stream) {
        throw IOException(fmt::format("Cannot read {}.", m_file.string()));
    }
}

bool IndexFile::Next() {
    if (!std::getline(m_stream, m_line)) {
        return false;
    }
    ++m_lineNumber;
    // A view into m_line, set anew after each getline, which may move the characters.
    m_rest = m_line;
    m_kind = TakeUpTo(' ');
    return true;
}

std::string IndexFile::Name() {
    if (!m_rest.starts_with('"')) {
        Fail("expected a name in quotes");
    }
    m_rest.remove_prefix(1);
    std::string name(TakeUpTo('"'));
    TakeUpTo(' ');
    return name;
}

float IndexFile::Number() {
    const std::string_view word = TakeUpTo(' ');
    float number = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    // The whole word must be a number: `12px` stops early, an empty word is an error, and
    // from_chars alone would accept `inf`.
    if (error != std::errc() || end != word.end() || !std::isfinite(number)) {
        Fail("expected a number");
    }
    return number;
}

int IndexFile::Count() {
    constexpr float Largest = 1 << 20;
    const float number = Number();
    if (number < 0 || number > Largest) {
        Fail("expected a count");
    }
    return static_cast<int>(number);
}

Vector2 IndexFile::Pair() {
    // Braces, unlike a call's parentheses, run the two reads from left to right.
    return {Number(), Number()};
}

Rect IndexFile::Rectangle() {
    return {Number(), Number(), Number(), Number()};
}

void IndexFile::Fail(std::string_view problem) const {
    throw FormatException(fmt::format("{}:{}: {}", m_file.string(), m_lineNumber, problem));
}

std::string_view IndexFile::TakeUpTo(char end) {
    const std::string_view taken = m_rest.substr(0, m_rest.find(end));
    m_rest.remove_prefix(std::min(taken.size() + 1, m_rest.size()));
    return taken;
}

} // namespace Velmor
