#pragma once

#include "client/frame/KettlewickConfigurationScriptable.h"
#include "client/frame/settings/PlayerSettings.h"
#include "client/server/ValidationRequestCallbackHandler.h"
#include "engine/base/TimeWrapper.h"
#include "engine/data/board/grid/GridTile.h"
#include "engine/protocol/responses/PlayerResponses.h"
#include "engine/save/PlayerSave.h"
#include "platform/services/Authentication.h"
#include "tests/support/client/ClientTest.h"
#include "tests/support/server/LoopbackServer.h"

namespace Velmor {

/// The online backend on the shared design set, talking to a loopback server over real sockets.
class OnlineTest : public ClientTest {
protected:
    static constexpr EngineVersion ClientVersion{1, 2, 3};

    OnlineTest();
    ~OnlineTest() override;

    static KettlewickConfigurationScriptable& Settings() { return KettlewickConfigurationScriptable::Instance(); }
    static const GridTile& Tile(Point position) { return *GridTile::GetTile(position); }
    static Ref<GridItem> Put(PlayerSave& save, int designId, Point position);
    static int64_t RowVersion() { return PlayerSettings::PlayerSaveRowVersion(); }
    static std::string ShownTooltip();
    static std::string Token();

    void SignIn();
    /// Signs in, logs in and installs the server's save. The server then forgets what it has received.
    void LogIn();
    /// Plays frames, in real time if need be, until every request has been handled and the queue is free.
    void Settle();

    /// A callback that notes its name in `events`.
    auto Note(std::string name) {
        return [this, name](const auto&) { events.push_back(name); };
    }

    LoopbackServer server{ClientVersion};
    Ref<Authentication> auth = Authentication::MakeLocal();
    /// The callbacks that ran and the dispatcher's global events, in order.
    std::vector<std::string> events;

private:
    ScopedValue<bool> m_events;
    ScopedValue<bool> m_staticInstances;
    ScopedValue<double> m_drift;
};

} // namespace Velmor
