#pragma once

#include <string>
#include <vector>

#include "core/Errors.h"

namespace Velmor {

struct SourcePlace {
    std::string file;
    int line = 0;

    bool operator==(const SourcePlace&) const = default;
};

/// A mistake in authored content.
struct ContentProblem {
    SourcePlace place;
    std::string message;

    /// "file:line: message"
    std::string ToString() const;
    bool operator==(const ContentProblem&) const = default;
};

using ContentProblems = std::vector<ContentProblem>;

/// Content cannot be used. The message has a line for each of the problems.
class ContentException : public Exception {
public:
    explicit ContentException(ContentProblems problems);
    ContentException(SourcePlace place, std::string message);

    const ContentProblems& Problems() const { return m_problems; }

private:
    ContentProblems m_problems;
};

/// Runs `step`, and notes its problems in place of passing them on, so that one pass finds them all.
template <class Step>
void Collecting(ContentProblems& problems, Step step) {
    try {
        step();
    } catch (const ContentException& error) {
        problems.insert(problems.end(), error.Problems().begin(), error.Problems().end());
    }
}

} // namespace Velmor
