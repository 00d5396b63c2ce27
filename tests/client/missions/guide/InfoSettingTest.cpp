/*
 * Checks the info popup, which shows a topic page by page, and the menu that lists topics by
 * category. Topics are either shipped ones, found by name, or made on the spot with a chosen
 * category, sorting value and number of pages. A test opens one through the fixture, turns pages
 * by calling the popup's own handlers, and compares arrows and counter as a single value. Pictures
 * arrive and windows open or close over time, so a second is run before the outcome is checked.
 */
#include <gmock/gmock.h>

#include "client/frame/input/EventSystemController.h"
#include "client/merge/grid/GridTileManager.h"
#include "client/missions/guide/InfoSetting.h"
#include "client/ui/windows/WindowManager.h"
#include "core/Lists.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "platform/world/Camera.h"
#include "tests/support/client/GameTest.h"

namespace Velmor {
namespace {

using testing::ElementsAre;

// Holds what tells a player where in a topic they are, so that one comparison covers both arrows
// and the counter.
struct PageLook {
    bool back;
    bool next;
    std::string counter;
};

PageLook LookOf(const InfoPopup& popup) {
    // Reads each arrow's own switch, whatever the state of the objects above it.
    return {popup.m_leftArrowButton->Owner()->IsActiveSelf(), popup.m_rightArrowButton->Owner()->IsActiveSelf(),
            popup.m_indexText->Text()};
}

bool operator==(const PageLook& a, const PageLook& b) {
    return a.back == b.back && a.next == b.next && a.counter == b.counter;
}

// GoogleTest finds this by argument-dependent lookup when a comparison fails, so it has to stay in
// the namespace of PageLook.
void PrintTo(const PageLook& look, std::ostream* out) {
    *out << "back " << look.back << ", next " << look.next << ", \"" << look.counter << "\"";
}

class InfoSettingTest : public GameTest {
protected:
    void SetUp() override { StartGame(); }

    /// A topic of its own, with so many pages of one text.
    static Handle<InfoSetting> Made(std::string name, InfoCategory category, int sortingValue, int pages,
                                    InfoWindowType windowType = InfoWindowType::Small) {
        const Ref<InfoSetting> setting = MakeRef<InfoSetting>();
        setting->m_category = category;
        setting->m_windowType = windowType;
        setting->m_displayName = {"InfoSettings", "topic_energy"};
        setting->m_sortingValue = sortingValue;
        for (int page = 0; page < pages; ++page) {
            // The pages all carry the same text and set no picture, so tests with made topics can
            // tell pages apart only by index, arrows and counter.
            setting->m_steps.push_back({.m_infoString = {"InfoSettings", "orders_page"}});
        }
        // The new scene object takes the topic in before the local reference ends, and the caller
        // gets just a handle to it.
        SceneObject::Create(std::move(name))->Add(setting);
        return Handle<InfoSetting>(setting.Get());
    }

    // Returns an empty handle if no popup is there after a second, which is why the tests assert
    // it before use.
    Handle<InfoPopup> Open(const Handle<InfoSetting>& setting) {
        setting->DisplayInPopup();
        RunSeconds(1);
        return WindowManager::GetExistingWindow<InfoPopup>(true);
    }
};

TEST_F(InfoSettingTest, ThePagesTurnWithTheArrowsAndEachPageHasOnlyItsOwnPicture) {
    const Handle<InfoSetting> signpost = InfoSetting::Named("SignpostInfo");
    ASSERT_TRUE(signpost);
    const Handle<InfoPopup> popup = Open(signpost);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->Owner()->Name(), "InfoPopup_Regular");
    // The first of three pages has no way back, the middle one has both arrows and the last has no
    // way on.
    EXPECT_EQ(LookOf(*popup), (PageLook{false, true, "1 / 3"}));
    EXPECT_EQ(popup->m_infoText->Text(), signpost->m_steps.at(0).m_infoString.GetLocalizedString());
    ASSERT_TRUE(popup->Instance());
    // Kept to see that the picture of page 1 is destroyed when the page turns, not merely hidden.
    const Handle<SceneObject> first = popup->Instance();

    popup->OnArrowButtonClicked(1);
    RunSeconds(1);
    EXPECT_EQ(LookOf(*popup), (PageLook{true, true, "2 / 3"}));
    EXPECT_FALSE(first);
    popup->OnArrowButtonClicked(1);
    RunSeconds(1);
    EXPECT_EQ(LookOf(*popup), (PageLook{true, false, "3 / 3"}));
    EXPECT_EQ(popup->m_infoText->Text(), signpost->m_steps.at(2).m_infoString.GetLocalizedString());
    // After two turns only the picture of the current page is left under the parent.
    EXPECT_EQ(popup->m_infoObjectParent->ChildCount(), 1);
    popup->OnArrowButtonClicked(-1);
    RunSeconds(1);
    EXPECT_EQ(LookOf(*popup), (PageLook{true, true, "2 / 3"}));

    popup->Hide();
    RunSeconds(1);
    // Hiding the popup removes the last picture too.
    EXPECT_FALSE(popup->Instance());
    EXPECT_EQ(popup->m_infoObjectParent->ChildCount(), 0);
}

TEST_F(InfoSettingTest, PagingBlocksInputUntilThePictureIsThereAndAPageTurnedMeanwhileGetsOnlyItsOwn) {
    const Handle<InfoPopup> popup = Open(InfoSetting::Named("SignpostInfo"));
    ASSERT_TRUE(popup);
    EXPECT_FALSE(EventSystemController::DisableTimerActive());
    // Turning a page starts the input block at once, before any frame has run.
    popup->OnArrowButtonClicked(1);
    EXPECT_TRUE(EventSystemController::DisableTimerActive());
    // The handler is called directly, so the block does not stop it and the index goes from 1 to 2
    // while the picture of the page before may still be on its way.
    popup->OnArrowButtonClicked(1);
    RunSeconds(1);
    EXPECT_FALSE(EventSystemController::DisableTimerActive());
    EXPECT_EQ(popup->Index(), 2);
    // A late picture of the skipped page would make this 2.
    EXPECT_EQ(popup->m_infoObjectParent->ChildCount(), 1);
}

TEST_F(InfoSettingTest, AForcedTopicTurnsItsPagesOnABackgroundTapAndClosesOnlyFromTheLast) {
    const Handle<InfoSetting> setting = Made("Two pages", InfoCategory::Misc, 0, 2);
    const Handle<InfoPopup> popup = Open(setting);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->Owner()->Name(), "InfoPopup_Small");
    EXPECT_FALSE(popup->m_forcedToFinishBackgroundButton->Owner()->IsActiveSelf());
    EXPECT_TRUE(popup->m_canHideWithFadeBackground);

    // Setting the open popup up again with true forces the reader through: the background button
    // comes on, and a tap on the faded background can no longer hide the window.
    popup->Setup(setting, true);
    EXPECT_TRUE(popup->m_forcedToFinishBackgroundButton->Owner()->IsActiveSelf());
    EXPECT_EQ(popup->m_forcedToFinishBackgroundButton->Owner()->GetTransform()->SiblingIndex(), 0);
    EXPECT_FALSE(popup->m_canHideWithFadeBackground);
    // With two pages, the first tap goes from index 0 to 1 and leaves the window open; the second
    // finds no further page and closes it.
    popup->ForceToFinishBackgroundClicked();
    RunSeconds(1);
    EXPECT_EQ(popup->Index(), 1);
    EXPECT_TRUE(WindowManager::GetExistingWindow<InfoPopup>(true));
    popup->ForceToFinishBackgroundClicked();
    RunSeconds(1);
    EXPECT_FALSE(WindowManager::GetCurrentWindow());

    // One page: no arrows and no counter, and a background tap closes it at once.
    const Handle<InfoSetting> single = Made("One page", InfoCategory::Misc, 0, 1);
    const Handle<InfoPopup> again = Open(single);
    ASSERT_TRUE(again);
    again->Setup(single, true);
    EXPECT_EQ(LookOf(*again), (PageLook{false, false, ""}));
    again->ForceToFinishBackgroundClicked();
    RunSeconds(1);
    EXPECT_FALSE(WindowManager::GetCurrentWindow());
}

TEST_F(InfoSettingTest, ATopicWithoutPagesOpensEmptyInPlaceOfReadingPastItsEnd) {
    const Handle<InfoPopup> popup = Open(Made("No pages", InfoCategory::Misc, 0, 0));
    ASSERT_TRUE(popup);
    EXPECT_EQ(LookOf(*popup), (PageLook{false, false, ""}));
    EXPECT_EQ(popup->m_infoText->Text(), "");
    // This popup was not forced, yet the handler closes it, since there is no page to go on to.
    popup->ForceToFinishBackgroundClicked();
    RunSeconds(1);
    EXPECT_FALSE(WindowManager::GetCurrentWindow());
}

TEST_F(InfoSettingTest, TheCollectionListsByRisingSortingValueAndATapOpensTheTopic) {
    const Handle<InfoSetting> five = Made("Five", InfoCategory::Merge, 5, 1);
    const Handle<InfoSetting> one = Made("One", InfoCategory::Merge, 1, 1);
    const Handle<InfoSetting> three = Made("Three", InfoCategory::Merge, 3, 1);
    const Handle<InfoSetting> alsoOne = Made("Also one", InfoCategory::Merge, 1, 1);
    const Handle<InfoSetting> town = Made("Town", InfoCategory::Investment, 0, 1);
    const Handle<InfoSetting> orbs = InfoSetting::Named("InfoOrbs");
    // The values are mixed on purpose. One and Also one share the value 1 and must keep the order
    // they have here, followed by 3 and 5. The town topic has the lowest value, 0, and is still
    // left out because of its category.
    InfoSettingCollection::Instance()->m_settings = {five, one, three, alsoOne, town, orbs};

    WindowManager::Show<InfoCollectionMenu>();
    RunSeconds(1);
    const Handle<InfoCollectionMenu> menu = WindowManager::GetExistingWindow<InfoCollectionMenu>(true);
    ASSERT_TRUE(menu);
    EXPECT_THAT(menu->ShownSettings(), ElementsAre(one, alsoOne, three, five, orbs));

    // Topics that Made creates all carry the same display name, so the tap goes by that of the
    // shipped topic.
    TapOn(orbs->m_displayName.GetLocalizedString());
    RunSeconds(1);
    const Handle<InfoPopup> popup = WindowManager::GetExistingWindow<InfoPopup>(true);
    ASSERT_TRUE(popup);
    // The text proves that the popup belongs to the tapped topic and not to another one in the
    // list.
    EXPECT_EQ(popup->m_infoText->Text(), orbs->m_steps.at(0).m_infoString.GetLocalizedString());
}

TEST_F(InfoSettingTest, TheFiltersOfferEveryCategoryButTheTownInOrderWithTheirTexts) {
    const std::vector<MenuFilterOption> options = InfoCollectionMenu::CategoryOptions("");
    EXPECT_THAT(Select(options, &MenuFilterOption::m_displayString),
                ElementsAre("Merging", "Crafting", "Orders", "Your shop", "Your look", "Odds and ends"));
    for (const MenuFilterOption& option : options) {
        // Each option also needs its sprite text; the display string names the culprit on failure.
        EXPECT_FALSE(option.m_textspriteString.empty()) << option.m_displayString;
    }
    const Handle<InfoSetting> town = Made("Town", InfoCategory::Investment, 0, 1);
    const Handle<InfoSetting> shop = Made("Shop", InfoCategory::ShopBuilding, 0, 1);
    // No filter may let the town topic through, so it cannot be reached by switching categories.
    EXPECT_FALSE(
        Any(options, [&](const auto& option) { return InfoCollectionMenu::IsInCategory(town, option.m_filter); }));
    // Gives one flag for each option in the order above: only the fourth, "Your shop", takes a
    // shop building topic.
    EXPECT_THAT(
        Select(options, [&](const auto& option) { return InfoCollectionMenu::IsInCategory(shop, option.m_filter); }),
        ElementsAre(false, false, false, true, false, false));
}

TEST_F(InfoSettingTest, EveryShippedTopicHasPagesAndTheSignpostOpensItsOwn) {
    // These are the topics that the collection comes with, as no test has replaced the list in
    // this game.
    const std::vector<Handle<InfoSetting>>& settings = InfoSettingCollection::Instance()->m_settings;
    EXPECT_FALSE(settings.empty());
    for (const Handle<InfoSetting>& setting : settings) {
        EXPECT_FALSE(setting->m_steps.empty()) << setting->Owner()->Name();
        EXPECT_TRUE(setting->m_displayName.HasValue()) << setting->Owner()->Name();
    }
    // A key that names no info setting opens nothing.
    EXPECT_FALSE(InfoSetting::Named("GuidingTipWindow"));
    EXPECT_FALSE(InfoSetting::Named("NoSuchTopic"));

    // Goes through a real tap on the board, where the other tests call the topic directly. The
    // counter shows three pages, as many as SignpostInfo has.
    Tap(Camera::Main()->WorldToScreen(GridTileManager::PointToVec3({14, 21})));
    RunSeconds(1);
    const Handle<InfoPopup> popup = WindowManager::GetExistingWindow<InfoPopup>(true);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->m_indexText->Text(), "1 / 3");
}

} // namespace
} // namespace Velmor
