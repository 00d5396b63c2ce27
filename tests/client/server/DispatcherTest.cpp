/*
 * Checks how the fate of a request travels from the server through the queue and the callback
 * handler to the player. The fixture logs in and sets the save's row version to 41, so 42
 * afterwards means that a raise still stands and 41 that it was taken back or never made. A test
 * arms the server with answers or failures, sends requests such as Move and Serve, lets frames run
 * and reads the noted events, the complaints and the tooltip. Later tests cover answers without a
 * needed list, the order of the queue, the loading screen and the installing of alliances.
 */
#include "client/frame/recovery/ServerResolutionHandler.h"
#include "client/frame/save/SaveManager.h"
#include "client/frame/scenes/LoadingScreen.h"
#include "client/server/RequestTaskQueueManager.h"
#include "client/server/login/AuthManager.h"
#include "client/server/login/PlayerInitializationValidationWrapper.h"
#include "client/server/online/BoardHttpClients.h"
#include "client/server/wrappers/AllianceValidation.h"
#include "client/server/wrappers/BoardValidation.h"
#include "client/server/wrappers/ProgressValidation.h"
#include "client/server/wrappers/ShopValidation.h"
#include "client/ui/text/TooltipLocalizations.h"
#include "client/ui/tooltips/TooltipManager.h"
#include "core/serial/Serializer.h"
#include "engine/base/JsonDefaultSettings.h"
#include "engine/data/board/grid/Areas.h"
#include "engine/data/missions/MissionDescription.h"
#include "engine/state/board/AreaRecords.h"
#include "engine/state/board/GridItemBubble.h"
#include "engine/state/city/Alliance.h"
#include "engine/state/missions/MissionContainer.h"
#include "engine/state/resources/Inventory.h"
#include "tests/client/server/OnlineTest.h"
#include "tests/support/engine/BoardDesign.h"
#include "tests/support/engine/RulesTest.h"
#include "tests/support/engine/TestDesign.h"

namespace Velmor {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;
using enum ResponseStatus;

// The least a success can hold. It is enough for orders and the tutorial, but an action that needs
// spawned items refuses it.
const WireAnswer Accepted = WireAnswer::Ok(R"({"status":2})");

class DispatcherTest : public OnlineTest {
protected:
    void SetUp() override {
        LogIn();
        // Set after the login, so that no version the login may bring replaces it.
        PlayerSettings::SetPlayerSaveRowVersion(41);
    }

    /// An action with an error callback.
    void Move(const std::string& name = "move") {
        // The error callback notes the row version at the moment it runs, so "VALIDATIONERROR at
        // 41" also proves that the raise was taken back before the caller was told.
        MergeGridValidation::MoveGridItem(Tile({0, 0}), Tile({1, 0}), Note(name), [this](const BaseResponse& answer) {
            events.push_back(Format("{0} at {1}", answer.status, RowVersion()));
        });
    }

    /// An action without one.
    void Serve(const std::string& name = "serve") {
        // On success it notes its name. When it is dropped from the queue it notes nothing, so a
        // missing name is what the tests look for.
        CustomerValidationWrapper::CompleteOrder(1, [] {}, Note(name)).Send();
    }

    // Starts from the account's alliance, which is whole, so it passes the check for missing
    // parts. An id other than the player's makes it another alliance. The status is left to the
    // caller, because a refusal can carry an alliance too.
    void AnswerWithAlliance(ResponseStatus status, int id, int maxMembers = 1) {
        BaseResponse answer(status);
        answer.alliance = server.account.Save()->allianceData->alliance;
        answer.alliance->Id = id;
        answer.alliance->autojoin = true;
        answer.alliance->maxMembers = maxMembers;
        server.AnswerNext(WireAnswer::Ok(ToJson(answer, JsonDefaultSettings::GetDefaultSettings())));
    }
};

// An empty type of its own, so that the variant can choose the overload that stops the server from
// listening; no answer could stand for a connection that never comes about.
struct RefusedConnection {};

/// How a request with the row version 41 fails, and what must come of it.
struct Outcome {
    // Also becomes the name of the test, so it must be unique among the outcomes and hold nothing
    // but letters, digits and underscores.
    std::string name;
    // Each alternative needs a matching Cause overload in OutcomeTest, or the visit there does not
    // compile.
    std::variant<ResponseStatus, ServerFailure, WireAnswer, RefusedConnection> cause;
    // Compared in full and in order. It must not be empty, since the expected row version is read
    // from the ending of the first event.
    std::vector<std::string> events;
    ResolutionReason resolution = ResolutionReason::None;
    std::string tooltip = {};
};

// GoogleTest finds this by its name and uses it both in failure messages and, through
// PrintToStringParamName, for the test names.
void PrintTo(const Outcome& outcome, std::ostream* out) {
    *out << outcome.name;
}

// The raise stays at 42, and the general handler is told after the request's own callback.
Outcome Unhandled(ResponseStatus status) {
    return {Format("{0}", status), status, {Format("{0} at 42", status), "unhandled"}};
}

// The server turned the action down, so the version goes back to 41 and nobody but the request's
// own callback hears of it.
Outcome Refusal(ResponseStatus status) {
    return {Format("{0}", status), status, {Format("{0} at 41", status)}};
}

// Whatever made the body unreadable, the callback gets the same status and the player the same
// tooltip.
Outcome Unreadable(std::string name, decltype(Outcome::cause) cause) {
    return {name, cause, {"JSONERROR at 42", "unhandled"}, ResolutionReason::None, "error parsing json from server"};
}

// The handler for unhandled errors is not told; a time-out resolution is left pending instead. A
// tooltip comes just where the server did answer, with an HTTP error status.
Outcome Unreachable(std::string name, decltype(Outcome::cause) cause, std::string tooltip = "") {
    return {name, cause, {"HTTPERROR at 42"}, ResolutionReason::TimeOut, tooltip};
}

// The rows written out in full fit none of the helpers. A lost login or a save out of sync goes to
// its own handler and skips the request's callback. A status without a name is shown by its
// number, and a missing one reads as UNKNOWN_UNHANDLEDERROR. JSONERROR sent as a status shows no
// tooltip, unlike a body that truly fails to parse.
const Outcome Outcomes[] = {
    Unhandled(UNKNOWN_UNHANDLEDERROR),
    Unhandled(UNHANDLEDERROR),
    Unhandled(MULTIREQUESTERROR_SAVEVERSION_OUTOFSYNC),
    Unhandled(NOTIMPLEMENTEDERROR),
    Unhandled(JSONERROR),
    Unhandled(ENGINEVERSIONOUTOFSYNC),
    Refusal(VALIDATIONERROR),
    Refusal(ALLIANCE_ROWVERSIONOUTOFSYNC),
    Refusal(ALLIANCE_ALREADY_UPDATED),
    {"NotLoggedIn", NOTLOGGEDINERROR, {"not logged in"}},
    {"OutOfSync", SAVE_ROWVERSIONOUTOFSYNC, {"out of sync"}},
    {"UnknownStatus", WireAnswer::Ok(R"({"status":99})"), {"99 at 42", "unhandled"}},
    {"NoStatus", WireAnswer::Ok("{}"), {"UNKNOWN_UNHANDLEDERROR at 42", "unhandled"}},
    Unreadable("EmptyBody", ServerFailure::EmptyBody),
    Unreadable("NullBody", ServerFailure::NullBody),
    Unreadable("GarbledBody", ServerFailure::GarbledBody),
    Unreadable("ForeignType", WireAnswer::Ok(R"({"$type":"Velmor.AuthManager, KettlewickEngine","status":2})")),
    Unreachable("RefusedConnection", RefusedConnection()),
    Unreachable("TimeOut", ServerFailure::TimeOut),
    Unreachable("CutOff", ServerFailure::CutOff),
    Unreachable("InternalError", ServerFailure::InternalError,
                "error 500 InternalServerError reason: Internal Server Error"),
    Unreachable("Forbidden", WireAnswer{403, "Go Away"}, "error 403 Forbidden reason: Go Away"),
    {"Maintenance",
     ServerFailure::Maintenance,
     {"HTTPERROR_MAINTENANCE at 42"},
     ResolutionReason::ServerMaintenance,
     "Server under maintenance, please standby"},
};

class OutcomeTest : public DispatcherTest, public testing::WithParamInterface<Outcome> {
protected:
    // The constructor runs before SetUp, so the time-out is already in place when the fixture logs
    // in.
    OutcomeTest() {
        if (GetParam().name == "TimeOut") {
            Settings().m_connectionTimeout = 2;
        }
    }

    // The overloads arm the server for what comes next, so they have to run before the request is
    // sent.
    void Cause(ResponseStatus status) { server.FailNext(status); }
    void Cause(ServerFailure failure) { server.FailNext(failure); }
    void Cause(const WireAnswer& answer) { server.AnswerNext(answer); }
    void Cause(RefusedConnection) { server.SetListening(false); }
};

TEST_P(OutcomeTest, AFailureIsRoutedDropsWhatWaitsAndLetsTheQueueGoOn) {
    std::visit([this](const auto& cause) { Cause(cause); }, GetParam().cause);
    Move();
    // Waits in the queue behind the failing request. It must be dropped with it: its name may not
    // show among the events, nor its path at the server.
    Serve("dropped");
    Settle();

    EXPECT_EQ(events, GetParam().events);
    EXPECT_EQ(ServerResolutionHandler::PendingReason(), GetParam().resolution);
    EXPECT_EQ(ShownTooltip(), GetParam().tooltip);
    EXPECT_EQ(AuthManager::Instance()->HasLoggedIn, GetParam().name != "NotLoggedIn");
    EXPECT_THAT(server.Paths(), Not(Contains("Customer/CompleteOrder")));
    // The events without a version, "not logged in" and "out of sync", fall to 42 here, so in
    // those cases too the raise must still stand.
    EXPECT_EQ(RowVersion(), events.at(0).ends_with("at 41") ? 41 : 42);
    EXPECT_THAT(logged, Each(Not(HasSubstr(Token()))));

    // Needed after the refused connection. The request that follows shows that a failure empties
    // the queue but does not stop it.
    server.SetListening(true);
    server.AnswerNext(Accepted);
    Serve("next");
    Settle();
    EXPECT_EQ(events.back(), "next");
}

INSTANTIATE_TEST_SUITE_P(Dispatcher, OutcomeTest, testing::ValuesIn(Outcomes), testing::PrintToStringParamName());

TEST_F(DispatcherTest, ARefusalWithoutAnErrorCallbackAsksForTheSave) {
    server.FailNext(VALIDATIONERROR);
    // With null for the error callback there is nobody to hand the refusal to, so it is treated as
    // a save out of sync and the raise to 42 stays.
    MergeGridValidation::MoveGridItem(Tile({0, 0}), Tile({1, 0}), Note("move"), nullptr);
    Settle();

    EXPECT_THAT(events, ElementsAre("out of sync"));
    EXPECT_EQ(RowVersion(), 42);
}

TEST_F(DispatcherTest, OnlyWhatARequestRaisedIsTakenBackAndOnlyOnce) {
    // Sends one request that fails and gives back the version it leaves. The version is not reset
    // between calls, so each one starts from what the last one left. All four must end at 41: 40
    // would mean that a raise was taken back which was never made, 42 that one was left standing.
    const auto fails = [&](ResponseStatus status, const std::function<void()>& send) {
        events.clear();
        server.FailNext(status);
        send();
        Settle();
        EXPECT_THAT(events, Contains("error"));
        return RowVersion();
    };
    const auto rename = [&] { AllianceValidationWrapper::ChangeName("Wicks", {}, Note("error")); };

    EXPECT_EQ(fails(VALIDATIONERROR, [&] { AllianceValidationWrapper::AllianceKick({}, {}, Note("error")); }), 41);
    EXPECT_EQ(fails(VALIDATIONERROR, [&] { PlayerInitializationValidationWrapper::GetPlayerSave({}, Note("error")); }),
              41);
    EXPECT_EQ(fails(VALIDATIONERROR, rename), 41);
    EXPECT_EQ(fails(UNHANDLEDERROR, rename), 41);
}

// The request fails before it reaches the network, yet its version is raised and its failure is
// routed like one from the server.
TEST_F(DispatcherTest, WithNobodySignedInNothingIsSent) {
    AuthManager::SignOutFirebase();
    Move();
    Settle();

    EXPECT_THAT(events, ElementsAre("UNKNOWN_UNHANDLEDERROR at 42", "unhandled"));
    EXPECT_THAT(server.received, IsEmpty());
}

TEST_F(DispatcherTest, TheLogNeverQuotesAnUnreadableAnswer) {
    // Each body breaks the reading in another way: cut off, a wrong type for a member, a bare
    // string, an unknown type name, no JSON at all. An error message that quoted the text it
    // stumbled on would show the marker in the log.
    for (const char* body : {R"({"Token":"s3cret",)", R"({"status":"s3cret"})", R"({"Token":["s3cret"]})",
                             R"("s3cret")", R"({"$type":"s3cret"})", "s3cret"}) {
        // Cleared for each body, so that every one must bring its own complaint. The log is not
        // cleared, and the check after the loop covers them all.
        complaints.clear();
        server.AnswerNext(WireAnswer::Ok(body));
        PlayerInitializationValidationWrapper::CompleteCrossLink(Note("linked"), 1, "A1");
        Settle();
        EXPECT_THAT(complaints, Contains(StartsWith("deserialization failed: "))) << body;
    }
    EXPECT_THAT(logged, Each(Not(HasSubstr("s3cret"))));
    EXPECT_THAT(events, Each("unhandled"));
}

TEST_F(DispatcherTest, AMergeAnsweredWithoutItsItemsIsARefusal) {
    const Ref<GridItem> item = Put(SaveManager::SaveInstance(), TestItem::Seed, {1, 2});
    const auto merge = [&](const char* body) {
        events.clear();
        server.AnswerNext(WireAnswer::Ok(body));
        MergeGridValidation::MergeGridItems(*item, Tile({3, 4}), Note("merged"),
                                            [&](const SpawnedItemsResponse& answer) {
                                                events.push_back(Format("{0} at {1}", answer.status, RowVersion()));
                                            });
        Settle();
        // A merge that succeeds leaves its raise standing, so the version is put back to 41 for
        // the next call. The events have noted theirs by then.
        PlayerSettings::SetPlayerSaveRowVersion(41);
        return events;
    };

    // The status says success, but without the list the answer is turned into a refusal, and the
    // raise is taken back as for one of the server's own.
    EXPECT_THAT(merge(R"({"status":2})"), ElementsAre("VALIDATIONERROR at 41"));
    EXPECT_THAT(merge(R"({"status":2,"spawned":null})"), ElementsAre("VALIDATIONERROR at 41"));
    EXPECT_THAT(complaints, Contains("The answer has no spawned, which the request needs"));
    // An empty list is an answer, a merge that spawned nothing; a missing list or null is not.
    EXPECT_THAT(merge(R"({"status":2,"spawned":[]})"), ElementsAre("merged"));
    EXPECT_THAT(merge(R"({"status":3})"), ElementsAre("VALIDATIONERROR at 41"));
}

TEST_F(DispatcherTest, EveryActionThatSpawnsItemsRefusesAnAnswerWithoutThem) {
    const Ref<GridItem> item = Put(SaveManager::SaveInstance(), TestItem::Seed, {1, 2});
    const GridItemBubble bubble;
    const CloudAreaRecord cloud{false, CloudArea::GetInstanceOrEmpty(6)};
    // Takes any answer type, so that one callback can serve all the actions.
    const auto applied = [&](const auto&) { events.push_back("applied"); };
    // None of these passes an error callback, so a refusal may raise other events, and the test
    // asks just that "applied" is not among them. The functions hold the locals above by
    // reference.
    const std::vector<std::pair<const char*, std::function<void()>>> actions{
        {"ReleaseUnspawned", [&] { MergeGridValidation::ReleaseUnspawned(*item, applied); }},
        {"UnlockCloudArea", [&] { MergeGridValidation::UnlockCloudArea(cloud, applied); }},
        {"SpawnBubbleItems", [&] { MergeGridValidation::SpawnBubbleItems(bubble, Tile({3, 4}), applied); }},
        {"ClaimButterflyItem", [&] { MergeGridValidation::ClaimButterflyItem(2, Tile({3, 4}), applied); }},
        {"CompleteHarvest", [&] { HarvestValidation::CompleteHarvest(*item, applied); }},
        {"OpenChest", [&] { ChestValidation::OpenChest(*item, applied); }},
    };
    for (const auto& [name, act] : actions) {
        for (const char* body : {R"({"status":2})", R"({"status":2,"spawned":null})", R"({"status":2,"spawned":[]})"}) {
            SCOPED_TRACE(Format("{0} answered {1}", name, body));
            events.clear();
            complaints.clear();
            server.AnswerNext(WireAnswer::Ok(body));
            act();
            Settle();
            PlayerSettings::SetPlayerSaveRowVersion(41);
            // Of the three bodies just the one with an empty list ends this way, and it alone may
            // be applied.
            if (std::string_view(body).ends_with("[]}")) {
                EXPECT_THAT(events, ElementsAre("applied"));
            } else {
                EXPECT_THAT(events, Not(Contains("applied")));
                EXPECT_THAT(complaints, Contains("The answer has no spawned, which the request needs"));
            }
        }
    }
}

TEST_F(DispatcherTest, AnAnswerThatIsNotTheOneAskedForStillTellsWhatTheServerSaid) {
    // The 7 where a list belongs makes the typed reading fail. The status and the message must
    // still be found, and they end the complaint as "VALIDATIONERROR No such seed".
    server.AnswerNext(WireAnswer::Ok(R"({"status":3,"DebugMessage":"No such seed","spawned":7})"));
    MergeGridValidation::MergeGridItems(*Put(SaveManager::SaveInstance(), TestItem::Seed, {1, 2}), Tile({3, 4}));
    Settle();

    EXPECT_THAT(complaints, Contains(AllOf(StartsWith("deserialization failed: "),
                                           EndsWith("\nserver message: VALIDATIONERROR No such seed"))));
    EXPECT_THAT(events, ElementsAre("unhandled"));
}

TEST_F(DispatcherTest, AFailedTransferTellsWhatTheNetworkSaid) {
    server.SetListening(false);
    Move();
    Settle();

    // The complaint names the kind of failure and the exception, which the callback's plain
    // HTTPERROR does not tell.
    EXPECT_THAT(complaints, Contains(StartsWith("http request failed: ConnectFailure HttpRequestException ")));
    EXPECT_THAT(events, ElementsAre("HTTPERROR at 42"));
}

TEST_F(DispatcherTest, AFailedSearchGivesNoListAndAnEmptyOneAnEmptyList) {
    std::vector<std::string> found;
    // The four answers are used up in this order, one for each search. Both failures give no list,
    // which a caller can tell from an empty one, and neither brings an event or a tooltip.
    server.FailNext(ServerFailure::InternalError);
    server.FailNext(ServerFailure::GarbledBody);
    server.AnswerNext(WireAnswer::Ok("[]"));
    server.AnswerNext(WireAnswer::Ok(
        ToJson(std::vector{server.account.Save()->allianceData->alliance}, JsonDefaultSettings::GetDefaultSettings())));
    for (int i = 0; i < 4; ++i) {
        AllianceValidationWrapper::SearchAlliances(
            "Wi", [&](const AllianceList& list) { found.push_back(list ? std::to_string(list->size()) : "none"); });
    }
    Settle();

    EXPECT_THAT(found, ElementsAre("none", "none", "0", "1"));
    EXPECT_THAT(events, IsEmpty());
    EXPECT_EQ(ShownTooltip(), "");
}

TEST_F(DispatcherTest, OnlyARequestThatHasStartedCountsAsQueuedAndTheTutorialPassesIt) {
    // While the server is paused no answer comes, which leaves time to look at a request under
    // way.
    server.paused = true;
    Serve();
    Serve("second");
    // No frame has run since the two were sent, so neither has started and neither has raised the
    // version.
    EXPECT_FALSE(RequestTaskQueueManager::HasRequestQueued());
    EXPECT_EQ(RowVersion(), 41);

    RunFrames(10);
    EXPECT_TRUE(RequestTaskQueueManager::HasRequestQueued());
    // The first has started and the second still waits behind it, or the version would be 43.
    EXPECT_EQ(RowVersion(), 42);

    server.paused = false;
    // The answers are tied to paths, because the tutorial request goes out while the order is
    // still unanswered and might otherwise be given its time-out.
    server.FailNext(ServerFailure::TimeOut, "Customer/CompleteOrder");
    server.AnswerNext(Accepted, "Player/SetTutorialProgress");
    TutorialValidationWrapper::SetTutorialProgress(TutorialSaveData::Instance(), Note("tutorial"));
    // Stops as soon as the tutorial is answered. Letting all settle would also wait for the
    // time-out and add its events.
    RunUntil([&] { return !events.empty(); });
    EXPECT_THAT(events, ElementsAre("tutorial"));
    EXPECT_THAT(server.Paths(), ElementsAre("Customer/CompleteOrder", "Player/SetTutorialProgress"));
}

TEST_F(DispatcherTest, AStartFunctionThatThrowsIsSkippedWithAllBehindIt) {
    // The lambda only throws, so its return type has to be written out; it would be void
    // otherwise. The task must still finish, with false, and what was queued behind it is dropped.
    const RequestTask broken =
        RequestTaskQueueManager::QueueRequest([]() -> RequestTask { throw Exception("No ink"); });
    Serve("dropped");
    Settle();
    EXPECT_FALSE(broken.Result());
    EXPECT_THAT(complaints, ElementsAre("No ink"));

    server.AnswerNext(Accepted);
    Serve("next");
    Settle();
    EXPECT_THAT(events, ElementsAre("next"));
}

TEST_F(DispatcherTest, SuccessesGoFirstAndACallbackThatThrowsLosesNoOtherAnswer) {
    const auto add = [&](ResponseStatus status, const Reply<BaseResponse>& callback) {
        // The request is already over when it is added, and one callback stands for both success
        // and failure, so the events show nothing but the order of handling.
        ValidationRequestCallbackHandler::Instance()->AddRequest(
            CompletedTask(RequestCallback<BaseResponse>::Create(callback, callback, MakeRef<BaseResponse>(status))));
    };
    add(VALIDATIONERROR, Note("refused"));
    add(OK, Note("first"));
    add(OK, [](const BaseResponse&) { throw Exception("Spilt tea"); });
    add(OK, Note("second"));

    // The refusal was added first but waits. This frame handles "first" and ends at the exception;
    // the next one goes on with "second" and comes to the refusal last.
    RunFrames();
    EXPECT_THAT(events, ElementsAre("first"));
    EXPECT_THAT(TakeExceptions(), ElementsAre(HasSubstr("Spilt tea")));
    RunFrames();
    EXPECT_THAT(events, ElementsAre("first", "second", "refused"));
    EXPECT_EQ(RowVersion(), 41);
}

TEST_F(DispatcherTest, TheLoadingScreenShowsUntilTheLastSlowRequestIsOver) {
    const auto shown = [] { return LoadingScreen::Instance()->Owner()->IsActiveSelf(); };
    // These tasks end when the test says so, which keeps both requests open for as long as needed.
    const TaskSource<Ref<RequestCallback<>>> first;
    const TaskSource<Ref<RequestCallback<>>> second;
    ValidationRequestCallbackHandler::Instance()->AddRequest(first.GetTask());
    ValidationRequestCallbackHandler::Instance()->AddRequest(second.GetTask());

    // 2.9 seconds are not enough for the screen to show, and 0.2 more, 3.1 in all, are.
    RunSeconds(2.9);
    EXPECT_FALSE(shown());
    RunSeconds(0.2);
    EXPECT_TRUE(shown());
    // A canceled request counts as over, and so does the one below that ends with null. The screen
    // stays until both are.
    first.SetCanceled();
    RunFrames();
    EXPECT_TRUE(shown());
    second.SetResult(nullptr);
    RunFrames();
    EXPECT_FALSE(shown());
    EXPECT_FALSE(ValidationRequestCallbackHandler::Instance()->OnGoingRequests());
}

TEST_F(DispatcherTest, AnotherAllianceIsInstalledEvenByARefusalAndThePlayerIsTold) {
    // The player's own alliance comes back, so there is nothing to tell. The second answer brings
    // another one.
    AnswerWithAlliance(OK, ServerAccount::AllianceId);
    Serve();
    Settle();
    EXPECT_EQ(ShownTooltip(), "");

    AnswerWithAlliance(VALIDATIONERROR, 15);
    Move();
    Settle();
    EXPECT_EQ(ShownTooltip(), TooltipLocalizations::AllianceRemoved());
    // The id is kept in three places, and all of them must follow the alliance that was installed.
    EXPECT_EQ(PlayerSettings::AllianceID(), 15);
    EXPECT_EQ(PlayerData::Instance().allianceId, 15);
    EXPECT_EQ(AllianceSaveData::Instance().alliance->Id, 15);
}

TEST_F(DispatcherTest, AnAllianceThatLacksAPartIsNotTakenInAndThePlayersOwnStays) {
    // Each function takes away or empties one part, at a different depth of the alliance, and
    // leaves the rest whole. A new part that the check covers can be added here as one more row.
    const std::pair<const char*, void (*)(Alliance&)> damages[] = {
        {"a building", [](Alliance& alliance) { alliance.investments.pop_back(); }},
        {"a building's state", [](Alliance& alliance) { alliance.investments.front()->investmentState = nullptr; }},
        {"a member", [](Alliance& alliance) { alliance.members.push_back(nullptr); }},
        {"a member's share",
         [](Alliance& alliance) { alliance.members.front()->playerInvestments.push_back(nullptr); }},
        {"a batch", [](Alliance& alliance) { alliance.batchOrders.push_back(nullptr); }},
        {"an order", [](Alliance& alliance) { alliance.batchOrders.front()->bigOrders.push_back(nullptr); }},
        {"what an order asks for",
         [](Alliance& alliance) { alliance.batchOrders.front()->bigOrders.push_back(MakeRef<AllianceBigOrder>()); }},
    };
    const Ref<Alliance> own = AllianceSaveData::Instance().alliance;
    // Each its own alliance, since the log tells of one alliance set aside once.
    int id = 15;
    for (const auto& [part, damage] : damages) {
        SCOPED_TRACE(part);
        BaseResponse answer(OK);
        // A fresh clone each time, so that one damage does not carry over into the next case.
        answer.alliance = server.account.Save()->allianceData->alliance->DeepClone();
        answer.alliance->Id = id++;
        damage(*answer.alliance);
        server.AnswerNext(WireAnswer::Ok(ToJson(answer, JsonDefaultSettings::GetDefaultSettings())));
        Serve();
        Settle();
        // Compares the references, so it must be the very same object and not an equal copy.
        EXPECT_EQ(AllianceSaveData::Instance().alliance, own);
        EXPECT_EQ(PlayerSettings::AllianceID(), own->Id);
        // Takes the complaints out while checking them, so the next damage cannot pass on the
        // complaint of this one.
        EXPECT_THAT(std::exchange(complaints, {}), Contains(HasSubstr("lacks a part")));
    }
}

TEST_F(DispatcherTest, JoiningIsSilentAndConsumesItsMissionUnpaid) {
    MissionDescription& mission = AddDesign<MissionDescription>(1, "join");
    mission.MissionType = MissionType::JoinMultiplayerAlliance;
    // A target of 1, so that a single join completes the mission.
    mission.TargetSpecifier = mission.TargetValue = 1;
    mission.MissionReward.ResourceRewards = {Amount(TestResource::Gem, 9)};
    MissionContainer& missions = *MissionSaveData::Instance().MissionContainer;
    missions.AddMissions({&mission}, TimeWrapper::UtcNow(), true);
    const auto gems = [] {
        return ResourceSaveData::Instance().inventory->GetAmount(Resource::GetInstance(TestResource::Gem));
    };
    const int gemsBefore = gems();

    AnswerWithAlliance(OK, 40, 5);
    AllianceValidationWrapper::AllianceJoin(Alliance());
    Settle();

    EXPECT_EQ(PlayerSettings::AllianceID(), 40);
    EXPECT_EQ(ShownTooltip(), "");
    // The mission is completed, but its reward of 9 gems is not paid. The tooltip shown for an
    // unasked change of alliance stays away as well.
    EXPECT_TRUE(missions.IsMissionCompleted(&mission));
    EXPECT_EQ(gems(), gemsBefore);
}

TEST_F(DispatcherTest, AWaitedOnRequestRoutesNothingAndReleasesTheQueue) {
    const CraftRecipe& recipe = *CraftRecipe::GetInstance(TestResource::Potion);
    server.FailNext(UNHANDLEDERROR);
    const auto failed = CraftValidationWrapper::WaitForCraftItem(recipe);
    const auto skipped = CraftValidationWrapper::WaitForCraftItem(recipe);
    // The second craft stands behind the first, so once it is over both are. It was dropped and
    // never answered, yet it must end with a status, or whoever waits for it would wait forever.
    RunUntil([&] { return !skipped.KeepWaiting(); });
    EXPECT_EQ(failed.Response()->status, UNHANDLEDERROR);
    EXPECT_EQ(skipped.Response()->status, UNKNOWN_UNHANDLEDERROR);

    // The amount of 1 lies within what a craft may bring, so this craft succeeds.
    server.AnswerNext(WireAnswer::Ok(R"({"status":2,"craftAmount":1})"));
    server.AnswerNext(Accepted);
    // The returned object is thrown away, and the order queued behind must still be sent and
    // answered.
    CraftValidationWrapper::WaitForCraftItem(recipe);
    Serve("after one that nobody waits for");
    Settle();
    EXPECT_THAT(events, ElementsAre("after one that nobody waits for"));
}

TEST_F(DispatcherTest, ASecondClientOrDispatcherIsTurnedAway) {
    EXPECT_THROW_WITH(ChestValidation::InitializeClient<ChestHttpClient>(), InvalidOperationException,
                      "T already exists!");

    // The second handler goes away by itself within two frames, after which its handle reads false
    // and the first is still in place.
    const Handle<SceneObject> twin = Make("<ValidationRequestCallbackHandler/>");
    RunFrames(2);
    EXPECT_FALSE(twin);
    EXPECT_TRUE(ValidationRequestCallbackHandler::Instance());
}

} // namespace
} // namespace Velmor
