#pragma once

#include "client/ui/windows/buyables/BuyableDisplay.h"
#include "client/ui/windows/buyables/BuyableTab.h"
#include "client/ui/windows/buyables/BuyableWindow.h"
#include "client/ui/windows/tabs/TabMenu.h"

namespace Velmor {

class AdReward;
class AdRewardButton;
class AdRewardScriptable;
class GridItemData;
class GridItemDisplay;
class Label;
class MissionDescription;
class RelicPackBuyable;
class RelicPackBuyableScriptable;
class RelicPackData;
class ResourceAmountTextDisplay;
class ResourceBuyable;
class ResourceBuyableScriptable;
class TextLocalizer;
class TrustPackBuyable;
class TrustPackBuyableScriptable;
class Image;
struct BaseResponse;

/// The merge items of a relic pack, each kind once with its count, in the order in which they first come.
std::vector<std::pair<Ptr<const GridItemData>, int>> GroupedRewards(const RelicPackData& pack);

/// A pack of resources for the game's currency.
class ResourceBuyableDisplay final : public BuyableDisplay<ResourceBuyable, ResourceBuyableScriptable> {
public:
    static void Describe(Type<ResourceBuyableDisplay>& type);

    bool PurchasePending() const { return m_purchasePending; }

private:
    void AfterSetup() override;
    void ResourceBuyButtonClicked() override;

    std::vector<Handle<ResourceAmountTextDisplay>> m_rewardDisplays;
    Handle<Label> m_energyRefillAmountText;
    /// A purchase is on its way; a second tap might buy twice what the player can pay once.
    bool m_purchasePending = false;
};

/// A page of resource packs.
class ResourceBuyableTab final : public BuyableTab<ResourceBuyable, ResourceBuyableScriptable> {
public:
    static void Describe(Type<ResourceBuyableTab>& type);

    bool IsUnlocked() const override { return true; }

private:
    bool CanDisplayBuyable(Ptr<const ResourceBuyable> /*buyable*/) const override { return true; }
    void BeforeLogicCallback(Display& /*display*/) override {}
    void AfterLogicCallback(Display& display) override;
};

/// One pack of resources on its own, with its artwork.
class ResourceBuyableWindow final : public BuyableWindow<ResourceBuyable> {
public:
    static void Describe(Type<ResourceBuyableWindow>& type);

    void SetupSample() override;

private:
    void SetupWithBuyableInternal(Ptr<const Velmor::Buyable> buyable,
                                  Ptr<const Velmor::Buyable> secondaryBuyable) override;
    void PurchaseBuyableButton(Ptr<const ResourceBuyable> buyable) override;
    void AfterPurchaseLogicSuccess(Ptr<const ResourceBuyable> buyable) override;

    Handle<Transform> m_displayParent;
    std::vector<Handle<ResourceAmountTextDisplay>> m_rewardDisplays;
    Handle<Label> m_energyRefillAmountText;
    Handle<SceneObject> m_displayInstance;
    /// Counts the artwork loads, so that only the last offer's picture is kept when an earlier load ends later.
    int m_displayLoads = 0;
};

/// The pack of the day as the shop shows it. It is had by watching a video, not bought.
class RelicPackBuyableDisplay final : public BuyableDisplay<RelicPackBuyable, RelicPackBuyableScriptable> {
public:
    static void Describe(Type<RelicPackBuyableDisplay>& type);

    void Refresh();

private:
    void AfterSetup() override;
    void ResourceBuyButtonClicked() override {}
    void OnDisable() override;
    void OnDestroy() override;

    std::vector<Handle<GridItemDisplay>> m_rewardDisplays;
    Handle<Label> m_energyRefillAmountText;
    Handle<Label> m_timer;
};

/// The video that gives the pack of the day, once a period.
class RelicPackAdDisplay final : public Component {
public:
    static constexpr const char* LimitedOffer = "Limited offer ";
    static constexpr const char* RefreshIn = "Refresh in ";

    static void Describe(Type<RelicPackAdDisplay>& type);

    void SetAdReward(Ptr<const AdReward> adReward) { m_adReward = adReward; }
    void Setup();
    void UpdateUI();

private:
    void OnDisable() override;
    void OnDestroy() override;
    void SuccessfulAdCallback(AdRewardButton& button, const BaseResponse& response);
    Ptr<const RelicPackData> Pack() const;

    Ptr<const AdRewardScriptable> m_adRewardScriptable;
    Handle<AdRewardButton> m_adRewardButton;
    std::vector<Handle<GridItemDisplay>> m_rewardDisplays;
    Handle<Label> m_timer;
    Handle<SceneObject> m_notifImage;
    Ptr<const AdReward> m_adReward;
};

/// The page of the pack of the day.
class RelicPackBuyableTab final : public BuyableTab<RelicPackBuyable, RelicPackBuyableScriptable> {
public:
    static void Describe(Type<RelicPackBuyableTab>& type);

    bool IsUnlocked() const override;
    bool HasNotification() const override;

private:
    void OnShow(bool firstCall) override;
    bool CanDisplayBuyable(Ptr<const RelicPackBuyable> /*buyable*/) const override { return true; }
    void BeforeLogicCallback(Display& /*display*/) override {}
    void AfterLogicCallback(Display& /*display*/) override {}

    Ptr<const MissionDescription> m_missionUnlockRequirement;
    Handle<RelicPackAdDisplay> m_rewardedAdDisplay;
    Handle<TextLocalizer> m_dailyOfferHeadline;
};

/// A present for one neighbour: trust tokens and resources for the game's currency.
class TrustPackBuyableDisplay final : public BuyableDisplay<TrustPackBuyable, TrustPackBuyableScriptable> {
public:
    static constexpr const char* NotEnoughDisplays =
        "There weren't enough displays for the amount of rewards. {0} displays VS. {1} rewards";

    static void Describe(Type<TrustPackBuyableDisplay>& type);

    bool PurchasePending() const { return m_purchasePending; }

private:
    void AfterSetup() override;
    void ResourceBuyButtonClicked() override;
    void OnDestroy() override;

    Handle<Image> m_trustTokenImg;
    Handle<Label> m_tokenAmountText;
    std::vector<Handle<ResourceAmountTextDisplay>> m_rewardDisplays;
    /// A purchase is on its way; a second tap might buy twice what the player can pay once.
    bool m_purchasePending = false;
};

/// A page of presents for the neighbours the player has met.
class TrustPackBuyableTab final : public BuyableTab<TrustPackBuyable, TrustPackBuyableScriptable> {
public:
    static void Describe(Type<TrustPackBuyableTab>& type);

    bool IsUnlocked() const override;

private:
    bool CanDisplayBuyable(Ptr<const TrustPackBuyable> buyable) const override;
    void BeforeLogicCallback(Display& display) override;
    void AfterLogicCallback(Display& display) override;

    Ptr<const MissionDescription> m_missionUnlockRequirement;
};

/// Where the game's currencies buy resources, and where the pack of the day is offered.
class PremiumShopMenu final : public TabMenu {
public:
    static void Describe(Type<PremiumShopMenu>& type);

private:
    std::vector<Handle<Tab>> SetupMenu() override { return {m_gemTab, m_relicPackTab, m_goldTab, m_trustPackTab}; }

    Handle<Tab> m_gemTab;
    Handle<Tab> m_relicPackTab;
    Handle<Tab> m_goldTab;
    /// The neighbours' presents, after the three pages of currency.
    Handle<Tab> m_trustPackTab;
};

} // namespace Velmor
