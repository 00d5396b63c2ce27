#pragma once

#include "engine/data/base/BaseData.h"

namespace Velmor {

class BaseOrder;
class Chest;
class GridItem;
class IBuildable;

/// What an action tells the challenges about itself. It fills in what applies.
struct ChallengePassChallengeParameters {
    /// Where the points are to appear.
    std::pair<float, float> position{};
    /// The items of a merge. The first decides kind and rank.
    std::vector<Ref<GridItem>> gridItemMergeChain;
    Ptr<const IBuildable> builtHouse;
    float energySpent = 0;
    Ptr<const Chest> openedChest;
    std::vector<Ref<BaseOrder>> completedOrders;
};

/// A way of earning points in a challenge pass.
class ChallengePassChallenge : public BaseData<ChallengePassChallenge> {
public:
    static void Describe(Type<ChallengePassChallenge>& type);

    /// The points that the action earns, if it earns any.
    virtual std::optional<int> TryCompleteChallenge(const ChallengePassChallengeParameters& parameters) const;
};

} // namespace Velmor
