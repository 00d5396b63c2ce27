/*
 * Answers how far a character's friendship has come and what the next level asks for. The
 * requirement and the story chain are both looked up by the current `trustLevel`, so raising it
 * changes every answer at once. The two conditions for moving up, own progress and the levels of
 * other characters, are separate checks.
 */
#include "engine/state/trust/UnlockedTrustCharacter.h"

#include "core/Lists.h"
#include "core/Type.h"
#include "engine/data/trust/StoryChainData.h"

namespace Velmor {

void UnlockedTrustCharacter::Describe(Type<UnlockedTrustCharacter>& type) {
    type.Base<EntityState>()
        .Field("trustCharacter", &UnlockedTrustCharacter::trustCharacter)
        .Field("trustLevel", &UnlockedTrustCharacter::trustLevel)
        .Field("trustProgress", &UnlockedTrustCharacter::trustProgress)
        .Field("storyChainInProgress", &UnlockedTrustCharacter::storyChainInProgress);
}

Ref<UnlockedTrustCharacter> UnlockedTrustCharacter::Find(const UnlockedTrustCharacters& characters,
                                                         int trustCharacterId) {
    // Every row that is passed on the way needs its `trustCharacter` set, which the default
    // constructor does not do.
    return FirstOrDefault(characters, [&](const auto& row) { return row->trustCharacter->Id == trustCharacterId; });
}

const TrustLevelRequirement& UnlockedTrustCharacter::CurrentLevelRequirement() const {
    return trustCharacter->GetLevelRequirement(trustLevel);
}

Ptr<const StoryChainData> UnlockedTrustCharacter::CurrentStoryChain() const {
    return First(StoryChainData::TrustCharacterGroupedStoryChainData.At(trustCharacter->Id),
                 [this](Ptr<const StoryChainData> chain) { return chain->trustCharacterLevel == trustLevel; });
}

bool UnlockedTrustCharacter::IsMaxTrustProgress() const {
    // The top level has to be tested first, because asking for its requirement throws. Below it,
    // reaching the number is enough: 100 of 100 passes, 99 does not.
    return IsMaxLevel() || trustProgress >= CurrentLevelRequirement().requiredExperience;
}

bool UnlockedTrustCharacter::ExternalLevelDependenciesFulfilled(const UnlockedTrustCharacters& characters) const {
    return IsMaxLevel() || All(CurrentLevelRequirement().levelDependencies, [&](const TrustLevelDependency& needed) {
               const Ref<UnlockedTrustCharacter> other = Find(characters, needed.requiredTrustCharacterId);
               // A character that the player has not met fails the dependency, just like one whose
               // level is too low.
               return other && other->trustLevel >= needed.requiredLevel;
           });
}

} // namespace Velmor
