#pragma once

#include "client/frame/KettlewickConfigurationScriptable.h"
#include "platform/scene/Task.h"

namespace Velmor {

/// Starts the game in the current World, which must be fresh: opens the start scene, and runs StartUp.
void LaunchGame(KettlewickConfigurationScriptable configuration);

/// Sets the frame rate and the logger, and connects the rules to the client, all for the rest of the run.
void StartUp();

// The managers and settings that the game needs before its design data. Those of one batch load side by side.
Task<> LoadFirstBatch();
Task<> LoadSecondBatch();

} // namespace Velmor
