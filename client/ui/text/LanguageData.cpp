/*
 * Reads the table of languages from JSON at first use and answers lookups by code or by device
 * language. Both lookups go through RowOrDefault, so an unknown value leads to the first row and
 * not to an error. The strings returned by reference belong to the table.
 */
#include "client/ui/text/LanguageData.h"

#include "client/ui/text/LocalizationDictionary.h"
#include "core/serial/Serializer.h"
#include "platform/assets/Assets.h"
#include "platform/assets/TextAsset.h"
#include "platform/scene/PerRun.h"

namespace Velmor {
namespace {

PerRun<std::optional<LanguageData>> s_table;

// The column is a member pointer, so one search serves both the code and the device's name. The
// match is exact, including case.
const LanguagePair& RowOrDefault(std::string LanguagePair::* column, std::string_view value) {
    const std::vector<LanguagePair>& rows = LanguageData::Instance().m_languages;
    const auto row = std::ranges::find(rows, value, column);
    // An empty table makes at(0) throw, so the file must list at least one language.
    return row != rows.end() ? *row : rows.at(0);
}

} // namespace

void LanguagePair::Describe(Type<LanguagePair>& type) {
    type.Field("m_languageCode", &LanguagePair::m_languageCode)
        .Field("m_displayName", &LanguagePair::m_displayName)
        .Field("m_languageEnum", &LanguagePair::m_languageEnum)
        .Field("m_startupLocalization", &LanguagePair::m_startupLocalization);
}

void LanguageData::Describe(Type<LanguageData>& type) {
    type.Field("m_languages", &LanguageData::m_languages)
        .Field("m_localizationStringDrawerTextAssets", &LanguageData::m_localizationStringDrawerTextAssets);
}

LanguageData& LanguageData::Instance() {
    // Parsed once; later calls return the same object.
    if (!*s_table) {
        *s_table = FromJson<LanguageData>(Assets::Get<TextAsset>("LanguageData")->Text(), {.authored = true});
    }
    return **s_table;
}

const std::string& LanguageData::DefaultLanguageCode() {
    return Instance().m_languages.at(0).m_languageCode;
}

std::vector<Ptr<const TextAsset>> LanguageData::GetStartupLocalizationFile(std::string_view code) {
    return TextAssetsIn(RowOrDefault(&LanguagePair::m_languageCode, code).m_startupLocalization);
}

const std::string& LanguageData::GetLanguageString(std::string_view deviceLanguage) {
    return RowOrDefault(&LanguagePair::m_languageEnum, deviceLanguage).m_languageCode;
}

} // namespace Velmor
