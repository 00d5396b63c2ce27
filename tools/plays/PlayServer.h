#pragma once

#include "tests/support/server/LoopbackServer.h"
#include "tools/drive/Driver.h"

namespace Velmor {

struct KettlewickConfigurationScriptable;

/// The loopback server of a play that goes online, and the verbs that steer it. It outlasts the game's restarts.
class PlayServer {
public:
    /// The verbs refer to this, so it must outlive the play.
    void AddVerbs(DriveGame& game);
    /// Points the run that is being launched at the server.
    void ServeIfStarted(KettlewickConfigurationScriptable& configuration);

private:
    std::string Disagreement();

    Ref<LoopbackServer> m_server;
};

} // namespace Velmor
