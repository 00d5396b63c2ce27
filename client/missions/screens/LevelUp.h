#pragma once

#include <optional>
#include <vector>

#include "client/ui/windows/Window.h"
#include "engine/data/liveops/RedeemCodeAmountData.h"
#include "engine/data/player/LevelUpReward.h"
#include "engine/data/resources/CraftData.h"
#include "platform/assets/AssetReference.h"

namespace Velmor {

class Button;
class Camera;
class Image;
class Label;
class ShopObjectData;

/// The HUD's level badge, with a ring that fills with experience.
class PlayerLevelDisplay final : public Component {
public:
    static void Describe(Type<PlayerLevelDisplay>& type);

    void UpdateDisplay() const;
    /// Tells how much experience the next level takes.
    void OnDisplayClicked();
    /// From 0 to 1; full at the highest level.
    static float ExperienceFill();

private:
    void OnStart() override;
    void OnDestroy() override;

    Handle<Label> m_levelText;
    Handle<Image> m_expFillImage;
};

/// One reward of a level: a resource, which flies to its counter, a board item, or the energy refill.
class LevelUpRewardDisplay final : public Component {
public:
    static void Describe(Type<LevelUpRewardDisplay>& type);

    void SetReward(const ResourceAmount& reward);
    void SetReward(const GridItemAmount& reward);
    void SetEnergyReward(int amount);

    std::string Text() const;

private:
    void OnDestroy() override;
    /// Only a board item has one; a resource's is in its line.
    void ShowPicture(bool shown) const;

    Handle<Label> m_amountText;
    Handle<Image> m_image;
    AssetReference m_energySpriteRef;
};

/// Something that a level opens: a piece of furniture, an upgrade or a craft slot.
class LevelUpUnlockDisplay final : public Component {
public:
    static void Describe(Type<LevelUpUnlockDisplay>& type);

    void SetUnlock(Ptr<const ShopObjectData> shopObject);
    void SetUnlock(const CraftSlotDefinition& craftSlot);

    Ptr<const ShopObjectData> ShopObjectDataUnlock;
    std::optional<CraftSlotDefinition> CraftSlotDefinitionUnlock;

private:
    void OnDestroy() override;

    Handle<Image> m_image;
    Handle<Label> m_nameText;
};

/// The rewards and unlocks of one level.
class LevelUpDisplay final : public Component {
public:
    static void Describe(Type<LevelUpDisplay>& type);

    /// A missing reward pays only the refill.
    void Setup(Ptr<const LevelUpReward> levelUpRewards, const std::vector<Ptr<const ShopObjectData>>& upgrades,
               const std::vector<Ptr<const ShopObjectData>>& purchasableObjects,
               const std::optional<CraftSlotDefinition>& craftSlotDef);
    void SetupRewards(Ptr<const LevelUpReward> reward);
    void SetupUnlocks(const std::vector<Ptr<const ShopObjectData>>& upgrades,
                      const std::vector<Ptr<const ShopObjectData>>& purchasableObjects,
                      const std::optional<CraftSlotDefinition>& craftSlotDef);
    void GiveRefill();

    const std::vector<Handle<LevelUpRewardDisplay>>& RewardDisplays() const { return m_rewardDisplays; }
    const std::vector<Handle<LevelUpRewardDisplay>>& GridItemDisplays() const { return m_gridItemDisplays; }

private:
    std::vector<Handle<LevelUpRewardDisplay>> m_rewardDisplays;
    std::vector<Handle<LevelUpRewardDisplay>> m_gridItemDisplays;
    Handle<LevelUpRewardDisplay> m_mergeEnergyDisplay;
    std::vector<Handle<LevelUpUnlockDisplay>> m_purchasableObjectsDisplays;
    std::vector<Handle<LevelUpUnlockDisplay>> m_upgradesDisplays;
    Handle<LevelUpUnlockDisplay> m_craftSlotDisplay;
    Handle<SceneObject> m_unlockParent;
};

/// Announces a level gained, with what it pays and opens.
class LevelUpScreen final : public Window {
public:
    static void Describe(Type<LevelUpScreen>& type);

    static void Listen();
    /// Several levels at once come lowest first.
    static void PlayerData_OnLevelUp(int currentLevel);
    static Ptr<const LevelUpReward> SetupRewards(int level);
    struct Unlocks {
        std::vector<Ptr<const ShopObjectData>> upgrades;
        std::vector<Ptr<const ShopObjectData>> purchasableObjects;
        std::optional<CraftSlotDefinition> craftSlot;
    };
    static Unlocks SetupUnlocks(int level);

    void Setup(int level);
    void SetupSample() override;

    int Level() const { return m_level; }
    const Handle<Button>& ContinueButton() const { return m_continueButton; }

private:
    void OnShow() override;
    void OnHide() override;
    void OnWake() override;
    void OnDestroy() override;
    void OnBackButtonClicked();
    Routine ShowElements();

    Handle<Label> m_levelSubHeader;
    Handle<Button> m_continueButton;
    Handle<LevelUpDisplay> m_levelUpDisplay;
    int m_level = 0;
};

/// Resources and board items, as a mail or another reward lists them.
struct GridRewardHolder {
    bool HasRewards() const {
        return (ResourceRewards && !ResourceRewards->empty()) || (GridItemRewards && !GridItemRewards->empty());
    }

    std::optional<std::vector<ResourceAmount>> ResourceRewards = std::vector<ResourceAmount>{};
    std::optional<std::vector<GridItemAmount>> GridItemRewards = std::vector<GridItemAmount>{};
};

class GridRewardDisplayItem final : public Component {
public:
    static void Describe(Type<GridRewardDisplayItem>& type);

    void SetReward(const ResourceAmount& reward) const;
    void SetReward(const GridItemAmount& reward) const;

private:
    void OnDestroy() override;

    Handle<Label> m_amountText;
    Handle<Image> m_resImage;
    Handle<Image> m_giImage;
};

/// A grid of mixed rewards.
class GridRewardDisplay final : public Component {
public:
    static void Describe(Type<GridRewardDisplay>& type);

    void Setup(GridRewardHolder rewards);
    void SetupRewards(const GridRewardHolder& rewards) const;

private:
    std::vector<Handle<GridRewardDisplayItem>> m_rewardDisplays;
    std::vector<Handle<GridRewardDisplayItem>> m_gridItemDisplays;
    GridRewardHolder m_gridRewardHolder;
};

} // namespace Velmor
