#pragma once

#include <string>

#include "core/Enums.h"
#include "core/Object.h"

namespace Velmor {

class MissionDescription;

/// What a first-time guide does when its moment comes.
enum class FirstTimeGuideActionType { None = 0, QueueWindow = 1, UnlockMission = 2 };
BOOST_DESCRIBE_ENUM(FirstTimeGuideActionType, None, QueueWindow, UnlockMission)

/// The window that a first-time guide opens.
enum class WindowType { None = 0, EnergyMenu = 1 };
BOOST_DESCRIBE_ENUM(WindowType, None, EnergyMenu)

/// A guide that a player is shown once. Missions are named, since the guides may be read before the missions are.
struct FirstTimeGuide {
    static void Describe(Type<FirstTimeGuide>& type);

    /// None if no mission makes the guide needless.
    Ptr<const MissionDescription> SkipMission() const;
    /// None if the guide may act at once.
    Ptr<const MissionDescription> BlockingMission() const;
    Ptr<const MissionDescription> UnlockMission() const;

    std::string m_identifier;
    std::string m_blockingMission;
    std::string m_skipMission;
    FirstTimeGuideActionType m_actionType = FirstTimeGuideActionType::None;
    WindowType m_windowType = WindowType::None;
    std::string m_unlockMission;
};

} // namespace Velmor
