#pragma once

/// The windows that announce what the rules decide about missions and levels start to listen once the first scene has
/// loaded, and keep listening for the rest of the run.
namespace Velmor::MissionAnnouncements {

void Listen();

} // namespace Velmor::MissionAnnouncements
