#include "tools/plays/KettlewickGame.h"

#include "client/frame/IEnumerableExtensions.h"
#include "client/frame/start/StartUp.h"
#include "engine/base/EngineMath.h"
#include "tools/plays/BoardVerbs.h"
#include "tools/plays/GameVerbs.h"
#include "tools/plays/PlayServer.h"

namespace Velmor {
namespace {

std::shared_ptr<void> Launch(Driver& driver, PlayServer& server) {
    const DriveOptions& options = driver.Options();
    auto configuration = KettlewickConfigurationScriptable::ReadShipped(World::ContentFolder());
    if (!options.config.empty()) {
        configuration.OverrideFrom(options.config);
    }
    server.ServeIfStarted(configuration);
    EngineMath::Seed(static_cast<uint64_t>(options.seed));
    IEnumerableExtensions::Seed(static_cast<uint64_t>(options.seed));
    LaunchGame(std::move(configuration));
    return nullptr;
}

} // namespace

DriveGame KettlewickGame() {
    const auto server = std::make_shared<PlayServer>();
    DriveGame game;
    game.start = [server](Driver& driver) { return Launch(driver, *server); };
    game.resume = [](Driver& driver) { driver.Do("start"); };
    server->AddVerbs(game);
    AddGameVerbs(game);
    AddBoardVerbs(game);
    return game;
}

} // namespace Velmor
