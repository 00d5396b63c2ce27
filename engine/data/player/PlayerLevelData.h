#pragma once

#include <vector>

#include "engine/data/base/BaseData.h"

namespace Velmor {

struct PlayerLevelStep {
    static void Describe(Type<PlayerLevelStep>& type);

    int NextLevelExperience = 0;
};

/// The experience table. Entry L leads from level L to the next, and the number of entries is the highest level.
class PlayerLevelData final : public SingletonBaseData<PlayerLevelData> {
public:
    static void Describe(Type<PlayerLevelData>& type);

    std::vector<PlayerLevelStep> levels;
};

/// The prestige table. Entry i is what it takes to pass level i, on top of the entries before it.
class PrestigeLevelData final : public SingletonBaseData<PrestigeLevelData> {
public:
    static void Describe(Type<PrestigeLevelData>& type);

    int CalculateLevel(int prestige) const;

    std::vector<int> nextLevelExperiences;
};

} // namespace Velmor
