/*
 * Binds the experience and prestige tables to the data, and works out a prestige level from a
 * prestige total.
 */
#include "engine/data/player/PlayerLevelData.h"

#include "core/Lists.h"
#include "core/Type.h"

namespace Velmor {

void PlayerLevelStep::Describe(Type<PlayerLevelStep>& type) {
    type.Field("NextLevelExperience", &PlayerLevelStep::NextLevelExperience);
}

void PlayerLevelData::Describe(Type<PlayerLevelData>& type) {
    type.Base<BaseData<>>()
        .Namespace("Velmor.KettlewickEngine.Data.PlayerLevelData")
        .Field("levels", &PlayerLevelData::levels);
}

void PrestigeLevelData::Describe(Type<PrestigeLevelData>& type) {
    type.Base<BaseData<>>()
        .Namespace("Velmor.KettlewickEngine.Data.PrestigeLevelData")
        .Field("nextLevelExperiences", &PrestigeLevelData::nextLevelExperiences);
}

int PrestigeLevelData::CalculateLevel(int prestige) const {
    // Wider than int, so that the sum of many large entries does not overflow.
    int64_t threshold = 0;
    for (int level = 0; level < CountOf(nextLevelExperiences); ++level) {
        threshold += nextLevelExperiences[level];
        // With entries 100 and 200, a prestige of 99 gives level 0, 100 gives 1 and 300 gives 2.
        if (prestige < threshold) {
            return level;
        }
    }
    return CountOf(nextLevelExperiences);
}

} // namespace Velmor
