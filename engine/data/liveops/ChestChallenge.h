/*
 * Holds the points for chests by kind, size and action, and the challenge that reads them. Entries
 * start at 0, which TryCompleteChallenge reports as nothing earned, so the data need only fill in
 * what should score.
 */
#pragma once

#include "engine/data/liveops/ChallengePassChallenge.h"

namespace Velmor {

struct ChestChallengePoint {
    static void Describe(Type<ChestChallengePoint>& type);

    int open = 0;
    int merge = 0;
};

// Ad and daily chests have one entry whatever their rank, while biome and world chests have one
// for each size.
struct ChestChallengePointTable {
    static void Describe(Type<ChestChallengePointTable>& type);

    ChestChallengePoint adChest;
    ChestChallengePoint dailyChest;
    ChestChallengePoint biomeChestSmall;
    ChestChallengePoint biomeChestMedium;
    ChestChallengePoint biomeChestLarge;
    ChestChallengePoint worldChestSmall;
    ChestChallengePoint worldChestMedium;
    ChestChallengePoint worldChestLarge;
};

/// Scores opening a chest or merging chests, by their kind and size.
class ChestChallenge final : public ChallengePassChallenge {
public:
    static void Describe(Type<ChestChallenge>& type);

    std::optional<int> TryCompleteChallenge(const ChallengePassChallengeParameters& parameters) const override;

    ChestChallengePointTable chestChallengePointTable;
};

} // namespace Velmor
