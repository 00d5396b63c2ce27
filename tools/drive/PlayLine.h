#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Errors.h"
#include "core/time/TimeSpan.h"
#include "platform/math/Vectors.h"

namespace Velmor {

/// A play cannot go on: a line is malformed, or the game is not as the line expects.
class PlayFailure : public Exception {
public:
    using Exception::Exception;
};

/// One line of a play, taken word by word. A word may be in double quotes, where \", \\ and \n are escapes; outside
/// them, # starts a comment. Whatever is asked for and not there is a PlayFailure.
class PlayLine {
public:
    explicit PlayLine(std::string_view text);

    bool AtEnd() const { return m_next == m_words.size(); }
    bool NextIsQuoted() const { return !AtEnd() && m_words[m_next].quoted; }
    /// Takes the next words if they are those of `phrase`, without quotes.
    bool Accept(std::string_view phrase);
    void Expect(std::string_view phrase);
    void ExpectEnd() const;

    std::string Word();
    /// The rest of the line as it was written, quotes and all.
    std::string Rest();
    int Number();
    std::optional<int> TryNumber();
    /// A number that may have a fraction, such as "0.5".
    double Decimal();
    /// "250ms", "2s", "1.5m", "3h" or "2d".
    TimeSpan Duration();
    /// "3,4".
    Vector2 Pair();

private:
    struct Piece {
        std::string text;
        std::string written;
        bool quoted = false;
    };

    static Piece ReadQuoted(std::string_view text);

    std::vector<Piece> m_words;
    size_t m_next = 0;
};

} // namespace Velmor
