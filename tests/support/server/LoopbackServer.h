#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "engine/protocol/BaseResponse.h"
#include "engine/protocol/EngineVersion.h"
#include "tests/support/net/LoopbackListener.h"
#include "tests/support/server/ServerAccount.h"

namespace Velmor {

class Alliance;

/// The ways in which the server can be told to fail. A play names them as they are spelt here.
enum class ServerFailure { TimeOut, CutOff, EmptyBody, NullBody, GarbledBody, InternalError, Maintenance };
BOOST_DESCRIBE_ENUM(ServerFailure, TimeOut, CutOff, EmptyBody, NullBody, GarbledBody, InternalError, Maintenance)

/// A game server for tests, with one player. It tells its version and time, logs in, hands out and resets the save,
/// and decides moves, merges and chests, the city's big orders, the alliance's doors and the neighbours' alliances, the
/// challenge pass, the daily
/// buffs, mail, gift codes, the treasury's packs and videos; any other request is answered NOTIMPLEMENTEDERROR. It runs
/// on the game's thread and design data, and may outlast a run of the game.
class LoopbackServer final : public Object {
public:
    explicit LoopbackServer(EngineVersion engineVersion = {});

    std::string Address() const { return m_listener.Address(); }
    /// Has the present World poll it in every frame.
    void ServeThisRun();
    void SetListening(bool listening) { m_listener.SetListening(listening); }

    // Each stands in for one answer, in the order given: to the next request for that path, or without one for any.
    void AnswerNext(WireAnswer answer, std::string path = "");
    void FailNext(ServerFailure failure, std::string path = "");
    void FailNext(ResponseStatus status, std::string path = "");

    /// The paths of all that was received.
    std::vector<std::string> Paths() const;
    void Poll();

    EngineVersion version;
    /// How far its clock is ahead of the device's.
    double clockAheadSeconds = 0;
    /// Whether a bearer token is the player's. A request without one is always turned away.
    std::function<bool(const std::string& token)> acceptsToken = [](const std::string&) { return true; };
    /// While it is set, requests wait unread.
    bool paused = false;
    ServerAccount account;
    std::vector<ReceivedRequest> received;

private:
    struct ScriptedAnswer {
        std::string path;
        WireAnswer answer;
    };

    WireAnswer Answer(const ReceivedRequest& request);
    bool Authorised(const ReceivedRequest& request) const;
    /// None for a path that is not a search or suggestion of alliances, whose answers are bare lists.
    std::optional<std::vector<Ref<Alliance>>> AnswerAlliances(const ReceivedRequest& request) const;
    Ref<BaseResponse> AnswerPlayer(const ReceivedRequest& request);
    /// None for a path that is not of the alliance, the live operations, the shop's packs or the videos.
    Ref<BaseResponse> AnswerLiveOps(const ReceivedRequest& request);

    std::deque<ScriptedAnswer> m_script;
    LoopbackListener m_listener;
};

} // namespace Velmor
