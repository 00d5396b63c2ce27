/*
 * Provides a client that runs on a handful of texts written by the test itself, with only the
 * baked data and templates linked from the real content. The constructor writes the files,
 * StartInEnglish builds the world on them, and SwitchTo changes the language afterwards. Extra
 * files therefore have to be written between the constructor and StartInEnglish.
 */
#pragma once

#include "client/frame/assets/AssetCatalogueManager.h"
#include "client/frame/settings/PlayerSettings.h"
#include "client/ui/text/Localization.h"
#include "platform/desktop/Process.h"
#include "tests/support/Scratch.h"
#include "tests/support/client/ClientTest.h"

namespace Velmor {

/// The shipped templates with texts of its own: English, German, French with a broken file, and Danish with no files.
class TextsTest : public ClientTest {
protected:
    TextsTest() {
        for (const char* shipped : {"baked", "templates"}) {
            std::filesystem::create_directory_symlink(FindContentFolder() / shipped, folder / shipped);
        }
        folder.Write("data/KettlewickConfigurationScriptable.json", "{}");
        // The order of this table is the order of the rows in the language window, and tests pick
        // rows by index. All four languages share one start-up sheet.
        folder.Write("data/LanguageData.json", R"({"m_languages": [
            {"m_languageCode": "en", "m_displayName": "English", "m_startupLocalization": "StartUp_en"},
            {"m_languageCode": "fr", "m_displayName": "Français", "m_startupLocalization": "StartUp_en"},
            {"m_languageCode": "de", "m_displayName": "Deutsch", "m_startupLocalization": "StartUp_en"},
            {"m_languageCode": "da", "m_displayName": "Dansk", "m_startupLocalization": "StartUp_en"}]})");
        folder.Write("text/StartUp_en/start.json",
                     R"({"StartUp": {"wait": "Wait", "language_title": "Language", "language_confirm": "Confirm"}})");
        // The raw string keeps both backslashes, and JSON reads them as one, so the text holds a
        // backslash and an n, not a line break.
        folder.Write("text/Main_en/en_a.json",
                     R"({"Shop": {"hello": "Hello $playerName, {0} left", "name_1": "a\\nb"}})");
        folder.Write("text/Main_en/en_b.json", R"({"Shop": {"title": "Shop"}, "Ads": {"watch": "Watch"}})");
        folder.Write("text/Main_de/de_a.json", R"({"Shop": {"title": "Laden", "hello": "Hallo {0}"}})");
        folder.Write("text/Main_fr/a/fr_a.json", R"({"Shop": {"title": "Boutique"}})");
        // A sheet has to be an object. The array here makes loading French fail, although the file
        // before it is good.
        folder.Write("text/Main_fr/b/fr_b.json", R"({"Ads": ["not a sheet"]})");
        folder.Write("text/Cutscenes/en/Clip_en_localization.json", R"({"Clip": {"line1": "Woof"}})");
    }

    /// Starts as the game does, on the files that have been written.
    void StartInEnglish() {
        // Replaces the world of the base fixture with one that reads from the scratch folder.
        // Handles taken from the earlier world are of no use after this.
        world.emplace(WorldSetup{host, files, audio, folder.Path()});
        PlayerSettings::Init();
        // "NULL" is the language reported until one has been set. The first SetLanguage is
        // finished when it returns, so it is checked and not awaited.
        EXPECT_EQ(Localization::CurrentLanguage(), "NULL");
        EXPECT_TRUE(Localization::SetLanguage("en").IsSucceeded());
        Await(AssetCatalogueManager::Init());
        Await(Localization::LoadMainLocalizationDictionary("en"));
    }

    void SwitchTo(const std::string& code) {
        // The setting is written before the switch is tried, so it already holds the new code when
        // a failed load throws out of Await.
        PlayerSettings::SetLanguage(code);
        Await(Localization::SetLanguage(code));
    }

    ScratchFolder folder;
};

} // namespace Velmor
