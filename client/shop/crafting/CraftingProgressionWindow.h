#pragma once

#include "client/ui/windows/Window.h"

namespace Velmor {

class CraftRecipeRecord;
class Image;
class Label;
class ResourceCostDisplay;
class UiRect;

/// The picture of what one level of a recipe brings, on the progression bar.
class CraftingRewardDisplay final : public Component {
public:
    static void Describe(Type<CraftingRewardDisplay>& type);

    /// The reward of the entry `level` of the recipe's boosts.
    void SetRewardUI(const CraftRecipeRecord& recipeRecord, int level);

    Handle<Image> m_rewardIconBack;
    Handle<Image> m_rewardIconFront;
    Handle<Label> m_craftingAmount;
};

/// A recipe's price, time and costs, and how far its crafts have come along the rewards of its levels.
class CraftingProgressionWindow final : public Window {
public:
    static void Describe(Type<CraftingProgressionWindow>& type);

    /// The share of the bar that the record's crafts fill.
    static float Progress(const CraftRecipeRecord& item);

    void SetUp(Ref<CraftRecipeRecord> item);
    void SetupSample() override;

    const std::vector<Handle<CraftingRewardDisplay>>& RewardDisplays() const { return m_rewardDisplays; }

private:
    void OnDestroy() override;
    void ShowCosts(const CraftRecipeRecord& item);
    void ShowRewards(const CraftRecipeRecord& item);

    Handle<Image> m_recipeImage;
    Handle<ResourceCostDisplay> m_costDisplayPrefab;
    Handle<Transform> m_recipeCostHolder;
    std::vector<Handle<ResourceCostDisplay>> m_costDisplayes;
    Handle<Image> m_progressionFill;
    Handle<CraftingRewardDisplay> m_rewardDisplayPrefab;
    Handle<UiRect> m_rewardHolder;
    std::vector<Handle<CraftingRewardDisplay>> m_rewardDisplays;
    Handle<UiRect> m_craftedAmountRect;
    Handle<Label> m_craftedAmount;
    Handle<Label> m_sellPriceText;
    Handle<Label> m_craftTimeText;
};

} // namespace Velmor
