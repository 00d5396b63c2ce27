#pragma once

#include <filesystem>

#include "client/frame/KettlewickConfigurationScriptable.h"
#include "platform/assets/ContentProblem.h"
#include "platform/scene/Task.h"

namespace Velmor {

/// Starts the game in the current World, which must be fresh: opens the start scene, and runs StartUp.
void LaunchGame(KettlewickConfigurationScriptable configuration);

/// Sets the frame rate and the logger, and connects the rules to the client, all for the rest of the run.
void StartUp();

// The managers and settings that the game needs before its design data. Those of one batch load side by side.
Task<> LoadFirstBatch();
Task<> LoadSecondBatch();

/// The classes that start-up loads from their templates in "templates/managers", by name.
struct ManagerNames {
    std::vector<std::string_view> loaded;
    /// Those of them whose features are still to come. Start-up passes over them while they have no class.
    std::vector<std::string_view> coming;
};

ManagerNames StartUpManagers();
/// Whatever start-up would pass over in silence: a name that no class answers and that is not to come, a name that is
/// to come but has its class already, and a template in `folder` that nothing loads.
ContentProblems CheckManagers(const ManagerNames& names, const std::filesystem::path& folder);

} // namespace Velmor
