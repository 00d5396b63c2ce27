/*
 * Cuts a script's line into words and hands them out in order. The constructor does all the
 * cutting, so an unclosed quotation fails before any word is taken; after that m_next marks the
 * next word, and the reading methods move it on. Each word is kept both as its meaning and as it
 * was written, quotes included.
 */
#include "tools/drive/PlayLine.h"

#include "core/Format.h"
#include "core/Text.h"

namespace Velmor {

PlayLine::PlayLine(std::string_view text) {
    // A # counts only where a word would begin, so a#b is one plain word.
    for (text = Trim(text); !text.empty() && text.front() != '#';) {
        const std::string bare(text.substr(0, text.find_first_of(" \t")));
        m_words.push_back(text.front() == '"' ? ReadQuoted(text) : Piece{bare, bare});
        // The written form is what is skipped, since it covers the quotes and backslashes that the
        // meaning lacks.
        text = Trim(text.substr(m_words.back().written.size()));
    }
}

bool PlayLine::Accept(std::string_view phrase) {
    size_t next = m_next;
    for (const std::string_view word : Split(phrase, ' ')) {
        // Compared as written, so a quoted word never passes for a verb. m_next moves only once
        // the whole phrase fits.
        if (next == m_words.size() || m_words[next++].written != word) {
            return false;
        }
    }
    m_next = next;
    return true;
}

void PlayLine::Expect(std::string_view phrase) {
    if (!Accept(phrase)) {
        throw PlayFailure(Format("Expected \"{0}\"", phrase));
    }
}

void PlayLine::ExpectEnd() const {
    if (!AtEnd()) {
        throw PlayFailure(Format("Did not expect {0}", m_words[m_next].written));
    }
}

std::string PlayLine::Word() {
    if (AtEnd()) {
        throw PlayFailure("The line ends too soon");
    }
    return m_words[m_next++].text;
}

std::string PlayLine::Rest() {
    std::vector<std::string> rest;
    while (!AtEnd()) {
        rest.push_back(m_words[m_next++].written);
    }
    // Gaps between words come back as single spaces; those inside quotes are kept.
    return Join(rest, " ");
}

int PlayLine::Number() {
    const std::optional<int> number = TryNumber();
    if (!number) {
        throw PlayFailure("Expected a whole number");
    }
    return *number;
}

std::optional<int> PlayLine::TryNumber() {
    const std::optional<int> number = AtEnd() ? std::nullopt : TryParse<int>(m_words[m_next].written);
    // Moves on only past a number, so that a caller can read the same word in another way.
    m_next += number.has_value();
    return number;
}

double PlayLine::Decimal() {
    const std::optional<double> number = AtEnd() ? std::nullopt : TryParse<double>(m_words[m_next].written);
    if (!number) {
        throw PlayFailure("Expected a number");
    }
    ++m_next;
    return *number;
}

TimeSpan PlayLine::Duration() {
    // The order matters: "5ms" ends in "s" too, and must meet "ms" first. "1.5m" ends in neither,
    // and gives 1.5 * 60 = 90 seconds.
    constexpr std::pair<std::string_view, double> Units[] = {
        {"ms", 0.001}, {"s", 1}, {"m", 60}, {"h", 3600}, {"d", 86400}};
    const std::string word = Word();
    for (const auto& [unit, seconds] : Units) {
        const auto count =
            word.ends_with(unit) ? TryParse<double>(word.substr(0, word.size() - unit.size())) : std::nullopt;
        if (count) {
            return TimeSpan::FromSeconds(*count * seconds);
        }
    }
    throw PlayFailure(Format("\"{0}\" is no duration, such as 2s or 30m", word));
}

Vector2 PlayLine::Pair() {
    const std::string word = Word();
    const std::vector<std::string_view> parts = Split(word, ',');
    const std::optional<float> x = TryParse<float>(parts.front());
    const std::optional<float> y = TryParse<float>(parts.back());
    // A lone "3" would be both the first part and the last, so the count has to refuse it.
    if (parts.size() != 2 || !x || !y) {
        throw PlayFailure(Format("\"{0}\" is no pair of numbers, such as 3,4", word));
    }
    return {*x, *y};
}

PlayLine::Piece PlayLine::ReadQuoted(std::string_view text) {
    Piece piece{.quoted = true};
    for (size_t at = 1; at < text.size(); ++at) {
        if (text[at] == '"') {
            piece.written = text.substr(0, at + 1);
            return piece;
        }
        // A backslash makes the next character count as itself, even a quote, which then does not
        // close the word; only n becomes a line break.
        const bool escaped = text[at] == '\\' && at + 1 < text.size();
        at += escaped;
        piece.text += escaped && text[at] == 'n' ? '\n' : text[at];
    }
    throw PlayFailure("A quotation is not closed");
}

} // namespace Velmor
