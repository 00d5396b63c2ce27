#pragma once

#include <string_view>

namespace Velmor {

class MissionDescription;
class MissionDescriptionScriptable;
class Object;

/// What the files of the mission screens share.
namespace MissionScreensShared {

/// The configuration can turn the screens off, as for tests of the board alone.
bool PopupsAreOff();
void LogGreenLine(std::string_view prefix, const MissionDescription& mission);
/// A mission announced only once the guide that it follows has been seen.
bool WaitsForGuide(const MissionDescriptionScriptable* asset);
/// Keeps the handlers of the start-up hooks for the run.
Object* Listener();

} // namespace MissionScreensShared

} // namespace Velmor
