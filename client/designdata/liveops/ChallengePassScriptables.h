/*
 * Declares the assets and records from which a challenge pass is put together. A pass names its
 * challenges, the buyable of its premium side and a table of rewards. The table holds its rows by
 * value, and each row holds a free and a premium reward. Assets convert themselves by overriding
 * MapScriptableReferencesToBaseData, while the plain records offer AsBaseData for their owner to
 * call.
 */
#pragma once

#include "client/designdata/ResourceScriptable.h"
#include "client/designdata/board/GridItemScriptable.h"
#include "client/ui/text/LocalizationString.h"
#include "engine/data/liveops/ChallengePassData.h"
#include "engine/data/liveops/ChestChallenge.h"
#include "engine/data/liveops/MergeChallenge.h"
#include "engine/data/liveops/WorkerChallenge.h"

namespace Velmor {

// A declaration is enough here, as the pass keeps only a Ptr to it; code that looks inside needs
// the full header.
class ChallengePassBuyableScriptable;

/// The asset of a way to earn points in a challenge pass.
class IChallengePassChallengeScriptable : public BaseDataScriptable {
public:
    static constexpr std::string_view NotOfThisKind = "ChallengePassData {0} is not a ChallengePassChallenge!";

    static void Describe(Type<IChallengePassChallengeScriptable>& type);
};

// Naming the family as the third argument lets the pass hold its different challenge classes in
// one list.
template <class TBaseData, class TScriptable>
using ChallengeScriptableOf = ScriptableOf<TBaseData, TScriptable, IChallengePassChallengeScriptable>;

class ChestChallengeScriptable final : public ChallengeScriptableOf<ChestChallenge, ChestChallengeScriptable> {};

class MergeChallengeScriptable final : public ChallengeScriptableOf<MergeChallenge, MergeChallengeScriptable> {};

class WorkerChallengeScriptable final : public ChallengeScriptableOf<WorkerChallenge, WorkerChallengeScriptable> {};

// The field listed first in Describe is also what the short form of a reward fills, so reordering
// the list changes how design files are read.
struct ChallengePassRewardScriptable {
    static void Describe(Type<ChallengePassRewardScriptable>& type);

    Ref<ChallengePassReward> AsBaseData() const;

    std::vector<ResourceAmountScriptable> m_resources;
    std::vector<Dispensable<IGridItemScriptable>> m_gridItems;
    std::vector<CustomChallengePassReward> m_customChallengePassRewards;
};

struct ChallengePassRewardRowScriptable {
    static void Describe(Type<ChallengePassRewardRowScriptable>& type);

    ChallengePassRewardRow AsBaseData() const;

    int m_pointsRequired = 0;
    float m_energyGained = 0;
    // std::optional tells a side that was left out from one that was given with nothing in it.
    // AsBaseData unwraps both sides, so both must be set before it runs, even in a row that code
    // builds.
    std::optional<ChallengePassRewardScriptable> m_freeReward;
    std::optional<ChallengePassRewardScriptable> m_premiumReward;
};

class ChallengePassRewardTableScriptable final
    : public ScriptableOf<ChallengePassRewardTable, ChallengePassRewardTableScriptable> {
public:
    static void Describe(Type<ChallengePassRewardTableScriptable>& type);

    void MapScriptableReferencesToBaseData() override;

    // Owned by the table and not assets themselves, so rows have no names by which others could
    // refer to them.
    std::vector<ChallengePassRewardRowScriptable> m_rewardRows;
};

class ChallengePassDataScriptable final : public ScriptableOf<ChallengePassData, ChallengePassDataScriptable> {
public:
    static void Describe(Type<ChallengePassDataScriptable>& type);

    void MapScriptableReferencesToBaseData() override;

    // Holds the family and not one class, so a pass can mix chest, merge and worker challenges.
    std::vector<Dispensable<IChallengePassChallengeScriptable>> m_challengeComponents;
    Ptr<const ChallengePassBuyableScriptable> m_premiumBuyable;
    Ptr<const ChallengePassRewardTableScriptable> m_rewardTable;
    LocalizationString m_nameLocalization;
    SpriteReference m_challengeIcon;
};

} // namespace Velmor
