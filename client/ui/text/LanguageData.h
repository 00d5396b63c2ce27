#pragma once

#include <string>
#include <vector>

#include "core/Object.h"

namespace Velmor {

class TextAsset;

/// A language that the game can be played in.
struct LanguagePair {
    static void Describe(Type<LanguagePair>& type);

    bool operator==(const LanguagePair&) const = default;

    std::string m_languageCode;
    /// In the language itself.
    std::string m_displayName;
    /// What a device that is set to this language calls it.
    std::string m_languageEnum;
    /// The folder of the texts that are needed before the main catalogue is loaded.
    std::string m_startupLocalization;
};

/// The table of languages, in content/data/LanguageData.json. The first is the default.
class LanguageData {
public:
    static void Describe(Type<LanguageData>& type);

    static LanguageData& Instance();
    static const std::string& DefaultLanguageCode();
    /// The pieces of that language's start-up file, or of the default language's if the code is unknown.
    static std::vector<Ptr<const TextAsset>> GetStartupLocalizationFile(std::string_view code);
    /// The code for a device's language, or the default.
    static const std::string& GetLanguageString(std::string_view deviceLanguage);

    std::vector<LanguagePair> m_languages;
    /// Text files for an authoring tool to offer entries from. The game does not read them.
    std::vector<std::string> m_localizationStringDrawerTextAssets;
};

} // namespace Velmor
