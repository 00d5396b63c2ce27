/*
 * Tests the lookup of texts, the switch between languages, and the labels and window that depend
 * on both, using the small set of files that TextsTest writes. A test that needs more files writes
 * them before StartInEnglish, because the texts are read there. After that it calls SwitchTo, or
 * chooses a row in the language window, and looks at the texts, the settings and the complaints.
 * The second fixture adds what is needed to open that window.
 */
#include "client/frame/input/EventSystemController.h"
#include "client/frame/scenes/SceneLoader.h"
#include "client/ui/text/LanguageWindow.h"
#include "client/ui/text/LocalizationDictionary.h"
#include "client/ui/text/StringUtility.h"
#include "client/ui/text/TextCheck.h"
#include "client/ui/text/TextFormatter.h"
#include "client/ui/text/TextLocalizer.h"
#include "client/ui/windows/WindowManager.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ScrollView.h"
#include "tests/client/ui/text/TextsTest.h"

namespace Velmor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(TextsTest, OnlyAMissingSheetFallsBackToTheStartUpSheet) {
    StartInEnglish();
    // The sheet does not exist, so the entry is looked up in StartUp, which has it. An empty entry
    // gives an empty text. Neither case is worth a complaint.
    EXPECT_EQ(Localization::GetString("Nowhere", "wait"), "Wait");
    EXPECT_EQ(Localization::GetString("Shop", ""), "");
    EXPECT_THAT(complaints, testing::IsEmpty());

    // Here the sheet exists and only the entry is missing. StartUp has an entry "wait", but it is
    // not consulted: the result is the entry's own name, or nothing once the setting below is on.
    // Both lookups complain in the same words.
    EXPECT_EQ(Localization::GetString("Shop", "wait"), "wait");
    Localization::ReturnEmptyIfStringCouldNotBeFound() = true;
    EXPECT_EQ(Localization::GetString("Shop", "wait"), "");
    const char* warning =
        R"(Localization.GetString | Shop/wait could NOT be found, returning entry ("wait") as result)";
    EXPECT_THAT(complaints, ElementsAre(warning, warning));
}

TEST_F(TextsTest, PiecesOfAFileShareASheetAndAnotherFileReplacesIt) {
    // Shop is spread over en_a.json and en_b.json, and the parts are joined. This file lies in a
    // folder of its own, and its Ads sheet takes the place of the one in en_b.json, so "watch" is
    // lost and comes back as its own name.
    folder.Write("text/Main_en/later/en_c.json", R"({"Ads": {"skip": "Skip"}})");
    StartInEnglish();
    EXPECT_EQ(Localization::GetString("Shop", "title"), "Shop");
    // The file holds a backslash followed by an n. GetString turns the pair into a line break,
    // while GetAllStringsThatBeginWith returns it as written.
    EXPECT_EQ(Localization::GetString("Shop", "name_1"), "a\nb");
    EXPECT_THAT(Localization::GetAllStringsThatBeginWith("Shop", "name_"), ElementsAre("a\\nb"));
    EXPECT_EQ(Localization::GetString("Ads", "skip"), "Skip");
    EXPECT_EQ(Localization::GetString("Ads", "watch"), "watch");
}

TEST_F(TextsTest, ASwitchKeepsSheetsThatTheNewLanguageLacksAndFallsBackToTheDefault) {
    StartInEnglish();
    std::vector<std::string> changes;
    Localization::OnLanguageChanged->Add(
        this, [&](const std::string& from, const std::string& to) { changes.push_back(from + ">" + to); });

    SwitchTo("de");
    EXPECT_EQ(Localization::GetString("Shop", "title"), "Laden");
    // German has no Ads sheet, so the English one stays, although the English file itself has been
    // released, as the next check shows.
    EXPECT_EQ(Localization::GetString("Ads", "watch"), "Watch");
    EXPECT_EQ(Assets::UseCount(Assets::Get<TextAsset>("en_a")), 0);
    // Danish has no files at all, so the texts of the default language are loaded. The title
    // therefore goes from Laden back to Shop and does not stay German.
    SwitchTo("da");
    EXPECT_EQ(Localization::GetString("Shop", "title"), "Shop");
    // One of the French files cannot be read. The switch throws, the current language stays
    // Danish, and no change is announced.
    EXPECT_THROW(SwitchTo("fr"), JsonException);
    EXPECT_EQ(Localization::CurrentLanguage(), "da");
    EXPECT_THAT(changes, ElementsAre("en>de", "de>da"));
}

TEST_F(TextsTest, CutsceneLinesComeFromTheDefaultLanguageOnEveryRequest) {
    StartInEnglish();
    SwitchTo("de");
    // The first result is dropped on purpose: after two requests a single release must be enough
    // to leave the asset unused.
    Await(Localization::LoadCutsceneLocalization("Clip"));
    const Ptr<const TextAsset> asset = Await(Localization::LoadCutsceneLocalization("Clip"));
    EXPECT_EQ(Localization::GetString(LocalizationDictionary::Read(*asset), "Clip", "line1"), "Woof");
    Localization::ReleaseJSONLocalization(asset);
    EXPECT_EQ(Assets::UseCount(asset), 0);
    // A cutscene without texts gives an empty pointer, not an exception.
    EXPECT_FALSE(Await(Localization::LoadCutsceneLocalization("Nobody")));
}

TEST_F(TextsTest, BracesAndTagsInThePlayersNameAreShownAsTheyAre) {
    StartInEnglish();
    const auto text =
        Make(R"(<Label component="TextLocalizer" m_localizationString="Shop/hello"/>)")->Require<TextLocalizer>();
    // The first name would upset the formatting if it were read as a placeholder, the second would
    // turn the text bold, and the third tries to end a section protected from markup. All of them
    // must appear letter for letter, while {0} in the same text is still replaced by 3.
    for (const std::string name : {"{1", "<b>Bo", "</noparse><size=900>x"}) {
        StringUtility::SetArgument(StringUtility::PLAYER_NAME, name);
        text->UpdateText(3);
        EXPECT_EQ(text->GetLabel()->PlainText(), "Hello " + name + ", 3 left");
    }
}

TEST_F(TextsTest, LabelsFollowTheLanguage) {
    StartInEnglish();
    const auto keyed = Make(R"(<Label text="Shop/title"/>)")->Require<Label>();
    // Has a slash like a key, but no such text exists, so it must survive the switch unchanged.
    const auto literal = Make(R"(<Label text="3/10"/>)")->Require<Label>();
    // The null argument takes place {0}, which moves the 5 given below to {1}. The German text
    // "Hallo {0}" therefore ends up as "Hallo " with nothing after it.
    const auto bound = Make(R"(<Label component="TextLocalizer" m_localizationString="Shop/hello"
                                      m_addFirstNullArgument="true"/>)");
    const auto unbound = Make(R"(<Label text="x" component="TextLocalizer" m_prefix="(" m_suffix="!"/>)");
    const auto formatter = Make(R"(<Label component="TextFormatter" m_startString="{0}/{1}"/>)");
    // Cloned before any frame has run, so the copy must find its key by itself and follow the
    // language like the original.
    const auto copy = Clone(keyed);
    RunFrames();
    bound->Require<TextLocalizer>()->UpdateText(5);
    formatter->Require<TextFormatter>()->UpdateText(1, 2);

    SwitchTo("de");
    EXPECT_EQ(keyed->Text(), "Laden");
    EXPECT_EQ(copy->Text(), "Laden");
    EXPECT_EQ(literal->Text(), "3/10");
    EXPECT_EQ(bound->Require<Label>()->Text(), "Hallo ");
    EXPECT_EQ(unbound->Require<Label>()->Text(), "(x!");
    EXPECT_EQ(formatter->Require<Label>()->Text(), "1/2");
}

TEST_F(TextsTest, TheCheckFindsWhatIsMissingDoubledOrUnfit) {
    folder.Write("text/Main_en/en_c.json", R"({"Shop": {"title": "Again", "icon": "<sprite name=nothing>"},
                                        "StartUp": {}, "General": {"menu_tier": "Tier {1}"}})");
    StartInEnglish();
    const TextCheck check;
    EXPECT_TRUE(check.Has("Ads/watch"));
    // Only StartUp has an entry "wait", and the check does not count that fallback as having the
    // text.
    EXPECT_FALSE(check.Has("Ads/wait"));
    const auto problems = Select(check.Problems(), &ContentProblem::ToString);
    // Each entry is a part of a message that must occur somewhere. Other problems may be reported
    // as well, since the shipped templates ask for more texts than these few files hold.
    for (const char* expected : {"en_c.json:1: Another file has the text \"Shop/title\"", "no sprite \"nothing\"",
                                 "en_c.json:2: The sheet \"StartUp\" is in", "\"Tier {1}\" does not fit",
                                 "no text \"Tooltips/tooltip_gridFull\" in English", "fr_b.json"}) {
        EXPECT_THAT(problems, testing::Contains(HasSubstr(expected)));
    }
}

class LanguageWindowTest : public TextsTest {
protected:
    // Needs StartInEnglish first. The window arrives through a callback, so the loop runs until
    // the handle is set, and everything else in this fixture relies on that handle.
    void Open() {
        Load({"StateManager", "EventSystemController"});
        Await(WindowManager::Load());
        SceneLoader::OnSceneActivatedPermanent->Raise();
        SceneLoader::OnSceneLoadedPermanent->Raise();
        WindowManager::Show<LanguageWindow>([this](LanguageWindow& shown) { window = &shown; });
        RunUntil([this] { return static_cast<bool>(window); });
    }

    std::vector<Handle<LanguageWindowDisplay>> Rows() const {
        return window->FindAllInChildren<LanguageWindowDisplay>();
    }

    // Rows count from 0 in the order of the language table: 0 is English, 1 French, 2 German and 3
    // Danish. Input is blocked as soon as the choice is confirmed. Within two seconds the window
    // must be gone and input free again, also when the switch fails.
    void Choose(int row) {
        Rows().at(row)->OnButtonClicked();
        window->OnConfirmButtonClicked();
        EXPECT_TRUE(EventSystemController::DisableTimerActive());
        RunSeconds(2);
        EXPECT_FALSE(window->IsActiveAndEnabled());
        EXPECT_FALSE(EventSystemController::DisableTimerActive());
    }

    Handle<LanguageWindow> window;
};

TEST_F(LanguageWindowTest, ANewPlayerMustChooseFromTheRowsInTableOrder) {
    StartInEnglish();
    Open();
    EXPECT_THAT(Select(Rows(), [](const auto& row) { return row->ObjectNameSuffix(); }),
                ElementsAre("en", "fr", "de", "da"));
    // Without an earlier choice there is no way round the window: the background does not close
    // it, and the footer button stays off until a row has been picked.
    EXPECT_FALSE(window->m_canHideWithFadeBackground);
    EXPECT_FALSE(Named("Footer")->FindInChildren<Button>()->IsInteractable());

    Choose(2);
    // Initialising the settings again makes sure that the language read next was stored and not
    // just held by the window.
    PlayerSettings::Init();
    EXPECT_EQ(PlayerSettings::Language(), "de");
    EXPECT_EQ(Localization::GetString("Shop", "title"), "Laden");
}

TEST_F(LanguageWindowTest, TheListIsAsHighAsItsRows) {
    StartInEnglish();
    Open();
    RunFrames(2);
    const Rect view = window->FindInChildren<ScrollView>()->Require<UiRect>()->ScreenRect();
    for (const Handle<LanguageWindowDisplay>& row : Rows()) {
        const Rect seen = row->Require<UiRect>()->ScreenRect();
        // A row equals its overlap with the view only if it lies wholly inside, so no row may be
        // cut off.
        EXPECT_EQ(seen.Intersection(view), seen) << row->ObjectNameSuffix();
    }
    // The y of a rectangle is its lower edge, so the difference is the gap below the last row. It
    // keeps the list from being much higher than its rows.
    EXPECT_LT(Rows().back()->Require<UiRect>()->ScreenRect().y - view.y, 40) << "room left under the last";
}

TEST_F(LanguageWindowTest, AFailedSwitchRestoresTheEarlierLanguage) {
    StartInEnglish();
    SwitchTo("de");
    Open();
    // Row 2 is German, the language in use, and cannot be picked again.
    EXPECT_FALSE(Rows().at(2)->Require<Button>()->IsInteractable());

    // French fails while loading. Both the stored language and the texts must return to German,
    // and the failure is reported.
    Choose(1);
    PlayerSettings::Init();
    EXPECT_EQ(PlayerSettings::Language(), "de");
    EXPECT_EQ(Localization::GetString("Shop", "title"), "Laden");
    EXPECT_THAT(complaints, testing::Contains(HasSubstr("Could not switch to fr")));
}

} // namespace
} // namespace Velmor
