/*
 * Describes the trust characters' fields, finds characters by their unlock missions, and answers
 * what a trust level requires. Both searches go through the registered instances in order and take
 * the first match. Levels count from 1 while the list of requirements counts from 0, and the level
 * methods bridge the two.
 */
#include "engine/data/trust/TrustCharacterData.h"

#include "core/Format.h"
#include "core/Lists.h"
#include "core/Type.h"
#include "engine/data/missions/MissionDescription.h"
#include "engine/state/missions/MissionContainer.h"

namespace Velmor {

void TrustLevelDependency::Describe(Type<TrustLevelDependency>& type) {
    type.Field("requiredTrustCharacterId", &TrustLevelDependency::requiredTrustCharacterId)
        .LeftToCode()
        .Field("requiredLevel", &TrustLevelDependency::requiredLevel);
}

void TrustLevelRequirement::Describe(Type<TrustLevelRequirement>& type) {
    type.Field("requiredExperience", &TrustLevelRequirement::requiredExperience)
        .Field("levelDependencies", &TrustLevelRequirement::levelDependencies);
}

void TrustCharacterData::Describe(Type<TrustCharacterData>& type) {
    type.Base<BaseData<>>()
        .Namespace("Velmor.KettlewickEngine.Data.TrustCharacter")
        .Field("screenName", &TrustCharacterData::screenName)
        .OptionalField("unlockWithMission", &TrustCharacterData::unlockWithMission)
        .Field("levelRequirements", &TrustCharacterData::levelRequirements);
}

Ptr<const TrustCharacterData> TrustCharacterData::GetTrustCharacterByMission(Ptr<const MissionDescription> mission) {
    for (const Ptr<const TrustCharacterData> character : instances) {
        // A character may have no unlock mission, so that is tested first. The missions are
        // compared by value, not by address.
        if (character->unlockWithMission && *character->unlockWithMission == *mission) {
            return character;
        }
    }
    throw ArgumentException(Format("Can't find TrustCharacter unlocked by {0}", mission));
}

Ptr<const TrustCharacterData> TrustCharacterData::GetNextUnlockableTrustCharacter(
    const MissionContainer& missionContainer) {
    return FirstOrDefault(instances, [&](Ptr<const TrustCharacterData> character) {
        const Ptr<const MissionDescription> mission = character->unlockWithMission;
        // A mission counts as running once the container holds its Id and until it is completed.
        // One that has not yet entered the container is passed over.
        return mission && missionContainer.ServerGetIdIndexedDict().contains(mission->Id) &&
               !missionContainer.IsMissionCompleted(mission);
    });
}

// Each requirement leads from one level to the next, so four of them make five levels, and an
// empty list leaves only level 1.
int TrustCharacterData::MaxLevel() const {
    return CountOf(levelRequirements) + 1;
}

const TrustLevelRequirement& TrustCharacterData::GetLevelRequirement(int level) const {
    // With four requirements, levels 1 to 4 pass and level 3 reads index 2. Level 5 is the top and
    // throws.
    if (level < 1 || level >= MaxLevel()) {
        throw ArgumentOutOfRangeException(Format("{0} has no requirement for trust level {1}", Name, level));
    }
    return levelRequirements[level - 1];
}

void TrustCharacterUnlockPath::Describe(Type<TrustCharacterUnlockPath>& type) {
    type.Base<BaseData<>>()
        .Namespace("Velmor.KettlewickEngine.Data.TrustCharacter")
        .Field("trustCharacters", &TrustCharacterUnlockPath::trustCharacters);
}

} // namespace Velmor
