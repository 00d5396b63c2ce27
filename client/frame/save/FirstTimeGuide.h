#pragma once

#include <string>

#include "core/Object.h"

namespace Velmor {

class MissionDescription;

/// A guide that a player is shown once.
struct FirstTimeGuide {
    static void Describe(Type<FirstTimeGuide>& type);

    /// None if no mission makes the guide needless.
    Ptr<const MissionDescription> SkipMission() const;

    std::string m_identifier;
    /// By name.
    std::string m_skipMission;
};

} // namespace Velmor
