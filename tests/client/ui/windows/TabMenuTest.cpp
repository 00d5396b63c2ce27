/*
 * Checks a window with tabs: which page it opens on, how a page is found by class and name, and
 * how the buttons show what is chosen, locked or new. The Dresser has three pages, Jam, Tea and
 * Spoons, tied to their buttons by m_tabButton, and Jam starts out locked. Reopen() hides the
 * current window and shows the Dresser again. The menu and its pages keep their state in between,
 * so the steps within a test build on each other.
 */
#include "client/frame/state/StateManager.h"
#include "client/ui/windows/WindowManager.h"
#include "client/ui/windows/tabs/TabButton.h"
#include "client/ui/windows/tabs/TabMenu.h"
#include "platform/assets/Authoring.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "tests/support/client/WindowTest.h"

namespace Velmor {
namespace {

using testing::ElementsAre;

struct Shelf : Tab {
    // Describing the field lets the markup set it, as it does for Jam.
    static void Describe(Type<Shelf>& type) { type.Base<Tab>().Field("unlocked", &Shelf::unlocked); }

    bool IsUnlocked() const override { return unlocked; }
    bool HasNotification() const override { return hasNews; }
    // Keeps the flag of each call, so the length tells how often the page was shown and the values
    // tell which showing counted as the first.
    void OnShow(bool firstCall) override { shows.push_back(firstCall); }
    void OnHide() override {}

    bool unlocked = true;
    bool hasNews = false;
    std::vector<bool> shows;
};

struct Drawer final : Shelf {
    static void Describe(Type<Drawer>& type) { type.Base<Shelf>(); }
};

struct Dresser final : TabMenu {
    static void Describe(Type<Dresser>& type) { type.Base<TabMenu>(); }

    // The pages are authored inactive, so a search without Inactive::Include would miss them.
    std::vector<Handle<Tab>> SetupMenu() override { return FindAllInChildren<Tab>(Inactive::Include); }
};

class TabMenuTest : public WindowTest {
protected:
    TabMenuTest() {
        TypeOf<Drawer>();
        TypeOf<Dresser>();
        AddTemplate("Dresser", R"(
            <Menu component="Dresser">
              <TabStrip slot="tabs">
                <TabButton name="JamButton" icon="gem"/>
                <TabButton name="TeaButton" icon="silver" m_tintsIcons="true"><Edit name="Text" text="Tea"/></TabButton>
                <TabButton name="SpoonButton" icon="iron"/>
              </TabStrip>
              <Shelf name="Jam" active="false" m_tabButton="@JamButton" unlocked="false"/>
              <Shelf name="Tea" active="false" m_tabButton="@TeaButton"/>
              <Drawer name="Spoons" active="false" m_tabButton="@SpoonButton"/>
            </Menu>)");
    }

    /// Gives the name of the page that it opens on.
    std::string Reopen(WindowLoadedCallback<Dresser> prepare = {}) {
        WindowManager::HideCurrent();
        WindowManager::Show<Dresser>(std::move(prepare));
        Settle();
        // An empty name means that no window is left on top. CurrentTab() is not asked in that
        // case, as there may be no menu.
        return Top().empty() ? "" : Menu()->CurrentTab()->Owner()->Name();
    }

    static WindowLoadedCallback<Dresser> StartingOn(const char* name) {
        // The lambda keeps the pointer and not a copy of the text, so the name must live until the
        // window has loaded. The callers pass literals.
        return [name](Dresser& menu) { menu.StartupTab = menu.GetTabWithTypeAndOrName({}, name); };
    }
    static Handle<Dresser> Menu() { return WindowManager::GetExistingWindow<Dresser>(false); }
    static Handle<Shelf> Page(std::string_view name) { return Named(name)->Require<Shelf>(); }
};

TEST_F(TabMenuTest, OpensTheStartPageElseTheLastElseTheFirstThatIsUnlocked) {
    // Jam is locked and there is no last page yet, so the first unlocked page wins.
    EXPECT_EQ(Reopen(StartingOn("Jam")), "Tea");
    Tap(MiddleOf("SpoonButton"));
    EXPECT_THAT(StateManager::States(), ElementsAre("BareSceneInitializer", "WindowManager", "Dresser", "Drawer"));
    EXPECT_FALSE(Named("Tea")->IsActiveSelf());
    // Jam is still locked, but now Spoons is the last page and comes before the first one.
    EXPECT_EQ(Reopen(StartingOn("Jam")), "Spoons");
    // SetupAgain makes the menu forget the last page.
    EXPECT_EQ(Reopen([](Dresser& menu) { menu.SetupAgain = true; }), "Tea");
    EXPECT_EQ(Reopen(StartingOn("Spoons")), "Spoons");
    Page("Spoons")->unlocked = false;
    EXPECT_EQ(Reopen(), "Tea");
    // Tea was opened three times: at the start, after SetupAgain and once Spoons was locked.
    // Setting up again does not make a showing the first one again.
    EXPECT_THAT(Page("Tea")->shows, ElementsAre(true, false, false));

    // Now no page is unlocked, and the menu closes instead of showing an empty frame.
    Page("Tea")->unlocked = false;
    EXPECT_EQ(Reopen(), "");
    EXPECT_THAT(StateManager::States(), ElementsAre("BareSceneInitializer"));
}

TEST_F(TabMenuTest, FindsAPageByItsClassAndOnlyThenByItsName) {
    Reopen();
    // The class decides, although another page bears the name Tea.
    EXPECT_EQ(Menu()->GetTabWithTypeAndOrName("Drawer", "Tea"), Page("Spoons"));
    EXPECT_EQ(Menu()->GetTabWithTypeAndOrName("Shelf", "Tea"), Page("Tea"));
    EXPECT_EQ(Menu()->GetTabWithTypeAndOrName("Shelf"), Page("Jam"));
    // Spoons is a Drawer, which derives from Shelf, but the class has to match exactly.
    EXPECT_FALSE(Menu()->GetTabWithTypeAndOrName("Shelf", "Spoons"));
    EXPECT_FALSE(Menu()->GetTabWithTypeAndOrName());
}

TEST_F(TabMenuTest, TheChosenButtonIsWideAndNamedUnlessItsPageIsLocked) {
    Reopen();
    const Handle<Label> label = Named("TeaButton")->FindInChildren<Label>();
    EXPECT_EQ(label->Text(), "<sprite tint=1 name=silver> Tea");
    EXPECT_NEAR(OnScreen("TeaButton").width, 140 * 2.4f, 0.1f);
    EXPECT_FALSE(Named("TeaButton")->Require<Button>()->IsInteractable());

    // A plain field tells nobody that it changed; the mark is looked at after the tap has changed
    // the tab.
    Page("Tea")->hasNews = true;
    Tap(MiddleOf("JamButton"));
    // A locked page can still be opened by a tap, but its button keeps the plain width of 140
    // instead of growing to 336.
    EXPECT_EQ(Menu()->CurrentTab(), Page("Jam"));
    EXPECT_NEAR(OnScreen("JamButton").width, 140, 0.1f);
    // A button that is not chosen drops its name and keeps the icon, in a larger font: 42 * 1.55 =
    // 65.1.
    EXPECT_EQ(label->Text(), "<sprite tint=1 name=silver> ");
    EXPECT_FLOAT_EQ(label->FontSize(), 42 * 1.55f);
    EXPECT_TRUE(Named("TeaButton")->GetTransform()->FindChild("Mark")->Require<Image>()->IsEnabled());
}

} // namespace
} // namespace Velmor
