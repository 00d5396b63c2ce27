#pragma once

#include "client/ui/text/TextWriter.h"

namespace Velmor {

/// Writes a localised or given text on a label, between a prefix and a suffix, and again when the language changes.
class TextLocalizer final : public TextWriter {
public:
    static void Describe(Type<TextLocalizer>& type);

    TextLocalizer() : TextWriter(true) {}

    // These leave the authored text as it is, which a change of language brings back.
    template <class... Args>
    void SetString(const LocalizationString& text, const Args&... args) {
        Write(text, MakeTextArguments(args...));
    }
    template <class... Args>
    void SetString(std::string sheetID, std::string entryID, const Args&... args) {
        Write(LocalizationString(std::move(sheetID), std::move(entryID)), MakeTextArguments(args...));
    }
    template <class... Args>
    void SetStringDirect(std::string newString, const Args&... args) {
        Write(std::move(newString), MakeTextArguments(args...));
    }

    // Both show with the next write.
    void SetPrefixString(std::string prefix) { m_prefix = std::move(prefix); }
    void SetSuffixString(std::string suffix) { m_suffix = std::move(suffix); }

private:
    void OnStart() override;
    std::string InitialText() const override;
    void OnLanguageChanged(const std::string& oldLanguage, const std::string& newLanguage);

    LocalizationString m_localizationString;
};

} // namespace Velmor
