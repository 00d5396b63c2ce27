/*
 * Words problems as lines such as "door:12: message", and joins them into the text of one
 * exception.
 */
#include "platform/assets/ContentProblem.h"

#include "core/Format.h"
#include "core/Lists.h"
#include "core/Text.h"

namespace Velmor {

std::string ContentProblem::ToString() const {
    return Format("{0}:{1}: {2}", place.file, place.line, message);
}

// The base is built before m_problems, so the text is made before the list is moved.
ContentException::ContentException(ContentProblems problems)
    : Exception(Join(Select(problems, &ContentProblem::ToString), "\n")), m_problems(std::move(problems)) {}

ContentException::ContentException(SourcePlace place, std::string message)
    : ContentException(ContentProblems{{std::move(place), std::move(message)}}) {}

} // namespace Velmor
