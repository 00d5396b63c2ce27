#pragma once

#include "client/ui/lists/OrganizedMenu.h"
#include "core/time/DateTime.h"

namespace Velmor {

class Button;
class GridItemBubble;
class Image;
class MergeMarketBuyable;
class MergeMarketDisplay;
class MergeMarketRecord;
class Prompt;
class Resource;
class ResourceCostTextDisplay;
class TextLocalizer;
struct MergeMarketRefreshBuyableInfo;
struct MergeMarketResponse;

/// The market, where board items are bought. All that is bought in one visit goes into one bubble over the board. The
/// offers are renewed when their time is up, or earlier for a price.
class MergeMarketMenu final : public OrganizedMenu<Ptr<const MergeMarketBuyable>> {
public:
    static void Describe(Type<MergeMarketMenu>& type);

    /// This showing leads the player to a pouch of it.
    void SetResourceToLookFor(Ptr<const Resource> resource) { m_resourceToLookFor = resource; }
    /// Asks whether the player wants to pay for new offers.
    void PurchaseRefresh();

private:
    void OnDisable() override;
    void OnShow() override;
    void OnHide() override;
    void OnDestroy() override;
    void SetupFilterGroups() override;
    void SetupSortOptions() override;
    void AfterDisplaysUpdated() override;
    void DisplayClicked(Display& display, const Display::ClickArguments& arguments) override;

    void Buy(MergeMarketDisplay& card, const Ref<MergeMarketRecord>& record);
    void FlyIntoBubble(const MergeMarketDisplay& card);
    void ShowBuyBubble(const AssetReference& sprite);

    void UpdateTime();
    void ShowTimeLeft();
    /// Asks the server for new offers, if these have expired.
    void SetupBuyables();
    void OnRenewed(const MergeMarketResponse& answer);
    void PurchaseRefreshInternal();
    void OnRefreshPurchased(const MergeMarketRefreshBuyableInfo& answer);
    /// After the server's answer, by when the window may be closed or gone.
    void ShowNewOffers();
    void ShowOffers();
    void UpdateRefreshButtonText();

    void PromptMaterialTab();
    void OnTabPromptClicked(Prompt& prompt);
    Handle<Prompt> PromptOn(const Handle<Button>& button);

    Handle<TextLocalizer> m_refreshTime;
    Handle<ResourceCostTextDisplay> m_refreshButton;
    Handle<SceneObject> m_buyBubble;
    Handle<Image> m_buyBubbleDisplay;
    Handle<Label> m_buyBubbleAmountDisplay;
    AssetReference m_purchaseSound;
    AssetReference m_refreshSound;

    /// Takes this showing's purchases; none before the first.
    Ref<GridItemBubble> m_logicBubble;
    /// What the countdown runs to.
    DateTime m_expireTime;
    /// While a renewal is under way, when to ask again. The save's own expiry stays, so old offers cannot be bought.
    DateTime m_retryTime;
    Ptr<const Resource> m_resourceToLookFor;
    bool m_findResourceAfterDisplaysUpdated = false;
    /// They end with the showing, since the cards are used again for other offers.
    std::vector<Handle<Prompt>> m_prompts;
};

} // namespace Velmor
