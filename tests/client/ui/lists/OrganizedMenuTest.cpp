/*
 * Tests a menu that filters, sorts and displays a list, here of jars with a name, a kind and a
 * weight. Larder supplies the sort options and two levels of filters, and the fixture builds its
 * window from templates and hands it the jars. Items pass through the filter levels, are sorted
 * and then fill row objects, whose names the tests read in order. Taps and direct button calls
 * change the choices on the way.
 */
#include "client/ui/lists/MenuFilterButton.h"
#include "client/ui/lists/OrganizedMenu.h"
#include "client/ui/lists/OrganizedMenuDisplaySearchFilter.h"
#include "client/ui/windows/WindowManager.h"
#include "platform/assets/Authoring.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "tests/support/client/WindowTest.h"

namespace Velmor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Jar {
    bool operator==(const Jar&) const = default;

    std::string name;
    std::string kind;
    int weight = 0;
};

struct JarRow final : MenuItemDisplay<Jar> {
    static void Describe(Type<JarRow>& type) { type.Base<MenuItemDisplay<>>(); }

    std::string ObjectNameSuffix() const override { return Item().name; }
    void SetItemInternal(const Jar& /*jar*/) override { ++fills; }

    // Goes up each time an item is set, so a refresh can be told from a row that was left alone.
    int fills = 0;
};

/// Filters by kind, and then, for tea only, by weight.
struct Larder final : OrganizedMenu<Jar> {
    using OrganizedMenu::m_allItems;
    using OrganizedMenu::m_currentlyDisplayedItems;
    using OrganizedMenu::m_displayInstances;
    using OrganizedMenu::m_filterGroups;
    using OrganizedMenu::UpdateItemsWithAllFilters;

    static void Describe(Type<Larder>& type) { type.Base<OrganizedMenu<>>(); }

    void SetupSortOptions() override {
        m_defaultSortOption = {.m_displayName = "Name", .m_stringParamFunc = &Jar::name};
        // Weight and Heft sort by the same field and differ only in ties. Sage and mint both weigh
        // 5: Weight falls back on the name and puts mint first, while Heft puts Sage first, as in
        // the input.
        m_sortOptions = {m_defaultSortOption,
                         {.m_displayName = "Weight", .m_intParamFunc = &Jar::weight},
                         {.m_displayName = "Heft", .m_intParamFunc = &Jar::weight, .m_thenOrderByDefault = false}};
    }
    void SetupFilterGroups() override {
        // The groups come from the template, and one test opens the menu without them, so the
        // indexing below needs this check.
        if (m_filterGroups.size() == 2) {
            m_filterGroups[0].Setup(Kinds,
                                    [](const Jar& jar, const auto& kind) { return jar.kind == kind.ToString(); });
            m_filterGroups[1].Setup(
                Weights, [](const Jar& jar, const MenuFilterValue& least) { return jar.weight >= least.Get<int>(); });
        }
    }
    void DisplayClicked(Display& display, const Display::ClickArguments& /*arguments*/) override {
        clicked = display.Item().name;
    }

    static std::vector<MenuFilterOption> Kinds(const MenuFilterValue& /*parent*/) {
        // The fixture's jars include no pickle and no honey, so the first option is one that the
        // menu has to skip when it opens. The function on tea returns true, and the tests find the
        // mark on that button until it is chosen.
        return {{"pickle", "Pickles", "<sprite name=iron>"},
                {"jam", "Jams", "<sprite name=gem>"},
                {"tea", "Teas", "<sprite name=silver>", [](MenuFilterButton&) { return true; }},
                {"honey"}};
    }
    static std::vector<MenuFilterOption> Weights(const MenuFilterValue& kind) {
        // The second level depends on the choice in the first: tea offers no limit or at least 5,
        // the latter with the sort option at index 1; jam offers a single option; other kinds
        // offer none.
        if (kind.ToString() == "tea") {
            return {{}, {.m_filter = 5, .m_sortIndex = 1}};
        }
        return kind.ToString() == "jam" ? std::vector<MenuFilterOption>{{9}} : std::vector<MenuFilterOption>();
    }

    std::string clicked;
};

class OrganizedMenuTest : public WindowTest {
protected:
    void Open(std::vector<Jar> items, const std::string& groups = TwoLevels, int limit = -1) {
        TypeOf<Larder>();
        TypeOf<JarRow>();
        // The templates are added once. While menu is set, the groups and the limit passed to
        // another Open have no effect.
        if (!menu) {
            AddTemplate("JarRow", R"(<ListRow component="JarRow Button" click="OnButtonClicked"/>)");
            AddTemplate("Larder", Format(R"(
                <Menu component="Larder OrganizedMenuDisplaySearchFilter" m_target="@." m_displayTemplate="JarRow"
                      m_hardInstanceLimit="{1}">
                  {0}
                  <TabStrip slot="tabs" name="Kinds"/>
                  <TabStrip slot="tabs" name="Weights"/>
                  <List items="m_displayParent" scroll="m_scrollRect"/>
                  <SortButton slot="footer" bind="m_sortButton"/>
                </Menu>)",
                                         groups, limit));
        }
        WindowManager::Show<Larder>([items](Larder& larder) { larder.Setup(items); });
        Settle();
        menu = WindowManager::GetExistingWindow<Larder>(true);
    }

    std::vector<std::string> Shown() const {
        return Select(menu->FindAllInChildren<JarRow>(), [](const Handle<JarRow>& row) { return row->Item().name; });
    }
    Handle<MenuFilterButton> Filter(int level, int place) const {
        return menu->m_filterGroups.at(level).m_buttons.at(place);
    }
    float WidthOf(int place) const { return UiRect::Of(Filter(0, place)->GetTransform())->PreferredWidth(); }

    static constexpr const char* TwoLevels = R"(
        <m_filterGroups>
          <Item m_filterButtonTemplate="FilterButton" m_buttonsParent="@Kinds"/>
          <Item m_filterButtonTemplate="FilterButton" m_buttonsParent="@Weights"/>
        </m_filterGroups>)";
    // The names mix capitals, small letters and an accent, so a plain byte comparison would put
    // Rose before assam and fail the tests. Sage and mint share a weight to make a tie.
    const std::vector<Jar> jars{{"plum", "jam", 2}, {"Sage", "tea", 5},  {"Éclair", "jam", 9},
                                {"mint", "tea", 5}, {"assam", "tea", 1}, {"Rose", "tea", 7}};
    Handle<Larder> menu;
};

TEST_F(OrganizedMenuTest, SortsByTheChosenKeyThenByTheDefaultAndRemembersTheChoice) {
    Open(jars, "", 5);
    EXPECT_THAT(Shown(), ElementsAre("assam", "Éclair", "mint", "plum", "Rose"));
    // The limit of 5 holds back rows, not items: six jars are in the list, but the one at place 5,
    // Sage, has no row.
    EXPECT_EQ(menu->m_currentlyDisplayedItems.size(), 6u);
    EXPECT_FALSE(menu->DisplayIsShowing(5));
    Tap(MiddleOf("SortButton"));
    EXPECT_THAT(Shown(), ElementsAre("Éclair", "Rose", "mint", "Sage", "plum"));
    Tap(MiddleOf("SortButton"));
    EXPECT_THAT(Shown(), ElementsAre("Éclair", "Rose", "Sage", "mint", "plum"));

    menu->Hide();
    Open(jars);
    // The choice outlives both the closing of the window and a new Setup. Heft is the last option,
    // so the next tap goes round to the name again.
    EXPECT_EQ(Named("SortButton")->FindInChildren<Label>()->Text(), "Heft");
    Tap(MiddleOf("SortButton"));
    EXPECT_EQ(Shown().front(), "assam");
}

TEST_F(OrganizedMenuTest, FiltersLevelByLevelStartingOnTheFirstOptionThatHasItems) {
    Open(jars);
    EXPECT_FALSE(Filter(0, 0)->m_button->IsEnabled());
    EXPECT_TRUE(Filter(0, 1)->Selected());
    // Jam's only weight option is 9. Had it been applied, plum with its 2 would be missing.
    EXPECT_THAT(Shown(), ElementsAre("Éclair", "plum")) << "a level with one option filters nothing";

    Tap(Filter(0, 2)->m_button->ScreenRect().Center());
    EXPECT_THAT(Shown(), ElementsAre("assam", "mint", "Rose", "Sage"));
    // This option drops assam, which weighs 1, and switches to sorting by weight: Rose with 7,
    // then mint and Sage with 5 in order of name.
    Filter(1, 1)->OnButtonClick();
    EXPECT_THAT(Shown(), ElementsAre("Rose", "mint", "Sage")) << "the option brings its own order";
    // Rows are made as they are needed: four is the most shown at one time so far, and the row
    // that is now spare is kept.
    EXPECT_EQ(menu->m_displayInstances.size(), 6u - 2u);

    menu->m_allItems.push_back({"Oolong", "tea", 8});
    // The update keeps the chosen options, so the new tea, weighing 8, passes the limit of 5 and
    // goes to the top.
    menu->UpdateItemsWithAllFilters();
    EXPECT_THAT(Shown(), ElementsAre("Oolong", "Rose", "mint", "Sage"));
    Tap(MiddleOf("JarRow Rose"));
    EXPECT_EQ(menu->clicked, "Rose");
}

TEST_F(OrganizedMenuTest, AnEmptyListHidesItsEntriesAndSkipsALevelThatNeverHadAnOption) {
    Open({});
    EXPECT_TRUE(Filter(0, 0)->Selected());
    // A pickle gives the second level no options, and the item must pass through that level
    // unfiltered.
    menu->m_allItems.push_back({"Gherkin", "pickle"});
    menu->UpdateItemsWithAllFilters();
    EXPECT_THAT(Shown(), ElementsAre("Gherkin"));
    Open({});
    EXPECT_THAT(Shown(), IsEmpty());
}

TEST_F(OrganizedMenuTest, RefreshesAndFindsOnlyEntriesThatAreOnDisplay) {
    Open(jars);
    // The menu opens on the jams, in the order Éclair, plum, so place 1 is plum. Sage, which is
    // jars[1], is a tea without a row, and refreshing it gives an empty handle.
    const Handle<JarRow> plum = Cast<JarRow>(menu->GetDisplay(1));
    const int fills = plum->fills;
    EXPECT_EQ(menu->RefreshSpecificItem(jars[0]), plum);
    EXPECT_EQ(plum->fills, fills + 1);
    EXPECT_FALSE(menu->RefreshSpecificItem(jars[1]));

    const auto search = menu->Require<OrganizedMenuDisplaySearchFilter>();
    // Places count from 0 among the rows that match, so two jams give 0 and 1 but not 2. An empty
    // text and * match whatever is shown, while Jam with a capital matches nothing.
    EXPECT_TRUE(search->CanGetButton("", 1));
    EXPECT_FALSE(search->CanGetButton("", 2));
    EXPECT_FALSE(search->CanGetButton("Jam", 1));
    const Handle<Button> button = search->GetButton("jam", 1);
    EXPECT_TRUE(search->CanStillUseButton("jam", 1, button));
    Filter(0, 2)->OnButtonClick();
    // The teas are on display now, so a button held from before no longer stands for a jam.
    EXPECT_FALSE(search->CanStillUseButton("jam", 1, button));
    EXPECT_TRUE(search->CanGetButton("*", 3));
}

TEST_F(OrganizedMenuTest, OnlyTheButtonsThatChangeGrowOrShrinkAndTheyCanTurnBack) {
    Open(jars);
    const Handle<Label> label = Filter(0, 2)->FindInChildren<Label>();
    const Handle<Image> mark = Filter(0, 2)->GetTransform()->FindChild("Mark")->Require<Image>();
    EXPECT_TRUE(mark->IsActiveAndEnabled());
    Filter(0, 2)->OnButtonClick();
    RunFrames(3);
    // A closed button is 140 wide and an open one 336. Three frames in, Jams gives up what Teas
    // gains, so their sum stays at 476, and Pickles, which takes no part, keeps its 140.
    EXPECT_FLOAT_EQ(WidthOf(0), 140);
    EXPECT_THAT(WidthOf(2), testing::AllOf(testing::Gt(140), testing::Lt(336)));
    EXPECT_FLOAT_EQ(WidthOf(1) + WidthOf(2), 140 + 336);
    // While the button is still growing its label holds only the icon; the name is there once it
    // has its full width.
    EXPECT_EQ(label->Text(), "<sprite name=silver>");
    EXPECT_FALSE(mark->IsActiveAndEnabled());

    Filter(0, 1)->OnButtonClick();
    RunFrames(6);
    EXPECT_FLOAT_EQ(WidthOf(1), 336) << "the way back is as short as the way there was";

    Filter(0, 2)->OnButtonClick();
    // Hiding has to finish a change that is under way, so that the button is not left at a width
    // in between.
    menu->Hide();
    EXPECT_FLOAT_EQ(WidthOf(2), 336);
    EXPECT_EQ(label->Text(), "<sprite name=silver>Teas");
}

TEST(MenuFilterGroup, DropsRepeatsOnlyWhileItDoesNotFilter) {
    MenuFilterGroup<char> group;
    group.Setup({}, [](char item, const MenuFilterValue& wanted) { return item == wanted.ToString().front(); });
    // The filter * lets everything through but drops the second a, which leaves "ab". The filter a
    // keeps both, giving "aa", and z matches nothing, so the call returns false.
    const std::pair<const char*, std::string> cases[] = {{"*", "ab"}, {"a", "aa"}, {"z", ""}};
    for (const auto& [filter, expected] : cases) {
        group.FilteredItems.clear();
        group.CurrentFilterOption = MakeRef<MenuFilterOption>(MenuFilterOption{filter});
        EXPECT_EQ(group.AddAndUpdateItems({'a', 'b', 'a'}), !expected.empty());
        EXPECT_THAT(group.FilteredItems, testing::ElementsAreArray(expected));
    }
}

} // namespace
} // namespace Velmor
