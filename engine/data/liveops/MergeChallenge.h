#pragma once

#include "engine/data/liveops/ChallengePassChallenge.h"

namespace Velmor {

/// For each kind of item, the points by rank from 1. A row's last entry serves all higher ranks.
struct MergeChallengePointTable {
    static void Describe(Type<MergeChallengePointTable>& type);

    std::vector<int> materialComponents;
    std::vector<int> houseComponents;
    std::vector<int> goldComponents;
    std::vector<int> trustCharacterComponents;
    std::vector<int> chestComponentents;
    std::vector<int> magicCrystalComponents;
    std::vector<int> instantWorkerComponents;
    std::vector<int> scrapyardSeedComponents;
    std::vector<int> expansionOrbComponents;
    std::vector<int> gemComponents;
};

/// Scores a merge by the kind and rank of its items, once for each item that it makes.
class MergeChallenge final : public ChallengePassChallenge {
public:
    static void Describe(Type<MergeChallenge>& type);

    std::optional<int> TryCompleteChallenge(const ChallengePassChallengeParameters& parameters) const override;

    MergeChallengePointTable mergeChallengePointTable;
};

} // namespace Velmor
