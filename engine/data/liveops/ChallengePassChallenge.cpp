/*
 * Supplies the neutral base of the challenges, which earns nothing for an action until a derived
 * kind overrides TryCompleteChallenge with its scoring.
 */
#include "engine/data/liveops/ChallengePassChallenge.h"

#include "core/Type.h"

namespace Velmor {

void ChallengePassChallenge::Describe(Type<ChallengePassChallenge>& type) {
    type.Base<BaseData<>>().Namespace("Velmor.KettlewickEngine.Data.LiveOps");
}

std::optional<int> ChallengePassChallenge::TryCompleteChallenge(const ChallengePassChallengeParameters&) const {
    return std::nullopt;
}

} // namespace Velmor
