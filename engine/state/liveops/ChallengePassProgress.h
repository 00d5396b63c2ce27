#pragma once

#include <optional>
#include <vector>

#include "engine/state/base/EntityState.h"

namespace Velmor {

class ChallengePass;
struct ChallengePassChallengeParameters;
class ChallengePassData;
class ChallengePassPoint;
struct ChallengePassReward;
struct ChallengePassRewardRow;
class ChallengePassRewardTable;

/// How far the player has climbed in a challenge pass, and which of its rewards are taken.
class ChallengePassProgress final : public EntityState<> {
public:
    enum class RewardStatus { NONE, Locked, Unlocked, Redeemed };
    BOOST_DESCRIBE_NESTED_ENUM(RewardStatus, NONE, Locked, Unlocked, Redeemed)

    /// One reward of the table, as it stands for the player.
    struct ChallengePassRewardStatus {
        bool operator==(const ChallengePassRewardStatus& other) const { return reward == other.reward; }
        size_t GetHashCode() const { return std::hash<Ptr<const ChallengePassReward>>()(reward); }

        RewardStatus status = RewardStatus::NONE;
        int index = 0;
        bool premium = false;
        Ptr<const ChallengePassReward> reward;
        Ptr<const ChallengePassRewardRow> rewardRow;
    };

    static void Describe(Type<ChallengePassProgress>& type);

    ChallengePassProgress() = default;
    explicit ChallengePassProgress(Ref<const ChallengePass> pass);

    bool ChallengeActive() const;
    /// None without a pass, and then the four that follow throw.
    Ptr<const Velmor::ChallengePassData> ChallengePassData() const;
    Ptr<const ChallengePassRewardTable> RewardTable() const;
    int MaxLevel() const;
    /// None once every row is reached.
    Ptr<const ChallengePassRewardRow> NextRewardRow() const;
    /// The share of the next row's points that has been collected.
    float CurrentProgression() const;

    /// Nothing for a reward that is not in the table.
    std::optional<ChallengePassRewardStatus> GetChallengePassRewardStatus(Ptr<const ChallengePassReward> reward) const;
    static ChallengePassRewardStatus CalculateRewardStatus(int i, bool unlocked, bool premium,
                                                           const std::vector<bool>& redeemedRows,
                                                           const ChallengePassRewardRow& rewardRow);

    /// Collects and announces what the action earns from each challenge, and tells whether it earned anything.
    bool TryUpdateProgress(const ChallengePassChallengeParameters& parameters);

    /// None when the save was read while the pass was not registered.
    Ref<const ChallengePass> challengePass;
    int challengePassId = 0;
    /// Towards the next row.
    int currentPoints = 0;
    /// The number of rows reached.
    int currentLevel = 0;
    int totalPointsGained = 0;
    std::vector<Ref<ChallengePassPoint>> collectablePoints;
    bool canRedeemPremium = false;
    // One for each row.
    std::vector<bool> redeemedFreemium;
    std::vector<bool> redeemedPremium;
    bool archived = false;
};

} // namespace Velmor
