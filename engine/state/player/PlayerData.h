#pragma once

#include <cstdint>

#include "engine/base/StateEvent.h"
#include "engine/save/SaveData.h"

namespace Velmor {

/// The player's level, experience and prestige.
class PlayerData final : public SaveData<PlayerData> {
public:
    using ExperienceChanged = StateEvent<>;

    /// Tells the new level, once for each level gained.
    static inline StateEvent<int> OnLevelUp;
    static inline ExperienceChanged OnExperienceChanged;

    static void Describe(Type<PlayerData>& type);

    /// Returns the number of levels gained. Experience beyond the highest level is dropped.
    int AddExperience(int value);
    int GetExperienceToNextLevel() const;

    int playerLevel = 0;
    /// Gathered towards the next level.
    int experienceProgress = 0;
    int prestigeExperience = 0;
    int allianceId = 0;
    int64_t currentAppVersion = 1;
    int EngineVersion = 1;
    bool isDirty = false;
};

} // namespace Velmor
