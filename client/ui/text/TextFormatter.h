/*
 * Turns the arguments of each setter into strings and passes them to a Write of TextWriter, which
 * fills the label and keeps the text, but not the arguments, for later updates.
 */
#pragma once

#include "client/ui/text/TextWriter.h"

namespace Velmor {

/// Fills a fixed or given pattern, such as "{0}/{1}". It does not follow the language.
class TextFormatter final : public TextWriter {
public:
    static void Describe(Type<TextFormatter>& type);

    // Only the default: the authored m_updateOnStart can still have the start string written at
    // start.
    TextFormatter() : TextWriter(false) {}

    template <class... Args>
    void SetLocalizedString(const LocalizationString& text, const Args&... args) {
        Write(text, MakeTextArguments(args...));
    }
    template <class... Args>
    void SetLocalizedString(std::string sheetID, std::string entryID, const Args&... args) {
        Write(LocalizationString(std::move(sheetID), std::move(entryID)), MakeTextArguments(args...));
    }
    template <class... Args>
    void SetString(std::string rawString, const Args&... args) {
        Write(std::move(rawString), MakeTextArguments(args...));
    }

private:
    std::string InitialText() const override { return m_startString; }

    std::string m_startString;
};

} // namespace Velmor
