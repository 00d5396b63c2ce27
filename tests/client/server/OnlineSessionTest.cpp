/*
 * Tests an online session request by request: which server a login picks, what it installs, and
 * how actions, refusals, stale saves and rejected tokens are handled. Actions go out through the
 * validation classes, and their success callbacks apply the same action to the local save, so the
 * client's board can be compared with the server's as JSON. Each accepted action raises the row
 * version by one, which is how the tests tell whether both sides are in step. Settle separates the
 * steps by running until nothing is pending.
 */
#include "client/frame/recovery/ServerResolutionHandler.h"
#include "client/frame/save/JsonFileUtility.h"
#include "client/frame/save/SaveManager.h"
#include "client/server/login/AuthManager.h"
#include "client/server/login/PlayerInitializationValidationWrapper.h"
#include "client/server/wrappers/BoardValidation.h"
#include "core/serial/Serializer.h"
#include "engine/base/JsonDefaultSettings.h"
#include "engine/logic/board/ChestLogic.h"
#include "engine/logic/board/MergeGridLogic.h"
#include "engine/state/missions/ClaimMissionRewardParameters.h"
#include "tests/client/server/OnlineTest.h"
#include "tests/support/engine/BoardDesign.h"

namespace Velmor {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// The versions of the two servers, where none stands for one that cannot be reached, and who must be asked what.
struct Choice {
    std::string name;
    // Without a value the test makes the primary stop listening. The secondary needs a value in
    // each row, because the test calls value() on it.
    std::optional<EngineVersion> primary;
    std::optional<EngineVersion> secondary;
    bool secondaryIsPinged;
    bool secondaryIsChosen;
};

// PrintToStringParamName turns this text into the test's suffix, so names must be unique and hold
// only letters, digits and underscores.
void PrintTo(const Choice& choice, std::ostream* out) {
    *out << choice.name;
}

// The client is version 1.2.3. An equal version wins, and an equal primary makes asking the
// secondary needless. Failing that, 1.1.3 and 1.0.3 suit, while 2.2.3 and 1.3.4 do not, and of two
// that suit the primary is taken. If neither suits, the choice stays with the primary.
const Choice Choices[] = {
    {"ExactPrimary", {{1, 2, 3}}, {{1, 2, 3}}, false, false},
    {"ExactSecondaryBeforeCompatiblePrimary", {{1, 1, 3}}, {{1, 2, 3}}, true, true},
    {"CompatiblePrimaryBeforeCompatibleSecondary", {{1, 1, 3}}, {{1, 0, 3}}, true, false},
    {"CompatibleSecondary", {{2, 2, 3}}, {{1, 0, 3}}, true, true},
    {"UnreachablePrimary", {}, {{1, 2, 3}}, true, true},
    {"NeitherSuits", {{2, 2, 3}}, {{1, 3, 4}}, true, false},
};

class ServerChoiceTest : public OnlineTest, public testing::WithParamInterface<Choice> {};

TEST_P(ServerChoiceTest, TheLoginAndAllThatFollowsGoToTheBestMatch) {
    const Choice& choice = GetParam();
    LoopbackServer secondary(choice.secondary.value());
    secondary.ServeThisRun();
    Settings().m_localURL_secondary = secondary.Address();
    server.version = choice.primary.value_or(EngineVersion());
    server.SetListening(choice.primary.has_value());

    SignIn();
    PlayerInitializationValidationWrapper::Login(Note("login"));
    Settle();
    // A request after the login shows that the choice lasts beyond the login itself.
    MergeGridValidation::SpawnButterflies();
    Settle();

    const LoopbackServer& chosen = choice.secondaryIsChosen ? secondary : server;
    const LoopbackServer& other = choice.secondaryIsChosen ? server : secondary;
    EXPECT_THAT(chosen.Paths(), ElementsAre("Version", "Player/Login", "MergeMap/SpawnNewButterflies"));
    EXPECT_EQ(chosen.received.at(0).method, "GET");
    // The version is asked without a token, although SignIn has already run.
    EXPECT_EQ(chosen.received.at(0).Header("authorization"), "");
    // This also holds for a server that received nothing, so the next check tells whether the
    // secondary was asked at all.
    EXPECT_THAT(other.Paths(), Each("Version"));
    EXPECT_EQ(!secondary.received.empty(), choice.secondaryIsPinged);
    // With no suitable version the login is still sent to the primary, but the first event is the
    // global error and not the login's callback.
    EXPECT_EQ(events.at(0), choice.name == "NeitherSuits" ? "unhandled" : "login");
}

INSTANTIATE_TEST_SUITE_P(Login, ServerChoiceTest, testing::ValuesIn(Choices), testing::PrintToStringParamName());

class OnlineSessionTest : public OnlineTest {
protected:
    static GridSaveData& Grid() { return GridSaveData::Instance(); }
    // The map is keyed by the address of the tile, so this relies on GetTile giving the same
    // object for the same position.
    static Ref<GridItem> At(Point position) { return Grid().gridTileItems.at(&Tile(position)); }
    static std::string BoardOf(const PlayerSave& save) {
        return ToJson(save.gridSaveData->DistinctGridItems(), JsonDefaultSettings::GetDefaultSettings());
    }

    /// Three seeds that a move brings together, and a chest, at row version 41.
    void StockTheServer() {
        // Only the server's account changes, so this has to come before LogIn, which brings the
        // save to the client.
        server.account.Edit([](PlayerSave& save) {
            for (const Point position : {Point(0, 0), Point(5, 5), Point(9, 9)}) {
                Put(save, TestItem::Seed, position);
            }
            Put(save, TestItem::Box, {7, 2});
            save.RowVersion = 41;
        });
    }

    void Move(Point from, Point to) {
        MergeGridValidation::MoveGridItem(
            Tile(from), Tile(to),
            [=](const BaseResponse&) {
                // The item is looked up when the answer arrives, not when the move is requested,
                // so changes made by earlier answers count.
                MergeGridLogic::MoveGridItemToTile(At(from), &Tile(to), Grid().gridTileItems, {});
            },
            Note("refused"));
    }

    static void Merge(Point from, Point to) {
        // At(from) is read at once and needs an item there, but the target goes out as a bare
        // tile. It may still be empty, as when a move that fills it is waiting for its answer.
        MergeGridValidation::MergeGridItems(*At(from), Tile(to), [=](const SpawnedItemsResponse& answer) {
            PlayerSave& save = SaveManager::SaveInstance();
            // The chain is worked out on the board as it is when the answer comes. After a move
            // from (5, 5) to (1, 0), the seeds at (9, 9), (1, 0) and (0, 0) form it.
            const GridItemList chain =
                MergeGridLogic::GetMergeGridItemChain(At(from), At(to), Grid().gridTileItems, {});
            MergeGridLogic::MergeGridItemsClient(
                chain, Grid().gridTileItems, &Tile(to), *save.missionSaveData->MissionContainer,
                ClaimMissionRewardParameters(save), *Grid().discoveryBook, answer.spawned);
        });
    }

    static void OpenChest(Point position) {
        ChestValidation::OpenChest(*At(position), [=](const OpenChestResponse& answer) {
            PlayerSave& save = SaveManager::SaveInstance();
            // What came out of the chest is taken from the answer, so the client's board gets the
            // server's items.
            ChestLogic::OpenChestClient(Cast<Chest>(At(position)), answer.spawned, answer.randomed,
                                        Grid().gridTileItems, *save.missionSaveData->MissionContainer,
                                        ClaimMissionRewardParameters(save), *Grid().discoveryBook);
        });
    }
};

TEST_F(OnlineSessionTest, ALoginInstallsTheServersSaveAndKeepsTheTokenToItself) {
    StockTheServer();
    SaveManager::LoadClientSaveFromDisk();
    LogIn();
    // Both files are written now, so that the checks below read what this login left on disk.
    SaveManager::Save();
    PlayerSettings::Save();

    EXPECT_EQ(Grid().gridTileItems.size(), 4u);
    EXPECT_EQ(BoardOf(SaveManager::SaveInstance()), BoardOf(*server.account.Save()));
    EXPECT_EQ(RowVersion(), 41);
    EXPECT_EQ(PlayerSettings::PlayerID(), ServerAccount::PlayerId);
    EXPECT_EQ(PlayerSettings::AllianceID(), ServerAccount::AllianceId);
    EXPECT_TRUE(AuthManager::Instance()->HasLoggedIn);
    EXPECT_THAT(complaints, IsEmpty());

    EXPECT_THAT(logged, Each(Not(HasSubstr(Token()))));
    for (const char* name : {SaveManager::SAVE_FILE_NAME, SaveManager::CLIENTSAVE_FILE_NAME}) {
        EXPECT_THAT(JsonFileUtility::ReadBSON(name), Not(HasSubstr(Token())));
    }
    EXPECT_THAT(JsonFileUtility::ReadJSON(PlayerSettings::FILE_NAME), Not(HasSubstr(Token())));
}

TEST_F(OnlineSessionTest, FiveTimeSamplesSetTheClockAndOneThatFailsDoesNotCount) {
    server.clockAheadSeconds = 3600;
    // One of the five samples is spoiled. The path list still shows five Time requests, so the
    // failed one is not repeated, and the clock is set from the others.
    server.FailNext(ServerFailure::GarbledBody, "Time");
    SignIn();
    AuthManager::Instance()->LoginServer({});
    Settle();

    EXPECT_THAT(server.Paths(), ElementsAre("Version", "Player/Login", "Time", "Time", "Time", "Time", "Time"));
    EXPECT_NEAR((TimeWrapper::UtcNow() - clock.UtcNow()).TotalSeconds(), 3600, 1);
}

TEST_F(OnlineSessionTest, ActionsOfOneFrameGoOneAtATimeAndLeaveBothBoardsAlike) {
    StockTheServer();
    LogIn();

    // All three are requested before a frame runs, so the later two depend on changes that no
    // answer has confirmed yet.
    Move({5, 5}, {1, 0});
    Merge({9, 9}, {1, 0});
    OpenChest({7, 2});
    // The second request is the merge. Stopping as soon as it reaches the server shows whether the
    // move's answer had been applied by then.
    RunUntil([&] { return server.received.size() == 2; });
    EXPECT_TRUE(Grid().gridTileItems.contains(&Tile({1, 0}))) << "The merge was sent before the move was applied";
    // The move carried 41 and the merge 42, so the client already stands at 43.
    EXPECT_EQ(RowVersion(), 43);
    Settle();

    // The first nine characters of a body reach just to the end of a two-digit row version.
    EXPECT_THAT(Select(server.received, [](const ReceivedRequest& request) { return request.body.substr(0, 9); }),
                ElementsAre(R"({"SRV":41)", R"({"SRV":42)", R"({"SRV":43)"));
    // Three seeds become one sprout and the box gives way to three items, 1 + 3 = 4. The board
    // also began with four, so the comparison below is what proves the change.
    EXPECT_EQ(Grid().gridTileItems.size(), 4u) << "A sprout, and the three things in the box";
    EXPECT_EQ(BoardOf(SaveManager::SaveInstance()), BoardOf(*server.account.Save()));
    EXPECT_EQ(server.account.Save()->RowVersion, 44);
    EXPECT_EQ(RowVersion(), 44);
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(OnlineSessionTest, AfterARefusalTheNextActionIsStillInStep) {
    StockTheServer();
    LogIn();

    // Nothing lies on (3, 3), so the server refuses this move.
    Move({3, 3}, {4, 4});
    Settle();
    Move({5, 5}, {4, 4});
    Settle();

    EXPECT_THAT(events, ElementsAre("refused"));
    // The refusal used up no number: the second move was accepted at 41 and took the server to 42.
    // Had the client counted on, its version would no longer have matched.
    EXPECT_EQ(server.account.Save()->RowVersion, 42);
}

Routine FetchSave() {
    const auto request = PlayerInitializationValidationWrapper::WaitForPlayerSave();
    co_await request.WaitForResponse();
    SaveManager::SetSave(request.Response()->playerSave);
}

TEST_F(OnlineSessionTest, AStaleSaveIsNoticedAndTheActionBehindItsFetchCarriesTheNewVersion) {
    StockTheServer();
    LogIn();
    server.account.Edit([](PlayerSave& save) { save.RowVersion = 90; });
    Move({5, 5}, {4, 4});
    Settle();
    // The global event takes the place of the move's own "refused" callback.
    EXPECT_THAT(events, ElementsAre("out of sync"));

    // The fetch is started before the move is requested, so the move waits behind it and goes out
    // with 90 instead of the stale number. That the server ends at 91 shows it was accepted.
    StartFreeRoutine(FetchSave());
    Move({5, 5}, {4, 4});
    Settle();
    EXPECT_THAT(events, ElementsAre("out of sync"));
    EXPECT_EQ(server.account.Save()->RowVersion, 91);
}

TEST_F(OnlineSessionTest, ATokenThatTheServerDoesNotKnowEndsTheLogin) {
    LogIn();
    // This replaces the check that LogIn installed, so the token that was good a moment ago is now
    // turned down.
    server.acceptsToken = [](const std::string&) { return false; };
    Move({5, 5}, {4, 4});
    Settle();

    EXPECT_THAT(events, ElementsAre("not logged in"));
}

TEST_F(OnlineSessionTest, WithoutAnAddressEveryRequestFailsAsATransferWould) {
    // Both addresses are taken away, otherwise the client could still turn to the other one.
    Settings().m_localURL = Settings().m_localURL_secondary = "NULL";
    SignIn();
    PlayerInitializationValidationWrapper::Login(
        Note("login"), [this](const BaseResponse& answer) { events.push_back(Format("{0}", answer.status)); });
    Settle();

    EXPECT_THAT(events, ElementsAre("HTTPERROR"));
    EXPECT_EQ(ServerResolutionHandler::PendingReason(), ResolutionReason::TimeOut);
}

} // namespace
} // namespace Velmor
