#pragma once

#include <vector>

#include "engine/data/base/BaseData.h"

namespace Velmor {

class MissionContainer;
class MissionDescription;

/// A trust level that another character must have reached first.
struct TrustLevelDependency {
    static void Describe(Type<TrustLevelDependency>& type);

    int requiredTrustCharacterId = 0;
    int requiredLevel = 0;
};

/// What a character needs in order to leave one trust level for the next.
struct TrustLevelRequirement {
    static void Describe(Type<TrustLevelRequirement>& type);

    int requiredExperience = 0;
    std::vector<TrustLevelDependency> levelDependencies;
};

/// A named regular of the shop. A mission unlocks it; from then on it brings trust orders, and its trust level rises.
class TrustCharacterData final : public BaseData<TrustCharacterData> {
public:
    static void Describe(Type<TrustCharacterData>& type);

    /// Throws if the mission unlocks nobody.
    static Ptr<const TrustCharacterData> GetTrustCharacterByMission(Ptr<const MissionDescription> mission);
    /// The first character whose unlock mission is running, or none.
    static Ptr<const TrustCharacterData> GetNextUnlockableTrustCharacter(const MissionContainer& missionContainer);

    /// Trust levels start at 1.
    int MaxLevel() const;
    /// The requirement for leaving the level. Throws for the top level, which has none.
    const TrustLevelRequirement& GetLevelRequirement(int level) const;

    std::string screenName;
    Ptr<const MissionDescription> unlockWithMission;
    std::vector<TrustLevelRequirement> levelRequirements;
};

/// The order in which the trust characters unlock.
class TrustCharacterUnlockPath final : public SingletonBaseData<TrustCharacterUnlockPath> {
public:
    static void Describe(Type<TrustCharacterUnlockPath>& type);

    std::vector<Ptr<const TrustCharacterData>> trustCharacters;
};

} // namespace Velmor
