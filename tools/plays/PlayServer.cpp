/*
 * Lets a play run the game against a loopback server and compare the two boards afterwards. The
 * verb "server start" creates the server and restarts the game, and the launch then passes its
 * configuration through ServeIfStarted to be pointed there. The other server verbs use m_server
 * unchecked, so "server start" must come before them.
 */
#include "tools/plays/PlayServer.h"

#include "client/frame/KettlewickConfigurationScriptable.h"
#include "client/server/ValidationRequestCallbackHandler.h"
#include "core/Lists.h"
#include "engine/logic/liveops/ChallengePassLogic.h"
#include "engine/save/PlayerSave.h"
#include "engine/save/SaveSections.h"
#include "engine/state/board/items/GridItem.h"
#include "engine/state/liveops/ChallengePassProgress.h"
#include "tools/plays/BoardVerbs.h"

namespace Velmor {
namespace {

// Matches the word exactly against the enum's names; an unknown one fails the play.
ResponseStatus ReadStatus(PlayLine& line) {
    const std::string name = line.Word();
    for (const ResponseStatus status : EnumValues<ResponseStatus>) {
        if (EnumName(status) == name) {
            return status;
        }
    }
    throw PlayFailure("There is no status " + name);
}

} // namespace

void PlayServer::AddVerbs(DriveGame& game) {
    game.verbs["server start"] = [this](Driver& driver, PlayLine&) {
        m_server = MakeRef<LoopbackServer>(Configuration().m_engineVersion);
        // The server must exist before this, because the launch leaves the configuration alone
        // while m_server is null.
        driver.Restart();
    };
    game.verbs["server pause"] = [this](Driver&, PlayLine&) { m_server->paused = true; };
    game.verbs["server resume"] = [this](Driver&, PlayLine&) { m_server->paused = false; };
    game.verbs["server answers"] = [this](Driver&, PlayLine& line) {
        const ResponseStatus status = ReadStatus(line);
        line.Expect("to");
        m_server->FailNext(status, line.Word());
    };
    game.verbs["server sends mail"] = [this](Driver&, PlayLine& line) {
        const std::string title = line.Word();
        m_server->account.SendMail(title, "A letter that came while you played.");
    };
    // The loopback server, as the offline backend, leaves points to the game.
    game.verbs["pass points"] = [](Driver&, PlayLine& line) {
        const Ref<ChallengePassProgress> progress = ChallengePassSaveData::Instance().challengePassProgress;
        if (!progress) {
            throw PlayFailure("No challenge pass is running");
        }
        ChallengePassLogic::CollectChallengePassPoint(*progress, line.Number());
    };
    game.verbs["expect server agrees"] = [this](Driver& driver, PlayLine&) {
        // Asked again until the answer is empty, so a passing difference does not fail the play.
        driver.Await([this] { return Disagreement(); });
    };
}

void PlayServer::ServeIfStarted(KettlewickConfigurationScriptable& configuration) {
    if (m_server) {
        configuration.UseLocalServer(m_server->Address());
        m_server->ServeThisRun();
    }
}

std::string PlayServer::Disagreement() {
    // Until the request is answered, the server's save may rightly lag behind the game's.
    if (ValidationRequestCallbackHandler::Instance()->OnGoingRequests()) {
        return "A request is outstanding";
    }
    const Ref<PlayerSave> stored = m_server->account.Save();
    for (const Ptr<const GridTile> tile : GridTile::instances) {
        const std::string ours = NameAt(GridSaveData::Instance(), tile);
        // Only names are compared, tile by tile. An empty tile reads "nothing", so an item that
        // one side lacks counts as a difference too.
        if (const std::string theirs = NameAt(*stored->gridSaveData, tile); ours != theirs) {
            return Format("At {0} the game has {1} and the server {2}", tile->position, ours, theirs);
        }
    }
    return "";
}

} // namespace Velmor
