/*
 * Walks through the screens that show the player's trust with the neighbours: the list, a
 * neighbour's menu with its stories, and the window that counts received tokens. Meet puts a
 * record into the save and hands the same record back, so a test can change its level or progress
 * and open a window again to see the effect. Windows are opened with a setup callback and then
 * given time to appear. Their parts are found by object name, so renaming an object in a layout
 * breaks the lookups here.
 */
#include "client/characters/CharacterMenuQuestDependency.h"
#include "client/characters/cutscenes/CutsceneManager.h"
#include "client/characters/models/CharacterModelController.h"
#include "client/characters/trust/CharacterMenu.h"
#include "client/characters/trust/TrustCharacterListButton.h"
#include "client/characters/trust/TrustCharacterListMenu.h"
#include "client/characters/trust/TrustTokenReceivedWindow.h"
#include "client/ui/prompts/Prompt.h"
#include "client/ui/text/GeneralLocalizations.h"
#include "client/ui/windows/BackButtonBehaviour.h"
#include "client/ui/windows/WindowManager.h"
#include "engine/save/SaveSections.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "tests/support/client/GameTest.h"

namespace Velmor {
namespace {

/// The shipped neighbours, on a started game.
class TrustScreensTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        StartGame();
    }

    // The data is keyed by the name plus a suffix, so "Clip" looks up "Clip_TCD".
    static Ptr<const TrustCharacterData> Neighbour(const std::string& name) {
        return TrustCharacterData::instances[name + "_TCD"];
    }

    // Always appends, so meeting the same neighbour twice in a test would leave two records. The
    // returned reference is shared with the save.
    static Ref<UnlockedTrustCharacter> Meet(const std::string& name, int level = 1, int progress = 0) {
        const auto met = MakeRef<UnlockedTrustCharacter>(Neighbour(name));
        met->trustLevel = level;
        met->trustProgress = progress;
        TrustCharacterSaveData::Instance().unlockedTrustCharacters.push_back(met);
        return met;
    }

    // Waits a second for the window to open before looking it up. An empty handle means that it is
    // not there, so callers check it before use.
    template <class T>
    Handle<T> ShownWindow() {
        RunSeconds(1);
        return WindowManager::GetExistingWindow<T>(true);
    }

    Handle<CharacterMenu> OpenMenu(const std::string& name) {
        WindowManager::Show<CharacterMenu>(
            [character = Neighbour(name)](CharacterMenu& menu) { menu.Setup(character); });
        return ShownWindow<CharacterMenu>();
    }

    static std::vector<Handle<CharacterMenuQuestDisplay>> Rows(const CharacterMenu& menu) {
        return menu.Owner()->FindAllInChildren<CharacterMenuQuestDisplay>();
    }

    // Searches depth first: a child is compared, then its whole subtree, before the next sibling.
    // The first match wins when a name occurs more than once, and the root itself is not compared.
    static Handle<SceneObject> Descendant(const SceneObject& root, std::string_view name) {
        for (const Handle<Transform>& child : root.GetTransform()->Children()) {
            if (child->Owner()->Name() == name) {
                return child->Owner();
            }
            if (const Handle<SceneObject> found = Descendant(*child->Owner(), name)) {
                return found;
            }
        }
        return nullptr;
    }

    // The named part must exist and hold a label, as neither result is checked before it is used.
    static std::string TextOf(const Component& part, std::string_view name) {
        return Descendant(*part.Owner(), name)->FindInChildren<Label>()->PlainText();
    }

    // Ended prompts can still be among the children, so only those that are alive are counted.
    static long LivePrompts(const Component& part) {
        const auto prompts = part.Owner()->FindAllInChildren<Prompt>();
        return std::ranges::count_if(prompts, [](const Handle<Prompt>& prompt) { return prompt->IsAlive(); });
    }

    // Takes the total before the tokens and the number received, while the record already holds
    // its new progress. Only two frames pass, unlike in ShownWindow, so that the counting can be
    // observed from near its start.
    Handle<TrustTokenReceivedWindow> ShowTokens(Ref<UnlockedTrustCharacter> character, int old, int received) {
        WindowManager::Show<TrustTokenReceivedWindow>(
            [=](TrustTokenReceivedWindow& window) { window.Setup(character, old, received); });
        RunFrames(2);
        return WindowManager::GetExistingWindow<TrustTokenReceivedWindow>(true);
    }

    static std::string ProgressText(const TrustTokenReceivedWindow& window) { return TextOf(window, "Progress"); }
};

// Opens the list with a target and later without one. The target's prompt must be on its own card
// only and end by itself.
TEST_F(TrustScreensTest, TheListPutsMetNeighboursFirstAndPointsAtTheTargetOnce) {
    Meet("Maribel");
    Meet("Rirarid");
    TrustCharacterListButton::ShowTrustCharacterListInternal(Neighbour("Maribel"));
    const Handle<TrustCharacterListMenu> list = ShownWindow<TrustCharacterListMenu>();
    ASSERT_TRUE(list);
    const auto cards = list->Owner()->FindAllInChildren<TrustCharacterCard>();
    ASSERT_EQ(cards.size(), 4);
    std::vector<std::string> order;
    for (const Handle<TrustCharacterCard>& card : cards) {
        order.push_back(card->Item()->screenName);
        EXPECT_EQ(card->MenuButton()->IsInteractable(), card->Unlocked());
    }
    // Maribel was met first but stands second, so the met neighbours come before the others
    // without keeping the order of meeting. The indexes below rely on this: 1 is the target and 2
    // is a locked card.
    EXPECT_EQ(order, (std::vector<std::string>{"Rirarid", "Maribel", "Clip", "Zavoderar"}));
    EXPECT_EQ(TextOf(*cards[2], "Name"), "???");
    EXPECT_EQ(TextOf(*cards[2], "Level"), GeneralLocalizations::Locked());
    EXPECT_EQ(TextOf(*cards[1], "Name"), "Maribel");
    EXPECT_EQ(LivePrompts(*cards[1]), 1);
    EXPECT_EQ(LivePrompts(*cards[0]), 0);

    // Long enough for the prompt to run out while the list stays open.
    RunSeconds(3.5);
    EXPECT_EQ(LivePrompts(*cards[1]), 0);
    list->Hide();
    RunSeconds(1);
    TrustCharacterListButton::ShowTrustCharacterListInternal(nullptr);
    EXPECT_EQ(LivePrompts(*ShownWindow<TrustCharacterListMenu>()), 0);
}

// Clip's first level asks for 10 tokens, so 10 shows the mark and 9 takes it away. The second half
// changes the saved record under a visible button and waits for it to notice.
TEST_F(TrustScreensTest, TheListButtonMarksAStoryThatCanBegin) {
    Meet("Clip", 1, 10);
    const Handle<TrustCharacterListButton> button = World::Find<TrustCharacterListButton>();
    ASSERT_TRUE(button);
    const auto mark = [&] { return Descendant(*button->Owner(), "StoryMark")->IsActiveSelf(); };
    RunSeconds(1.5);
    EXPECT_TRUE(mark());
    TrustCharacterSaveData::Instance().unlockedTrustCharacters.back()->trustProgress = 9;
    RunSeconds(1.5);
    EXPECT_FALSE(mark());
}

// Opens the menu for several states of one record and compares the rows, the progress text and the
// bar. The number of rows follows the level, level 1 giving one and level 3 giving three, but
// level 5 gives four, because no story leads on from the top level.
TEST_F(TrustScreensTest, TheMenuShowsOneRowPerStoryUpToTheTopLevel) {
    struct Case {
        int level;
        int progress;
        std::vector<std::string> buttons;
        std::string progressText;
        float fill;
    };
    // The expected texts come from the localizations, so the cases hold in whatever language the
    // game starts.
    const std::string play = GeneralLocalizations::Play();
    const std::string locked = GeneralLocalizations::Locked();
    const std::string replay = GeneralLocalizations::Replay();
    const std::string max = GeneralLocalizations::Max();
    const std::vector<Case> cases = {
        {1, 5, {locked}, "5/10", 0.5f},
        {1, 10, {play}, "10/10", 1},
        // Its third story waits for another neighbour.
        {3, 100, {replay, replay, locked}, "100/100", 1},
        // The top level has no requirement: a full bar, and every story can be played again.
        {5, 7, {replay, replay, replay, replay}, max, 1},
    };
    const Ref<UnlockedTrustCharacter> clip = Meet("Clip");
    for (const Case& each : cases) {
        clip->trustLevel = each.level;
        clip->trustProgress = each.progress;
        const Handle<CharacterMenu> menu = OpenMenu("Clip");
        ASSERT_TRUE(menu) << each.level;
        std::vector<std::string> buttons;
        for (const Handle<CharacterMenuQuestDisplay>& row : Rows(*menu)) {
            buttons.push_back(TextOf(*row, "Story"));
            // A row's button can be pressed exactly when its text is not the locked one, which
            // covers both playing and replaying.
            EXPECT_EQ(row->StoryChainButton()->IsInteractable(), TextOf(*row, "Story") != locked);
        }
        EXPECT_EQ(buttons, each.buttons) << each.level;
        // The first story is labelled with the level it leads to, so it reads 2 even while the
        // character is at level 1.
        EXPECT_EQ(TextOf(*Rows(*menu).front(), "Level"), "2");
        EXPECT_EQ(menu->m_headline->PlainText(), "Clip");
        EXPECT_EQ(TextOf(*menu, "Bar"), each.progressText) << each.level;
        // The fill is the progress divided by the requirement, for instance 5 of 10 giving 0.5,
        // and is full at the top level, where 7 has nothing to be divided by.
        EXPECT_FLOAT_EQ(Descendant(*menu->Owner(), "Fill")->Find<Image>()->FillAmount(), each.fill) << each.level;
        menu->Hide();
        RunSeconds(1);
    }
}

// At level 3 Clip's third story depends on another neighbour, which gives the single chip. Meeting
// Rirarid at level 2 satisfies it.
TEST_F(TrustScreensTest, AChipIsGreyUntilTheOtherNeighbourHasTheLevel) {
    Meet("Clip", 3, 0);
    const Handle<CharacterMenu> menu = OpenMenu("Clip");
    const auto chips = menu->Owner()->FindAllInChildren<CharacterMenuQuestDependency>();
    ASSERT_EQ(chips.size(), 1);
    // Reads the image's own material, where 1 means grey and 0 means full colour. It keeps using
    // the chip found at the first opening, also after the menu has been opened again.
    const auto grey = [&] {
        return Descendant(*chips[0]->Owner(), "Icon")->Find<Image>()->OwnMaterial().GetFloat("_Desaturate");
    };
    EXPECT_EQ(grey(), 1);
    menu->Hide();
    RunSeconds(1);
    Meet("Rirarid", 2);
    OpenMenu("Clip");
    EXPECT_EQ(grey(), 0);
}

TEST_F(TrustScreensTest, TheCurrentStoryIsAnnouncedAndAFinishedOneIsPlayedAgain) {
    // At level 2 the first story is finished and the second is the current one, so row 0 replays
    // and row 1 begins.
    Meet("Clip", 2, 50);
    // Until the shop listens, there is nothing to begin a story with.
    const Handle<CharacterMenu> unheard = OpenMenu("Clip");
    EXPECT_FALSE(Rows(*unheard)[1]->StoryChainButton()->Owner()->IsActiveSelf());
    EXPECT_TRUE(Rows(*unheard)[0]->StoryChainButton()->Owner()->IsActiveSelf());
    unheard->Hide();
    RunSeconds(1);

    Ptr<const TrustCharacterData> announced;
    // The listener has to be added before the menu opens again, because the current story's button
    // is hidden while nobody listens. The finished story's button does not depend on it.
    CharacterMenuQuestDisplay::OnNewStoryChain->Add(
        World::Find<TrustCharacterListButton>().Get(),
        [&](Ptr<const TrustCharacterData> character) { announced = character; });
    const Handle<CharacterMenu> menu = OpenMenu("Clip");
    EXPECT_TRUE(Rows(*menu)[1]->StoryChainButton()->Owner()->IsActiveSelf());
    const auto rows = Rows(*menu);
    ASSERT_EQ(rows.size(), 2);
    rows[1]->StoryChainButtonPressed();
    EXPECT_EQ(announced, Neighbour("Clip"));
    // The press disables the button, so the same story cannot be announced twice from this row.
    EXPECT_FALSE(rows[1]->StoryChainButton()->IsInteractable());

    rows[0]->StoryChainButtonPressed();
    menu->Hide();
    // The replay is not announced but played directly, and reaching a running cutscene is what
    // this last step checks.
    RunUntil([] { return CutsceneManager::IsPlaying(); });
}

TEST_F(TrustScreensTest, TheModelIsFilmedWhileTheMenuIsOpenAndLetGoAfter) {
    Meet("Clip");
    const Handle<CharacterMenu> menu = OpenMenu("Clip");
    // The model arrives some time after the menu opens, so the test waits for it before taking its
    // handle.
    RunUntil([&] { return menu->Model() != nullptr; });
    const Handle<SceneObject> model = menu->Model()->Owner();
    const Handle<TextureImage> picture = menu->Owner()->FindInChildren<TextureImage>();
    ASSERT_TRUE(picture);
    EXPECT_TRUE(picture->GetTexture());
    menu->Hide();
    RunSeconds(1);
    EXPECT_FALSE(menu->Model());
    // The menu letting go of its handle is not enough; the object itself must be destroyed, which
    // empties this second handle.
    EXPECT_FALSE(model);

    // A model that comes after the menu closed is not kept.
    const size_t models = World::FindAll<CharacterModelController>(Inactive::Include).size();
    WindowManager::Show<CharacterMenu>(
        [character = Neighbour("Clip")](CharacterMenu& shown) { shown.Setup(character); });
    // One frame starts the opening but leaves the model little time to arrive, so the menu closes
    // first. The two seconds afterwards give a late model time to turn up.
    RunFrames(1);
    WindowManager::HideCurrent();
    RunSeconds(2);
    EXPECT_FALSE(menu->Model());
    EXPECT_EQ(World::FindAll<CharacterModelController>(Inactive::Include).size(), models);
}

// Counts from 7 to 10 and tries the back button during and after the counting.
TEST_F(TrustScreensTest, TokensFillTheBarOneStepAtATime) {
    // Clip's first level asks for 10.
    const Ref<UnlockedTrustCharacter> clip = Meet("Clip", 1, 10);
    const Handle<TrustTokenReceivedWindow> window = ShowTokens(clip, 7, 3);
    ASSERT_TRUE(window);
    // Three steps share 2.5 seconds, about 0.83 seconds each. The check after 2 seconds therefore
    // falls before the end, and the one after 3.2 seconds falls behind it.
    EXPECT_FLOAT_EQ(window->StepSeconds(7, 10), 2.5f / 3);
    EXPECT_FALSE(window->Finished());
    RunSeconds(2);
    EXPECT_FALSE(window->Finished());
    // While tokens are being counted the back button leaves the window open. The same press closes
    // it once Finished is true.
    BackButtonBehaviour::OnBackButtonClicked->Raise();
    EXPECT_TRUE(window->Owner()->IsActiveInHierarchy());
    RunSeconds(1.2);
    EXPECT_TRUE(window->Finished());
    EXPECT_EQ(ProgressText(*window), "10 / 10");
    EXPECT_TRUE(Descendant(*window->Owner(), "LevelUp")->IsActiveSelf());
    BackButtonBehaviour::OnBackButtonClicked->Raise();
    RunSeconds(1);
    EXPECT_FALSE(WindowManager::GetExistingWindow<TrustTokenReceivedWindow>(true));
}

// Each case has no step to play, so the window must be finished within 0.4 seconds and not hold
// the player up.
TEST_F(TrustScreensTest, TheTokenWindowEndsAtOnceWhereThereIsNothingToCount) {
    struct Case {
        int level;
        int progress;
        int old;
        int received;
        std::string text;
        bool levelUp;
    };
    const std::string max = GeneralLocalizations::Max();
    const std::vector<Case> cases = {
        // Already full: the max text with what the character holds.
        {1, 12, 10, 2, max + "(12)", true},
        // No tokens: no step.
        {1, 5, 5, 0, "5 / 10", false},
        // At the top level there is no bar to fill, yet the player can go on.
        {5, 4, 0, 4, max + "(4)", false},
    };
    const Ref<UnlockedTrustCharacter> clip = Meet("Clip");
    for (const Case& each : cases) {
        clip->trustLevel = each.level;
        clip->trustProgress = each.progress;
        const Handle<TrustTokenReceivedWindow> window = ShowTokens(clip, each.old, each.received);
        ASSERT_TRUE(window);
        RunSeconds(0.4);
        EXPECT_TRUE(window->Finished()) << each.text;
        EXPECT_EQ(ProgressText(*window), each.text);
        EXPECT_EQ(Descendant(*window->Owner(), "LevelUp")->IsActiveSelf(), each.levelUp) << each.text;
        window->Hide();
        RunSeconds(1);
    }
}

TEST_F(TrustScreensTest, TokensBeyondTheRequirementStopTheStepsThere) {
    // The count from 8 to 13 passes the requirement of 10, so only the steps to 9 and 10 are
    // played. The text still ends on the full 13.
    const Ref<UnlockedTrustCharacter> clip = Meet("Clip", 1, 13);
    const Handle<TrustTokenReceivedWindow> window = ShowTokens(clip, 8, 5);
    RunSeconds(1.5);
    EXPECT_FALSE(window->Finished());
    RunSeconds(1.5);
    EXPECT_TRUE(window->Finished());
    EXPECT_EQ(ProgressText(*window), "13 / 10");
}

} // namespace
} // namespace Velmor
