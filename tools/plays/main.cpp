#include "client/frame/IEnumerableExtensions.h"
#include "client/frame/start/StartUp.h"
#include "engine/base/EngineMath.h"
#include "tools/drive/DriveProgram.h"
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
} // namespace Velmor

int main(int argc, char** argv) {
    Velmor::DriveGame game;
    Velmor::PlayServer server;
    game.start = [&server](Velmor::Driver& driver) { return Velmor::Launch(driver, server); };
    server.AddVerbs(game);
    Velmor::AddGameVerbs(game);
    Velmor::AddBoardVerbs(game);
    return Velmor::RunDriveProgram(argc, argv, std::move(game));
}
