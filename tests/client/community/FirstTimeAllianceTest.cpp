/*
 * These tests play the first-time alliance choice as a player would, by tapping from the
 * invitation to the search popup and on to each way out of it. A loopback server supplies the
 * suggested neighbours and records the requested paths, so a test can compare what the player
 * sees, what the client's save holds and what the server was asked. Opening one's own alliance
 * stays on the merge board, while joining a neighbour or closing the search leads to the city
 * scene. Since requests, windows and scenes take time, the steps wait for a visible state before
 * they go on.
 */
#include "client/community/alliance/AllianceMenu.h"
#include "client/community/alliance/FirstTimeAllianceJoin.h"
#include "client/community/alliance/SearchAlliancePopup.h"
#include "client/frame/scenes/SceneLoader.h"
#include "client/frame/settings/PlayerSettings.h"
#include "client/ui/windows/WindowManager.h"
#include "engine/data/city/InvestmentLevels.h"
#include "engine/save/AllianceSaveData.h"
#include "engine/save/PlayerSave.h"
#include "engine/state/city/Alliance.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/InputField.h"
#include "tests/support/client/GameTest.h"
#include "tests/support/server/LoopbackServer.h"
#include "tools/drive/Sight.h"

namespace Velmor {
namespace {

/// The invitation's way to choose an alliance, against a server whose neighbours the test decides.
class FirstTimeAllianceTest : public GameTest {
protected:
    // The configuration must name the loopback server before the game starts, because starting is
    // what connects to it.
    void SetUp() override {
        configuration.UseLocalServer(server.Address());
        server.ServeThisRun();
        StartGame();
    }

    // Looks the alliance up afresh on each call, so a check made after joining sees the new one
    // even if the save has replaced the object.
    static Alliance& Current() { return *AllianceSaveData::Instance().alliance; }

    /// From the invitation to the suggestions of the first-time search, as a player gets there.
    Handle<SearchAlliancePopup> ChooseFromInvitation() {
        Open<FirstTimeAllianceJoinMenu>();
        TapOn("ChooseAlliance");
        // The popup can exist before its suggestions have come, so the wait also asks for the
        // loading window to be gone and for at least one card.
        RunUntil([] {
            const Handle<SearchAlliancePopup> popup = WindowManager::GetExistingWindow<SearchAlliancePopup>(true);
            return popup && !WindowManager::IsLoadingWindow() && !popup->Cards().empty();
        });
        return WindowManager::GetExistingWindow<SearchAlliancePopup>(true);
    }

    /// Each card as "name size", and whether it may be joined.
    static std::vector<std::pair<std::string, bool>> Cards(const SearchAlliancePopup& popup) {
        std::vector<std::pair<std::string, bool>> cards;
        for (const Handle<JoinAllianceDisplay>& card : popup.Cards()) {
            // The first two labels of a card are its name and its size, such as "Harbour Folk" and
            // "6/10". The button of a full alliance is inactive, so the search has to include
            // inactive objects to find it at all.
            const std::vector<Handle<Label>> labels = card->Owner()->FindAllInChildren<Label>();
            cards.emplace_back(labels.at(0)->Text() + " " + labels.at(1)->Text(),
                               card->FindInChildren<Button>(Inactive::Include)->Owner()->IsActiveSelf());
        }
        return cards;
    }

    // Cards count from 1. The wait lasts until the button can be aimed at, and the point is then
    // worked out again for the tap.
    void TapJoinOf(int card) {
        RunUntil([&] { return AimAt("Join", card).point.has_value(); });
        Tap(AimAt("Join", card).point.value());
    }

    // The scene's name alone is not enough: the loader must also have stopped showing, or taps
    // could land on it. A scene change gets a longer limit of 60.
    void AwaitScene(const std::string& name) {
        RunUntil([&] { return SceneLoader::CurrentSceneName() == name && !SceneLoader::IsShowing(); }, 60);
    }

    LoopbackServer server{configuration.m_engineVersion};
};

TEST_F(FirstTimeAllianceTest, FewerThanThreeSuggestionsAlsoOfferThePlayersOwnAllianceEmptyAndAtTheTownsSize) {
    const std::string own = AllianceDisplayName(Current());
    const int capacity = Current().CurrentUpgrade(InvestmentBuildingType::TownHall).CityCapacity;
    ASSERT_GT(capacity, 1);
    const std::vector<ServerAccount::Neighbours> three = {
        {71, "Harbour Folk", 6}, {72, "Mossy Gate", 3}, {73, "Full House", 10}};
    struct Case {
        std::vector<ServerAccount::Neighbours> neighbours;
        std::vector<std::pair<std::string, bool>> cards;
    };
    // With no suggestions the player's own alliance stands alone, and with two it comes third.
    // Three suggestions leave it out, and the full one at 10/10 is shown but cannot be joined.
    const Case cases[] = {
        {{}, {{Format("{0} 0/{1}", own, capacity), true}}},
        {{three[0], three[1]},
         {{"Harbour Folk 6/10", true}, {"Mossy Gate 3/10", true}, {Format("{0} 0/{1}", own, capacity), true}}},
        {three, {{"Harbour Folk 6/10", true}, {"Mossy Gate 3/10", true}, {"Full House 10/10", false}}},
    };
    for (const Case& each : cases) {
        server.account.neighbours = each.neighbours;
        const Handle<SearchAlliancePopup> popup = ChooseFromInvitation();
        EXPECT_TRUE(popup->IsFirstTimeJoin());
        EXPECT_EQ(Cards(*popup), each.cards) << each.neighbours.size() << " suggested";
        // Hiding the popup sends the player to the city, so each round waits for that and then
        // loads the merge board again, where the next invitation opens.
        popup->Hide();
        AwaitScene(SceneLoader::CITY_SCENE);
        SceneLoader::LoadScene(AssetReference(SceneLoader::MERGEMAP_SCENE));
        AwaitScene(SceneLoader::MERGEMAP_SCENE);
    }
}

TEST_F(FirstTimeAllianceTest, TheSuggestionsShowOnlyWhenThePlayerAsksToJoinOne) {
    const Handle<SearchAlliancePopup> popup = ChooseFromInvitation();
    // The second gives the suggestions time to appear, so that their absence means something.
    RunSeconds(1);
    EXPECT_FALSE(IsTextShown("Harbour Folk"));
    TapOn("JoinExisting");
    RunUntil([] { return IsTextShown("Harbour Folk"); });
    TapOn("Back");
    RunUntil([] { return !IsTextShown("Harbour Folk"); });
    EXPECT_TRUE(IsTextShown("Open mine")) << "Going back leaves the choice";
    // The same handle shows that going back changed the popup's page and did not close and reopen
    // it.
    EXPECT_EQ(WindowManager::GetExistingWindow<SearchAlliancePopup>(true), popup);
}

TEST_F(FirstTimeAllianceTest, OpeningTheOwnAllianceStaysOnTheBoard) {
    ChooseFromInvitation();
    TapOn("JoinExisting");
    // The third card is the player's own alliance, so its button creates and does not join, as the
    // two request counts below confirm.
    TapJoinOf(3);
    RunUntil([] { return !WindowManager::GetExistingWindow<SearchAlliancePopup>(true); });
    // A move to the city would come after the popup closes, so the test lets time pass before it
    // checks that the scene is unchanged.
    RunSeconds(3);
    EXPECT_EQ(SceneLoader::CurrentSceneName(), SceneLoader::MERGEMAP_SCENE);
    EXPECT_TRUE(Current().MultiplayerAlliance());
    EXPECT_EQ(Current().Id, ServerAccount::AllianceId);
    EXPECT_EQ(std::ranges::count(server.Paths(), std::string("Alliance/FirstTimeCreate")), 1);
    EXPECT_EQ(std::ranges::count(server.Paths(), std::string("Alliance/Join")), 0);
}

TEST_F(FirstTimeAllianceTest, JoiningANeighboursAllianceGoesOnToTheTown) {
    ChooseFromInvitation();
    TapOn("JoinExisting");
    TapJoinOf(1);
    AwaitScene(SceneLoader::CITY_SCENE);
    // Joining replaces the alliance in the client's save and the ID in the settings, and sends no
    // request to create one.
    EXPECT_EQ(Current().Name, "Harbour Folk");
    EXPECT_EQ(Current().currentMembers, 7);
    EXPECT_EQ(PlayerSettings::AllianceID(), 71);
    EXPECT_EQ(std::ranges::count(server.Paths(), std::string("Alliance/FirstTimeCreate")), 0);
}

TEST_F(FirstTimeAllianceTest, ClosingTheSearchAlsoGoesOnToTheTown) {
    ChooseFromInvitation();
    TapOn("CloseButton");
    AwaitScene(SceneLoader::CITY_SCENE);
    EXPECT_FALSE(Current().MultiplayerAlliance()) << "Closing joins nothing";
}

TEST_F(FirstTimeAllianceTest, TheOwnAllianceOpensUnderTheNameThatThePlayerGivesIt) {
    ChooseFromInvitation();
    TapOn("OpenOwn");
    RunUntil([] { return IsTextShown("The neighbours will find it by this name."); });
    const Handle<InputField> field = Named("NameField")->Require<InputField>();
    const Handle<Button> confirm = Named("OpenIt")->Require<Button>();
    EXPECT_EQ(field->Text(), PlayerSettings::PlayerName() + " Alliance");
    EXPECT_TRUE(confirm->IsInteractable()) << "The name that it goes by may stay";
    // Blanks alone do not count as a name, so the button that confirms must switch off.
    field->SetText("   ");
    EXPECT_FALSE(confirm->IsInteractable());
    field->SetText("Kettle Club");
    TapOn("OpenIt");
    RunUntil([] { return !WindowManager::GetExistingWindow<SearchAlliancePopup>(true); });
    RunSeconds(3);
    EXPECT_EQ(Current().Name, "Kettle Club");
    EXPECT_TRUE(Current().MultiplayerAlliance());
    EXPECT_EQ(SceneLoader::CurrentSceneName(), SceneLoader::MERGEMAP_SCENE);
    // Keeps only the two requests that matter, in the order they arrived. The name has to be
    // changed before the alliance is created, and other traffic in between does not disturb the
    // comparison.
    std::vector<std::string> changes;
    for (const std::string& path : server.Paths()) {
        if (path == "Alliance/ChangeName" || path == "Alliance/FirstTimeCreate") {
            changes.push_back(path);
        }
    }
    EXPECT_EQ(changes, (std::vector<std::string>{"Alliance/ChangeName", "Alliance/FirstTimeCreate"}));
    // The server's save is checked too, since the client's copy alone would not show that the name
    // arrived there.
    EXPECT_EQ(server.account.Save()->allianceData->alliance->Name, "Kettle Club");
}

} // namespace
} // namespace Velmor
