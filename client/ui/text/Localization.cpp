/*
 * Holds the texts of the current language and finds them by sheet and entry. SetLanguage loads the
 * main catalogue once the asset catalogue is ready, lays the start-up texts over it and then tells
 * the listeners. Before that, only the start-up texts are there. Cutscene files are loaded one by
 * one and kept by address until they are released. All of this shares s_store, whose main
 * dictionary every lookup without a dictionary of its own reads.
 */
#include "client/ui/text/Localization.h"

#include "client/frame/assets/AssetCatalogueManager.h"
#include "client/frame/settings/PlayerSettings.h"
#include "client/ui/text/LanguageData.h"
#include "client/ui/text/LocalizationDictionary.h"
#include "client/ui/text/StringUtility.h"
#include "core/Text.h"
#include "platform/assets/TextAsset.h"
#include "platform/scene/Log.h"
#include "platform/ui/Label.h"

namespace Velmor {
namespace {

using TextAssets = std::vector<Ptr<const TextAsset>>;

// The sheets in main are what lookups read. The assets are kept beside them only so that they can
// be released later: mainAssets at the next switch, loadedFiles one address at a time.
struct TextStore {
    LocalizationDictionary main;
    // Until a language is set, this is also what OnLanguageChanged reports as the previous one.
    std::string currentLanguage = "NULL";
    TextAssets mainAssets;
    OrderedMap<std::string, Ptr<const TextAsset>> loadedFiles;
    bool returnEmptyIfMissing = false;
};

PerRun<TextStore> s_store;

Ptr<const LocalizationSheet> SheetOrStartUp(const LocalizationDictionary& dictionary, std::string_view sheetId) {
    const Ptr<const LocalizationSheet> sheet = dictionary.Find(std::string(sheetId));
    // The start-up sheet stands in for a missing sheet only. An entry missing from a sheet that
    // exists is not looked for there.
    return sheet ? sheet : dictionary.Find(Localization::STARTUP_SHEET);
}

/// With a single language, the player never chooses one.
std::string ChosenLanguage() {
    return PlayerSettings::Loaded() && PlayerSettings::HasSetLanguage() ? PlayerSettings::Language()
                                                                        : LanguageData::DefaultLanguageCode();
}

/// None if the load fails.
Task<TextAssets> TryLoadCatalogue(std::string language) {
    const Task<TextAssets> load =
        AssetCatalogueManager::LoadMultipleAsync<TextAsset>(Localization::MainLabel(language));
    co_await load.Completion();
    co_return load.Error() ? TextAssets() : load.Result();
}

std::string CutsceneAddress(const std::string& character, const std::string& language) {
    // For the language "en" and the character "Mira" this ends in
    // Cutscenes/en/Mira_en_localization.json.
    return Format("Assets/LocalizationFiles/Cutscenes/{0}/{1}_{0}_localization.json", language, character);
}

void TranslateLabels() {
    Label::SetTranslator([](std::string_view key) {
        // "General/button_ok" is split into the sheet "General" and the entry "button_ok". Without
        // a slash, npos + 1 wraps to 0, so the whole key serves as both sheet and entry.
        const size_t slash = key.find('/');
        return StringUtility::ReplacePlaceHolders(Localization::GetString(key.substr(0, slash), key.substr(slash + 1)));
    });
}

} // namespace

const std::string& Localization::CurrentLanguage() {
    return s_store->currentLanguage;
}

void Localization::SetCurrentLanguage(std::string language) {
    s_store->currentLanguage = std::move(language);
}

// Returned by reference, so callers change the setting by assigning to the result.
bool& Localization::ReturnEmptyIfStringCouldNotBeFound() {
    return s_store->returnEmptyIfMissing;
}

Task<> Localization::SetLanguage(std::string newLanguage) {
    // A copy, because CurrentLanguage returns a reference to the string that is overwritten below.
    const std::string previousLanguage = CurrentLanguage();
    if (AssetCatalogueManager::Initialized()) {
        // The list is emptied before the wait, so the store does not hold released assets while
        // the new ones load. The sheets already read stay in main and can still be looked up.
        for (const Ptr<const TextAsset> asset : std::exchange(s_store->mainAssets, {})) {
            AssetCatalogueManager::Release(asset);
        }
        // If this throws, the steps below are skipped: the current language keeps its old value
        // and no listener is told.
        co_await LoadMainLocalizationDictionary(newLanguage);
    }
    SetCurrentLanguage(newLanguage);
    AddLocalizationDictionaryToExisting(
        LocalizationDictionary::Join(LanguageData::GetStartupLocalizationFile(newLanguage)));
    TranslateLabels();
    OnLanguageChanged->Raise(previousLanguage, newLanguage);
}

Task<> Localization::LoadMainLocalizationDictionary(std::string newLanguage) {
    s_store->mainAssets = co_await TryLoadCatalogue(newLanguage);
    // The default catalogue is tried only if the chosen language is another one. If the default
    // itself is chosen and fails, a second try would be the same load, so the error follows at
    // once.
    if (s_store->mainAssets.empty() && ChosenLanguage() != LanguageData::DefaultLanguageCode()) {
        s_store->mainAssets = co_await TryLoadCatalogue(LanguageData::DefaultLanguageCode());
    }
    if (s_store->mainAssets.empty()) {
        throw KeyNotFoundException(Format("There are no texts labelled \"{0}\"", MainLabel(newLanguage)));
    }
    // The pieces of a file are joined before they are added. Adding replaces whole sheets, so a
    // sheet split between two pieces would otherwise keep only the later part.
    for (const TextAssets& pieces : GroupIntoTextFiles(s_store->mainAssets)) {
        AddLocalizationDictionaryToExisting(LocalizationDictionary::Join(pieces));
    }
    TranslateLabels();
}

void Localization::AddLocalizationDictionaryToExisting(const LocalizationDictionary& dictionary) {
    for (const auto& [sheetId, sheet] : dictionary) {
        // Replaces a sheet as a whole and does not merge its entries. Sheets that the new
        // dictionary lacks stay as they were.
        s_store->main[sheetId] = sheet;
    }
}

std::string Localization::MainLabel(std::string_view language) {
    return Format("{0}_{1}", MAIN_TEXT_ASSET_NAME, language);
}

std::string Localization::GetString(std::string_view sheetId, std::string_view entryId) {
    return GetString(s_store->main, sheetId, entryId);
}

std::string Localization::GetString(const LocalizationString& text) {
    return GetString(text.m_sheet, text.m_entry);
}

std::string Localization::GetString(const LocalizationDictionary& dictionary, std::string_view sheetId,
                                    std::string_view entryId) {
    // An empty name gives an empty text without a warning, so a text that was left unset is not
    // reported as missing.
    if (sheetId.empty() || entryId.empty()) {
        return {};
    }
    const Ptr<const LocalizationSheet> sheet = SheetOrStartUp(dictionary, sheetId);
    if (const Ptr<const std::string> text = sheet ? sheet->Find(std::string(entryId)) : nullptr) {
        // The stored texts write a line break as a backslash and an n, which become a real one
        // here.
        return ReplaceAll(*text, "\\n", "\n");
    }
    Log::Warning(Format("Localization.GetString | {0}/{1} could NOT be found, returning entry (\"{1}\") as result",
                        sheetId, entryId));
    // By default the entry's name is returned, so a missing text can be recognized on the screen.
    return std::string(s_store->returnEmptyIfMissing ? "" : entryId);
}

std::vector<std::string> Localization::GetAllStringsThatBeginWith(std::string_view sheetId, std::string_view entryId) {
    const Ptr<const LocalizationSheet> sheet = SheetOrStartUp(s_store->main, sheetId);
    if (sheetId.empty() || entryId.empty() || !sheet) {
        return {};
    }
    std::vector<std::string> texts;
    for (const auto& [id, text] : *sheet) {
        // A plain prefix test, so "tip_1" also finds "tip_10". The texts come in the order of the
        // sheet and exactly as stored, without the line break replacement of GetString.
        if (id.starts_with(entryId)) {
            texts.push_back(text);
        }
    }
    return texts;
}

Task<Ptr<const TextAsset>> Localization::LoadCutsceneLocalization(std::string character) {
    const std::string language = ChosenLanguage();
    const std::string address = CutsceneAddress(character, language);
    Ptr<const TextAsset> asset = s_store->loadedFiles.GetOr(address);
    if (!asset) {
        asset = co_await LoadJSONLocalization(address);
    }
    // Reached if the file of the chosen language is neither kept nor loadable. The default
    // language's file is then kept under its own address, so a later call for the chosen language
    // tries that one first again.
    if (!asset && language != LanguageData::DefaultLanguageCode()) {
        asset = co_await LoadJSONLocalization(CutsceneAddress(character, LanguageData::DefaultLanguageCode()));
    }
    co_return asset;
}

Task<Ptr<const TextAsset>> Localization::LoadJSONLocalization(std::string address) {
    // The asset is requested by file name without folder or extension, such as
    // "Mira_en_localization", but kept under the full address. ReleaseJSONLocalization needs the
    // full one.
    const auto load = AssetCatalogueManager::LoadAsync<TextAsset>(std::filesystem::path(address).stem().string());
    co_await load.Completion();
    // A failed load gives null and does not throw, which lets LoadCutsceneLocalization go on to
    // the default language.
    if (load.Error()) {
        co_return nullptr;
    }
    AddTextAssetToDictionary(address, load.Result());
    co_return load.Result();
}

void Localization::AddTextAssetToDictionary(const std::string& address, Ptr<const TextAsset> asset) {
    // An asset kept earlier under this address is released before its entry is replaced, as
    // nothing would release it afterwards.
    ReleaseJSONLocalization(address);
    s_store->loadedFiles.Add(address, asset);
}

void Localization::ReleaseJSONLocalization(const std::string& address) {
    AssetCatalogueManager::Release(s_store->loadedFiles.GetOr(address));
    s_store->loadedFiles.erase(address);
}

void Localization::ReleaseJSONLocalization(Ptr<const TextAsset> asset) {
    for (const std::string& address : s_store->loadedFiles.Keys()) {
        if (s_store->loadedFiles.At(address) == asset) {
            // Returns at once, because the erase changes the map being searched. An asset that is
            // not kept here is left alone.
            return ReleaseJSONLocalization(address);
        }
    }
}

LocalizationDictionary Localization::ConvertJsonTextAssetToLocalizationDictionary(const TextAsset& asset) {
    return LocalizationDictionary::Read(asset);
}

} // namespace Velmor
