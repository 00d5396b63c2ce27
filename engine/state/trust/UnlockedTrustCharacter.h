#pragma once

#include <vector>

#include "engine/data/trust/TrustCharacterData.h"
#include "engine/state/base/EntityState.h"

namespace Velmor {

class StoryChainData;
class UnlockedTrustCharacter;

using UnlockedTrustCharacters = std::vector<Ref<UnlockedTrustCharacter>>;

/// A trust character that the player has met, and how far their friendship has come.
class UnlockedTrustCharacter final : public EntityState<> {
public:
    static void Describe(Type<UnlockedTrustCharacter>& type);

    /// The first row of the character with that Id, or none.
    static Ref<UnlockedTrustCharacter> Find(const UnlockedTrustCharacters& characters, int trustCharacterId);

    UnlockedTrustCharacter() = default;
    explicit UnlockedTrustCharacter(Ptr<const TrustCharacterData> trustCharacterData)
        : trustCharacter(trustCharacterData), trustLevel(1) {}

    bool IsMaxLevel() const { return trustLevel >= trustCharacter->MaxLevel(); }
    /// Throws at the top level, which has no requirement.
    const TrustLevelRequirement& CurrentLevelRequirement() const;
    /// Throws if the character has no chain for its level.
    Ptr<const StoryChainData> CurrentStoryChain() const;

    // Both hold at the top level.
    bool IsMaxTrustProgress() const;
    bool ExternalLevelDependenciesFulfilled(const UnlockedTrustCharacters& characters) const;

    Ptr<const TrustCharacterData> trustCharacter;
    int trustLevel = 0;
    /// Towards the next level.
    int trustProgress = 0;
    bool storyChainInProgress = false;
};

} // namespace Velmor
