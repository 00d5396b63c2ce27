/*
 * Turns gained experience into levels. AddExperience spends the amount level by level, asking
 * GetExperienceToNextLevel for each step, and reports through two events.
 */
#include "engine/state/player/PlayerData.h"

#include "core/Lists.h"
#include "core/Numbers.h"
#include "core/Type.h"
#include "engine/data/player/PlayerLevelData.h"

namespace Velmor {
namespace {

/// What the display counts towards at the highest level.
constexpr int UnreachableExperience = 99999;

} // namespace

void PlayerData::Describe(Type<PlayerData>& type) {
    type.Field("playerLevel", &PlayerData::playerLevel)
        .Field("experienceProgress", &PlayerData::experienceProgress)
        .Field("prestigeExperience", &PlayerData::prestigeExperience)
        .Field("allianceId", &PlayerData::allianceId)
        .Field("currentAppVersion", &PlayerData::currentAppVersion)
        .Field("EngineVersion", &PlayerData::EngineVersion)
        .Field("isDirty", &PlayerData::isDirty);
}

int PlayerData::AddExperience(int value) {
    int gained = 0;
    // With 4 of 10 gathered at level 0, adding 9 uses 6 to reach level 1 and carries 3 over. If
    // level 1 needs 20, progress ends at 3 and the result is 1.
    while (value > 0 && playerLevel < CountOf(PlayerLevelData::instance->levels)) {
        isDirty = true;
        const int needed = GetExperienceToNextLevel();
        if (value < needed) {
            experienceProgress += value;
            break;
        }
        ++playerLevel;
        OnLevelUp.Raise(playerLevel);
        experienceProgress = 0;
        ++gained;
        value = ToInt(int64_t{value} - needed);
    }
    // Raised on every call, even when the value is zero or the highest level is already reached.
    OnExperienceChanged.Raise();
    return gained;
}

int PlayerData::GetExperienceToNextLevel() const {
    const std::vector<PlayerLevelStep>& levels = PlayerLevelData::instance->levels;
    // The current level is the index of the step that leads out of it, so the highest level equals
    // the number of steps and has no entry.
    const int64_t goal = playerLevel >= CountOf(levels)
                             ? UnreachableExperience
                             : levels.at(static_cast<size_t>(playerLevel)).NextLevelExperience;
    return ToInt(goal - experienceProgress);
}

} // namespace Velmor
