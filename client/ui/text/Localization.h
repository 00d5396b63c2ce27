#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "client/ui/text/LocalizationString.h"
#include "client/ui/text/TextArguments.h"
#include "core/Event.h"
#include "platform/scene/PerRun.h"
#include "platform/scene/Task.h"

namespace Velmor {

class TextAsset;
struct LocalizationDictionary;

/// The store of every text that the player reads, by sheet and entry, in the current language.
class Localization {
public:
    static constexpr const char* TRUSTCHARACTER_SHEET = "TrustCharacters";
    static constexpr const char* GRIDITEM_SHEET = "GridItems";
    static constexpr const char* MERGEMAP_SHEET = "MergeMap";
    static constexpr const char* MISSIONTYPES_SHEET = "MissionTypes";
    static constexpr const char* BUYABLES_SHEET = "Buyables";
    static constexpr const char* RESOURCENAMES_SHEET = "ResourceNames";
    static constexpr const char* RESOURCES_SHEET = "Resources";
    static constexpr const char* CITY_SHEET = "City";
    static constexpr const char* CHALLENGEPASS_SHEET = "ChallengePass";
    static constexpr const char* SHOP_SHEET = "Shop";
    static constexpr const char* SHOPOBJECTS_SHEET = "ShopObjects";
    static constexpr const char* PLAYERNAMES_SHEET = "PlayerNames";
    static constexpr const char* GENERAL_SHEET = "General";
    static constexpr const char* NONGAMEPLAY_SHEET = "NonGameplay";
    static constexpr const char* ADS_SHEET = "Ads";
    static constexpr const char* TOOLTIPS = "Tooltips";
    static constexpr const char* INFO_SETTING_SHEET = "InfoSettings";
    static constexpr const char* STARTUP_SHEET = "StartUp";
    static constexpr const char* MAIN_TEXT_ASSET_NAME = "Main";

    /// With the old language and the new one.
    using LanguageChangeDelegate = Event<const std::string&, const std::string&>;
    static inline PerRun<LanguageChangeDelegate> OnLanguageChanged;

    /// "NULL" until the first switch.
    static const std::string& CurrentLanguage();
    static void SetCurrentLanguage(std::string language);
    /// While it is on, a missing text reads as nothing in place of its entry id.
    static bool& ReturnEmptyIfStringCouldNotBeFound();

    /// Before the asset catalogue is initialised it merges only the start-up file, and completes at once.
    static Task<> SetLanguage(std::string newLanguage);
    /// Falls back to the default language if the chosen one has no texts.
    static Task<> LoadMainLocalizationDictionary(std::string newLanguage);
    /// Each sheet replaces the one of its name as a whole.
    static void AddLocalizationDictionaryToExisting(const LocalizationDictionary& dictionary);
    /// The folder of a language's main catalogue.
    static std::string MainLabel(std::string_view language);

    /// A missing sheet is stood in for by "StartUp". A missing entry is logged, and reads as its id.
    static std::string GetString(std::string_view sheetId, std::string_view entryId);
    static std::string GetString(const LocalizationString& text);
    static std::string GetString(const LocalizationDictionary& dictionary, std::string_view sheetId,
                                 std::string_view entryId);
    /// Throws FormatException if the text asks for an argument that is not given.
    template <class... Args>
    static std::string GetStringFormatted(std::string_view sheetId, std::string_view entryId, const Args&... args) {
        return FormatText(GetString(sheetId, entryId), MakeTextArguments(args...));
    }
    /// The texts, as stored, of the entries whose id has that prefix.
    static std::vector<std::string> GetAllStringsThatBeginWith(std::string_view sheetId, std::string_view entryId);

    /// The character's lines in the player's language, else in the default one, else none. They are not merged.
    static Task<Ptr<const TextAsset>> LoadCutsceneLocalization(std::string character);
    /// None if there is no such file. It is held until it is released.
    static Task<Ptr<const TextAsset>> LoadJSONLocalization(std::string address);
    static void AddTextAssetToDictionary(const std::string& address, Ptr<const TextAsset> asset);
    static void ReleaseJSONLocalization(const std::string& address);
    static void ReleaseJSONLocalization(Ptr<const TextAsset> asset);
    static LocalizationDictionary ConvertJsonTextAssetToLocalizationDictionary(const TextAsset& asset);
};

} // namespace Velmor
