/*
 * Fills a window with one recipe's picture, price, time, costs and a bar of its level rewards.
 * SetUp is the way in: it writes the texts, lets ShowCosts and ShowRewards fill lists of cloned
 * entries that later calls reuse, then places the fill and the crafted amount. Progress and
 * ShowRewards both divide the bar by the number of boosts, so a change of scale in one must be
 * made in the other too.
 */
#include "client/shop/crafting/CraftingProgressionWindow.h"

#include "client/designdata/ResourceScriptable.h"
#include "client/frame/assets/ContentLoader.h"
#include "client/shop/crafting/CraftBoostIcon.h"
#include "client/ui/resources/ResourceCostDisplay.h"
#include "client/ui/text/LocalizationExtensions.h"
#include "client/ui/text/TimeSpanExtensions.h"
#include "core/Lists.h"
#include "core/Type.h"
#include "engine/data/resources/CraftRecipe.h"
#include "engine/save/CraftSaveData.h"
#include "engine/state/craft/CraftRecipeRecord.h"
#include "engine/state/craft/RecipeInventory.h"
#include "platform/assets/Authoring.h"
#include "platform/assets/Instantiate.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRect.h"

namespace Velmor {
namespace {

constexpr float CostEntrySize = 104;
constexpr float RewardMarkerHeight = 10;

// An index outside the list counts as a need of 0, so callers may ask for an entry before the
// first or past the last.
int Need(const CraftRecipe& recipe, int index) {
    return index >= 0 && index < CountOf(recipe.craftsNeededToLevelups) ? recipe.craftsNeededToLevelups.at(index) : 0;
}

/// Stands at that share of its parent's width, whatever width the layout gives the parent, and so also before the
/// window's first layout.
void AnchorAcross(UiRect& rect, float share, float height) {
    rect.SetAnchors({share, rect.AnchorMin().y}, {share, rect.AnchorMax().y});
    // Both x anchors now sit on the share, so an x offset of 0 keeps the rect there; `height` is
    // the offset from its unchanged y anchors.
    rect.SetAnchoredPosition({0, height});
}

/// The crafts needed in all for the entries 0 to `last` of the recipe's needs.
int NeedUpTo(const CraftRecipe& recipe, int last) {
    int sum = 0;
    // A `last` below 0 skips the loop and gives 0, which Progress relies on at level 1, where it
    // asks for -1. With needs of 3, 5 and 10, a `last` of 1 gives 8.
    for (int index = 0; index <= last; ++index) {
        sum += Need(recipe, index);
    }
    return sum;
}

} // namespace

void CraftingRewardDisplay::Describe(Type<CraftingRewardDisplay>& type) {
    type.Base<Component>()
        .Field("m_rewardIconBack", &CraftingRewardDisplay::m_rewardIconBack)
        .Field("m_rewardIconFront", &CraftingRewardDisplay::m_rewardIconFront)
        .Field("m_craftingAmount", &CraftingRewardDisplay::m_craftingAmount);
}

void CraftingRewardDisplay::SetRewardUI(const CraftRecipeRecord& recipeRecord, int level) {
    const CraftRecipe& recipe = *recipeRecord.craftRecipe;
    // `level` must be a valid index of the boosts; ShowRewards passes 1 up to the number of boosts
    // less one.
    ShowCraftBoostIcon(recipe, recipe.craftBoosts.at(level), m_rewardIconBack, m_rewardIconFront);
}

void CraftingProgressionWindow::Describe(Type<CraftingProgressionWindow>& type) {
    using W = CraftingProgressionWindow;
    // The lists m_costDisplayes and m_rewardDisplays are left out here, as ShowCosts and
    // ShowRewards fill them at run time.
    type.Base<Window>()
        .Field("m_recipeImage", &W::m_recipeImage)
        .Field("m_costDisplayPrefab", &W::m_costDisplayPrefab)
        .Field("m_recipeCostHolder", &W::m_recipeCostHolder)
        .Field("m_progressionFill", &W::m_progressionFill)
        .Field("m_rewardDisplayPrefab", &W::m_rewardDisplayPrefab)
        .Field("m_rewardHolder", &W::m_rewardHolder)
        .Field("m_craftedAmountRect", &W::m_craftedAmountRect)
        .Field("m_craftedAmount", &W::m_craftedAmount)
        .Field("m_sellPriceText", &W::m_sellPriceText)
        .Field("m_craftTimeText", &W::m_craftTimeText);
}

// A level starts at (level - 1) / boosts, and the crafts made since then add part of a step. With
// 5 boosts, needs that begin 3 and 5, level 2 and 6 crafts, `before` is 3, `base` is 0.2 and
// `part` is 3/5 * 1/6 = 0.1, so the bar stands at 0.3.
float CraftingProgressionWindow::Progress(const CraftRecipeRecord& item) {
    const CraftRecipe& recipe = *item.craftRecipe;
    const int level = item.craftLevel;
    const int boosts = CountOf(recipe.craftBoosts);
    // The last level fills the bar. A recipe without boosts also ends here at level 0 or above,
    // before the division by `boosts`.
    if (level >= boosts) {
        return 1;
    }
    const int before = NeedUpTo(recipe, level - 2);
    const float base = static_cast<float>(level - 1) / static_cast<float>(boosts);
    const int need = Need(recipe, level - 1);
    // A full need adds 1 / (boosts + 1), slightly less than the 1 / boosts between markers, so the
    // fill stays short of the next marker until the level itself rises. A need of 0 adds nothing,
    // which also avoids dividing by it.
    const float part = need > 0 ? std::max(static_cast<float>(item.timesCrafted - before) / static_cast<float>(need) *
                                               (1.0f / static_cast<float>(boosts + 1)),
                                           0.0f)
                                : 0.0f;
    return std::min(base + part, 1.0f);
}

void CraftingProgressionWindow::SetUp(Ref<CraftRecipeRecord> item) {
    const CraftRecipe& recipe = *item->craftRecipe;
    RecipeBuffManager& buffs = *CraftSaveData::Instance().recipeBuffManager;
    ContentLoader::SetSprite(ResourceScriptable::Instances[*recipe.craftedResource]->m_spriteRef, m_recipeImage);
    m_headline->SetText(LocalizationExtensions::GetLocalizedName(recipe));
    m_sellPriceText->SetText(std::to_string(static_cast<int>(item->GetGoldValue(ItemQuality::Common, buffs))));
    m_craftTimeText->SetText(TimeSpanExtensions::GetDisplayString(item->GetTimeToComplete(buffs)));
    ShowCosts(*item);
    ShowRewards(*item);

    // Worked out once for both the fill and the amount's anchor, so the number stands at the end
    // of the filled part.
    const float fill = Progress(*item);
    m_progressionFill->SetFillAmount(fill);
    m_craftedAmount->SetText(std::to_string(item->timesCrafted));
    AnchorAcross(*m_craftedAmountRect, fill, 0);
}

void CraftingProgressionWindow::SetupSample() {
    const Ref<CraftRecipeRecord> sample = MakeRef<CraftRecipeRecord>(CraftRecipe::instances.Values().at(0));
    sample->craftLevel = 2;
    sample->timesCrafted = 6;
    SetUp(sample);
}

void CraftingProgressionWindow::ShowCosts(const CraftRecipeRecord& item) {
    const std::vector<ResourceAmount> costs = item.GetCurrentResourceCost();
    for (int index = 0; index < CountOf(costs); ++index) {
        // The index grows by one at a time, so one new entry is enough to make the access below
        // valid.
        if (index >= CountOf(m_costDisplayes)) {
            const Handle<ResourceCostDisplay> entry = Clone(m_costDisplayPrefab, m_recipeCostHolder);
            const Ptr<UiRect> rect = Cast<UiRect>(entry->GetTransform()).Get();
            rect->SetPreferredWidth(CostEntrySize);
            rect->SetPreferredHeight(CostEntrySize);
            m_costDisplayes.push_back(entry);
        }
        m_costDisplayes.at(index)->Owner()->SetActive(true);
        m_costDisplayes.at(index)->SetCost(costs.at(index));
    }
    // Entries left from a recipe with more costs are hidden and kept for a later call.
    for (int index = CountOf(costs); index < CountOf(m_costDisplayes); ++index) {
        m_costDisplayes.at(index)->Owner()->SetActive(false);
    }
}

void CraftingProgressionWindow::ShowRewards(const CraftRecipeRecord& item) {
    const CraftRecipe& recipe = *item.craftRecipe;
    const int boosts = CountOf(recipe.craftBoosts);
    // The first boost gets no marker. With 5 boosts there are 4 markers, at 0.2, 0.4, 0.6 and 0.8.
    const int markers = std::max(boosts - 1, 0);
    // A marker placed for a recipe with another number of levels stands elsewhere, so every one is placed anew.
    for (int index = 0; index < markers; ++index) {
        if (index >= CountOf(m_rewardDisplays)) {
            m_rewardDisplays.push_back(Clone(m_rewardDisplayPrefab, m_rewardHolder));
        }
        // Taken only after the push_back above, which may move the list's elements and would leave
        // an earlier reference dangling.
        const Handle<CraftingRewardDisplay>& marker = m_rewardDisplays.at(index);
        marker->Owner()->SetActive(true);
        AnchorAcross(*Cast<UiRect>(marker->GetTransform()), static_cast<float>(index + 1) / static_cast<float>(boosts),
                     RewardMarkerHeight);
        // Marker 0 shows the first need and the boost at index 1, and stands where Progress puts
        // the start of level 2.
        marker->m_craftingAmount->SetText(std::to_string(NeedUpTo(recipe, index)));
        marker->SetRewardUI(item, index + 1);
    }
    for (int index = markers; index < CountOf(m_rewardDisplays); ++index) {
        m_rewardDisplays.at(index)->Owner()->SetActive(false);
    }
}

void CraftingProgressionWindow::OnDestroy() {
    ContentLoader::ReleaseSprite(m_recipeImage);
}

} // namespace Velmor
