/*
 * Answers the game's requests inside the test process. The listener hands each request to Answer,
 * which records it, looks for a scripted answer, and otherwise goes by path: version and time
 * first, then the alliance lists, then what the one ServerAccount decides. Requests are taken in
 * when Poll runs, called by the test or by the routine that ServeThisRun starts. A standard
 * exception from parsing a body or from the account's rules becomes an error response, so the game
 * sees a failed request and the frame loop goes on.
 */
#include "tests/support/server/LoopbackServer.h"

#include "core/Lists.h"
#include "core/ScopedValue.h"
#include "core/serial/Serializer.h"
#include "engine/base/JsonDefaultSettings.h"
#include "engine/base/TimeWrapper.h"
#include "engine/protocol/requests/AdsRequests.h"
#include "engine/protocol/requests/AllianceRequests.h"
#include "engine/protocol/requests/BuyableRequests.h"
#include "engine/protocol/requests/CommonRequests.h"
#include "engine/protocol/requests/LiveOpsRequests.h"
#include "engine/protocol/requests/MergeMapRequests.h"
#include "engine/protocol/requests/PlayerRequests.h"
#include "engine/state/city/Alliance.h"
#include "platform/scene/Routine.h"

namespace Velmor {
namespace {

template <class V>
WireAnswer JsonAnswer(const V& value) {
    return WireAnswer::Ok(ToJson(value, JsonDefaultSettings::GetDefaultSettings()));
}

// A JsonException from the parsing is left to Answer, which reports it as JSONERROR.
template <class Record>
Record BodyOf(const ReceivedRequest& request) {
    return *FromJson<Ref<Record>>(request.body, JsonDefaultSettings::GetDefaultSettings());
}

WireAnswer AnswerFor(ServerFailure failure) {
    switch (failure) {
        case ServerFailure::TimeOut: return {.delivery = WireAnswer::Delivery::Never};
        // The JSON takes 12 characters and is padded with spaces to twice that, so half of the
        // body is already a whole object.
        case ServerFailure::CutOff:
            // The half that arrives would read as a success.
            return {.body = R"({"status":2}            )", .delivery = WireAnswer::Delivery::CutOff};
        case ServerFailure::EmptyBody: return WireAnswer::Ok("");
        case ServerFailure::NullBody: return WireAnswer::Ok("null");
        // Begins like a good response and then breaks off into markup, so a parser fails partway
        // and not at the first character.
        case ServerFailure::GarbledBody: return WireAnswer::Ok(R"({"status":2,<html>)");
        case ServerFailure::InternalError:
            // The body is well formed, so a client that read it without looking at the code would
            // miss the failure.
            return {.code = 500, .reason = "Internal Server Error", .body = R"({"status":2})"};
        case ServerFailure::Maintenance: return {.code = 403, .reason = "Site Disabled"};
    }
    // Reached only with a value outside the enumeration, since each enumerator returns above.
    throw ArgumentOutOfRangeException("failure");
}

// The handle is tested again after every frame, so the loop ends once it no longer refers to a
// server.
Routine PollEachFrame(Handle<LoopbackServer> server) {
    while (server) {
        server->Poll();
        co_await NextFrame();
    }
}

} // namespace

// m_listener is declared last, so all that Answer uses is built before it and destroyed after it.
LoopbackServer::LoopbackServer(EngineVersion engineVersion)
    : version(engineVersion), m_listener([this](const ReceivedRequest& request) { return Answer(request); }) {}

// The routine runs in the World of the moment; a test that restarts its World calls this again.
void LoopbackServer::ServeThisRun() {
    StartFreeRoutine(PollEachFrame(this));
}

void LoopbackServer::Poll() {
    if (!paused) {
        m_listener.Poll();
    }
}

// Added at the back, while Answer takes the first entry that fits. Entries for one path are thus
// used in order, and one for another path stays until its request comes.
void LoopbackServer::AnswerNext(WireAnswer answer, std::string path) {
    m_script.push_back({std::move(path), std::move(answer)});
}

void LoopbackServer::FailNext(ServerFailure failure, std::string path) {
    AnswerNext(AnswerFor(failure), std::move(path));
}

// The response itself is well formed here and only its status tells of the failure.
void LoopbackServer::FailNext(ResponseStatus status, std::string path) {
    AnswerNext(JsonAnswer(MakeRef<BaseResponse>(status)), std::move(path));
}

std::vector<std::string> LoopbackServer::Paths() const {
    return Select(received, &ReceivedRequest::path);
}

WireAnswer LoopbackServer::Answer(const ReceivedRequest& request) {
    // Recorded before anything is decided, so Paths also lists requests that are turned away or
    // get a scripted failure.
    received.push_back(request);
    // With an entry for "Time" followed by one without a path, a "Version" request takes the
    // second and leaves the first waiting.
    const auto scripted = std::ranges::find_if(
        m_script, [&](const ScriptedAnswer& next) { return next.path.empty() || next.path == request.path; });
    if (scripted != m_script.end()) {
        // Copied before the erase, which destroys the entry that the iterator points to.
        const WireAnswer answer = scripted->answer;
        m_script.erase(scripted);
        return answer;
    }

    // The game reads the same TimeWrapper in this process, so its drift is replaced only while
    // this answer is made. A clock 30 seconds ahead is a drift of -30.
    const ScopedValue<double> ownClock(TimeWrapper::TimedriftSeconds, -clockAheadSeconds);
    // Neither the version nor the time asks for a token, so a client can have both before it logs
    // in.
    if (request.path == "Version") {
        return JsonAnswer(version);
    }
    if (request.path == "Time") {
        return JsonAnswer(TimeWrapper::UtcNow());
    }
    try {
        // An empty list is an answer too; only nullopt passes the request on. A search without a
        // good token goes that way as well, and AnswerPlayer then reports NOTLOGGEDINERROR.
        if (const std::optional<std::vector<Ref<Alliance>>> alliances = AnswerAlliances(request)) {
            return JsonAnswer(*alliances);
        }
        return JsonAnswer(AnswerPlayer(request));
    } catch (const JsonException& error) {
        return JsonAnswer(MakeRef<BaseResponse>(ResponseStatus::JSONERROR, error.what()));
    } catch (const std::exception& error) {
        // The path goes in front, as the message of a rule need not say which request it came
        // from.
        return JsonAnswer(MakeRef<BaseResponse>(ResponseStatus::UNHANDLEDERROR, request.path + ": " + error.what()));
    }
}

bool LoopbackServer::Authorised(const ReceivedRequest& request) const {
    constexpr std::string_view Scheme = "bearer ";
    const std::string authorization = request.Header("authorization");
    // "bearer abc" hands "abc" to acceptsToken. The prefix is tested first, so substr cannot start
    // past the end of a shorter header.
    return authorization.starts_with(Scheme) && acceptsToken(authorization.substr(Scheme.size()));
}

std::optional<std::vector<Ref<Alliance>>> LoopbackServer::AnswerAlliances(const ReceivedRequest& request) const {
    if (!Authorised(request)) {
        return std::nullopt;
    }
    const std::string& path = request.path;
    if (path == "Alliance/FirstTimeGetAllianceSuggestions" || path == "Alliance/GetAllianceSuggestions") {
        return account.SuggestAlliances(BodyOf<SearchAllianceData>(request));
    }
    if (path == "Alliance/SearchAlliances") {
        return account.FindAlliances(BodyOf<SearchAllianceData>(request));
    }
    return std::nullopt;
}

Ref<BaseResponse> LoopbackServer::AnswerPlayer(const ReceivedRequest& request) {
    // Asked before any path is compared, so an unknown path without a good token yields
    // NOTLOGGEDINERROR and not NOTIMPLEMENTEDERROR.
    if (!Authorised(request)) {
        return MakeRef<BaseResponse>(ResponseStatus::NOTLOGGEDINERROR);
    }
    const std::string& path = request.path;
    if (path == "Player/Login") {
        const auto login = BodyOf<PlayerLoginData>(request);
        // Compared before the account is touched, so a refused login neither renames the player
        // nor unlocks missions.
        return version.CompatibleWith(login.EngineVersion)
                   ? account.Login(login)
                   : MakeRef<BaseResponse>(ResponseStatus::ENGINEVERSIONOUTOFSYNC);
    }
    if (path == "Player/GetSave") {
        return account.GetSave();
    }
    if (path == "Player/ResetSave") {
        account.Reset();
        return account.GetSave();
    }
    if (path == "MergeMap/MoveGridItem") {
        return account.Move(BodyOf<DragGridItemValidationData>(request));
    }
    if (path == "MergeMap/MergeGridItems") {
        return account.Merge(BodyOf<DragGridItemValidationData>(request));
    }
    if (path == "MergeMap/OpenChest") {
        return account.OpenChest(BodyOf<ClickGridItemValidationData>(request));
    }
    // Null means only that the path is unknown there. A refusal by the rules comes back as a
    // response with an error status, so it is not mistaken for a missing path.
    if (const Ref<BaseResponse> answer = AnswerLiveOps(request)) {
        return answer;
    }
    return MakeRef<BaseResponse>(ResponseStatus::NOTIMPLEMENTEDERROR, path);
}

Ref<BaseResponse> LoopbackServer::AnswerLiveOps(const ReceivedRequest& request) {
    const std::string& path = request.path;
    if (path == "Alliance/ClaimOrder") {
        return account.ClaimOrder(BodyOf<AllianceBigOrderValidationData>(request));
    }
    if (path == "Alliance/UnclaimOrder") {
        return account.UnclaimOrder(BodyOf<AllianceBigOrderValidationData>(request));
    }
    if (path == "Alliance/SwitchOrder") {
        return account.SwitchOrder(BodyOf<AllianceBigOrderValidationData>(request));
    }
    if (path == "Alliance/CompleteOrder") {
        return account.CompleteOrder(BodyOf<AllianceBigOrderValidationData>(request));
    }
    if (path == "Alliance/Join") {
        return account.JoinAlliance(BodyOf<AllianceIdValidationData>(request));
    }
    // The player has an alliance from the first save on, so founding one and being placed in one
    // both come down to opening it.
    if (path == "Alliance/FirstTimeCreate" || path == "Alliance/FirstTimeAutoJoin") {
        return account.OpenAlliance(BodyOf<BaseValidationData>(request));
    }
    if (path == "Alliance/ChangeName") {
        return account.RenameAlliance(BodyOf<ChangeNameAllianceData>(request));
    }
    // Accepted without a change to the alliance; only the row version of the save goes up.
    if (path == "Alliance/SetAutojoin" || path == "Alliance/Leave" || path == "Alliance/ValidateGetSocialGroup") {
        return account.KeepAlliance(BodyOf<BaseValidationData>(request));
    }
    // Reads no body and compares no row version, unlike the paths that go through the account's
    // Act.
    if (path == "ChallengePass/GetRecentChallengePasses") {
        return account.RecentChallengePasses();
    }
    if (path == "ChallengePass/ActivateChallengePass") {
        return account.ActivateChallengePass(BodyOf<GenericValidationData>(request));
    }
    if (path == "ChallengePass/RedeemAndDeactivePass") {
        return account.DeactivateChallengePass(BodyOf<GenericValidationData>(request));
    }
    if (path == "ChallengePass/RedeemReward") {
        return account.RedeemPassReward(BodyOf<ChallengePassRewardValidationData>(request));
    }
    if (path == "ChallengePass/BuyChallengePass") {
        return account.BuyChallengePass(BodyOf<GenericValidationData>(request));
    }
    if (path == "DailyLiveOps/UpdateDailyLiveOpsState") {
        return account.UpdateDailyBuffs(BodyOf<BaseValidationData>(request));
    }
    if (path == "MailBox/GetMails") {
        return account.GetMails(BodyOf<MailBoxValidationData>(request));
    }
    if (path == "MailBox/ReadMail") {
        return account.ReadMail(BodyOf<MailBoxValidationData>(request));
    }
    if (path == "MailBox/ClaimMail") {
        return account.ClaimMail(BodyOf<MailBoxValidationData>(request));
    }
    if (path == "MailBox/DeleteMail") {
        return account.DeleteMail(BodyOf<MailBoxValidationData>(request));
    }
    if (path == "RedeemCode/ClaimRedeemCode") {
        return account.ClaimRedeemCode(BodyOf<RedeemCodeValidationData>(request));
    }
    if (path == "BuyableSystem/PurchaseResourceBuyable") {
        return account.PurchaseResourceBuyable(BodyOf<BuyableValidationData>(request));
    }
    if (path == "BuyableSystem/PurchaseTrustPackBuyable") {
        return account.PurchaseTrustPackBuyable(BodyOf<BuyableValidationData>(request));
    }
    if (path == "RelicPack/ShowOffer") {
        return account.ShowRelicOffer(BodyOf<BaseValidationData>(request));
    }
    if (path == "Ads/RedeemAd") {
        return account.RedeemAd(BodyOf<RedeemAdValidationData>(request));
    }
    return nullptr;
}

} // namespace Velmor
