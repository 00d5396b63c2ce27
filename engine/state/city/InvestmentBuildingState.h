#pragma once

#include "engine/data/city/InvestmentBuildingType.h"
#include "engine/state/base/EntityState.h"

namespace Velmor {

struct InvestmentLevel;
class InvestmentLevels;

/// The tokens that an alliance, or one of its members, has put into a city building, and the level that they reach.
class InvestmentBuildingState final : public EntityState<> {
public:
    static void Describe(Type<InvestmentBuildingState>& type);

    /// One without tokens, which the server has not stored yet.
    static Ref<InvestmentBuildingState> CreateNew(InvestmentBuildingType buildingType);

    InvestmentBuildingType BuildingType() const { return _BuildingType; }
    int TotalBuildingTokens() const { return _TotalBuildingTokens; }
    /// The level for which the batch of big orders was made.
    int UnlockedLevel() const { return _UnlockedLevel; }
    void SetUnlockedLevel(int level) { _UnlockedLevel = level; }
    int CurrentBatchLevel() const { return UnlockedLevel(); }
    void SetCurrentBatchLevel(int level) { SetUnlockedLevel(level); }

    Ptr<const Velmor::InvestmentLevels> GetInvestmentLevels() const;
    Ptr<const Velmor::InvestmentLevels> InvestmentLevels() const { return GetInvestmentLevels(); }
    /// The level that the tokens alone reach.
    int CalculateTokenLevel() const;
    int TokenLevel() const { return CalculateTokenLevel(); }

    // These need the link to the town hall, which a member's own states lack.
    int TownHallLevelCap() const;
    int CurrentLevel() const;
    Ptr<const InvestmentLevel> CurrentLevelData() const;
    /// None at the last level.
    Ptr<const InvestmentLevel> NextLevelData() const;
    bool BuildingUnlocked() const;
    /// Also true while the building is locked.
    bool TownHallCapReached() const;
    bool MaxLevelReached() const;

    void AddBuildingTokens(int buildingTokens);
    void RemoveBuildingTokens(int buildingTokens);
    void AddBuildingTokens(const InvestmentBuildingState& other);
    void RemoveInvestmentPoints(const InvestmentBuildingState& other);

    /// Without the link to the town hall.
    Ref<InvestmentBuildingState> DeepClone() const;

    /// Set by the alliance, and good while that lives. The town hall's points to itself.
    Handle<InvestmentBuildingState> TownHallState;
    InvestmentBuildingType _BuildingType = InvestmentBuildingType::None;
    int _TotalBuildingTokens = 0;

private:
    int _UnlockedLevel = 0;
};

} // namespace Velmor
