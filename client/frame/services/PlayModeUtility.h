#pragma once

namespace Velmor::PlayModeUtility {

/// Quits, and starts the program again.
void RestartApplication();
/// Only the first call counts.
void ExitApplication();

} // namespace Velmor::PlayModeUtility
