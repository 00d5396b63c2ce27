#pragma once

#include <string_view>

#include "client/ui/text/LocalizationDictionary.h"
#include "platform/assets/ContentProblem.h"

namespace Velmor {

/// Checks the text files of the current World's content folder.
class TextCheck {
public:
    TextCheck();

    /// Whether the default language has "Sheet/entry".
    bool Has(std::string_view key) const;
    /// For each language: files that cannot be read, entries written twice, sheets that would replace one another,
    /// unknown pictures, and texts that the code or the loaded design data name and that are missing or do not fit
    /// their arguments.
    const ContentProblems& Problems() const { return m_problems; }

private:
    LocalizationDictionary m_defaultTexts;
    ContentProblems m_problems;
};

} // namespace Velmor
