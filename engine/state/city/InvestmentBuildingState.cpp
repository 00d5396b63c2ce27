/*
 * Turns a building's token total into a level and changes that total. The current level is not
 * stored: each query reads it from the level table and holds it down to the cap that the town
 * hall's level sets. TownHallState must therefore be set before CurrentLevel and the methods built
 * on it are called, while CalculateTokenLevel and the token methods do without it. The unlocked
 * level is kept apart and does not follow the tokens.
 */
#include "engine/state/city/InvestmentBuildingState.h"

#include "core/Numbers.h"
#include "core/Type.h"
#include "engine/data/city/InvestmentLevels.h"

namespace Velmor {

void InvestmentBuildingState::Describe(Type<InvestmentBuildingState>& type) {
    type.Base<EntityState<>>()
        .Field("_BuildingType", &InvestmentBuildingState::_BuildingType)
        .Field("_TotalBuildingTokens", &InvestmentBuildingState::_TotalBuildingTokens)
        .Field("_UnlockedLevel", &InvestmentBuildingState::_UnlockedLevel)
        .Getter("BuildingType", &InvestmentBuildingState::BuildingType);
}

Ref<InvestmentBuildingState> InvestmentBuildingState::CreateNew(InvestmentBuildingType buildingType) {
    Ref<InvestmentBuildingState> state = MakeRef<InvestmentBuildingState>();
    state->Id = -1;
    state->_BuildingType = buildingType;
    return state;
}

Ptr<const InvestmentLevels> InvestmentBuildingState::GetInvestmentLevels() const {
    // The namespace is spelled out because the class has a method called InvestmentLevels, which
    // hides the type's name.
    return Velmor::InvestmentLevels::GetInstanceOrDefault(static_cast<int>(_BuildingType));
}

int InvestmentBuildingState::CalculateTokenLevel() const {
    const auto levels = GetInvestmentLevels();
    // Searches from the top, so the first level that the tokens cover is the highest. If levels 1
    // to 3 cost 100, 250 and 600, then 300 tokens fail at 3 and give 2. With no level table, or
    // too few tokens for level 1, the result is 0.
    for (int level = levels ? levels->MaxLevel() : 0; level > 0; --level) {
        if (levels->Levels[level].PointCost <= _TotalBuildingTokens) {
            return level;
        }
    }
    return 0;
}

int InvestmentBuildingState::TownHallLevelCap() const {
    // The town hall is capped by its own table only. Asking for its current level here would lead
    // back into this method without end.
    return TownHallState == this ? GetInvestmentLevels()->MaxLevel()
                                 : TownHallState->CurrentLevelData()->Reward.InvestmentLevelCap;
}

int InvestmentBuildingState::CurrentLevel() const {
    // Tokens for level 7 under a cap of 5 give 5. The surplus stays in the total and counts as
    // soon as the cap rises.
    return std::min(TokenLevel(), TownHallLevelCap());
}

Ptr<const InvestmentLevel> InvestmentBuildingState::CurrentLevelData() const {
    return (*GetInvestmentLevels())[CurrentLevel()];
}

Ptr<const InvestmentLevel> InvestmentBuildingState::NextLevelData() const {
    // Counted from the capped level, so the tokens for the next level may already be there while
    // the town hall holds it back.
    return (*GetInvestmentLevels())[CurrentLevel() + 1];
}

bool InvestmentBuildingState::BuildingUnlocked() const {
    return TownHallState->CurrentLevel() >= GetInvestmentLevels()->TownHallLevelRequired;
}

bool InvestmentBuildingState::TownHallCapReached() const {
    return CurrentLevel() >= TownHallLevelCap() || !BuildingUnlocked();
}

bool InvestmentBuildingState::MaxLevelReached() const {
    return CurrentLevel() == GetInvestmentLevels()->MaxLevel();
}

void InvestmentBuildingState::AddBuildingTokens(int buildingTokens) {
    // Stops at the limit of int instead of wrapping round to a negative total.
    _TotalBuildingTokens = SaturatingAdd(_TotalBuildingTokens, buildingTokens);
}

void InvestmentBuildingState::RemoveBuildingTokens(int buildingTokens) {
    _TotalBuildingTokens = ToInt(int64_t{_TotalBuildingTokens} - buildingTokens);
}

void InvestmentBuildingState::AddBuildingTokens(const InvestmentBuildingState& other) {
    // Checked before anything is added, so the total is unchanged when this throws.
    if (other._BuildingType != _BuildingType) {
        throw InvalidOperationException("tried to add different state building types");
    }
    AddBuildingTokens(other._TotalBuildingTokens);
}

void InvestmentBuildingState::RemoveInvestmentPoints(const InvestmentBuildingState& other) {
    if (other._BuildingType != _BuildingType) {
        throw InvalidOperationException("tried to remove different state building types");
    }
    RemoveBuildingTokens(other._TotalBuildingTokens);
}

Ref<InvestmentBuildingState> InvestmentBuildingState::DeepClone() const {
    Ref<InvestmentBuildingState> copy = MakeRef<InvestmentBuildingState>(*this);
    // The link leads to the original's town hall, and a cloned town hall would no longer point to
    // itself. Whoever uses the copy must link it anew before asking for its current level.
    copy->TownHallState = nullptr;
    return copy;
}

} // namespace Velmor
