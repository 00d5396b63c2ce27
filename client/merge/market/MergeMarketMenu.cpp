/*
 * Sells the market's offers and keeps them up to date while the window is shown. Every timer tick
 * compares m_expireTime with the clock, asks the server for new offers once it has passed, and the
 * answer comes back through OnRenewed to ShowOffers. A purchase is made on the client first and
 * then reported, whereas a paid refresh waits for the server's answer before the client's state
 * changes. When a resource is being looked for, a prompt on the material tab comes first, and the
 * click on it leads to a second prompt on the matching card.
 */
#include "client/merge/market/MergeMarketMenu.h"

#include "client/designdata/buyables/MergeMarketScriptables.h"
#include "client/frame/assets/ContentLoader.h"
#include "client/frame/input/EventSystemController.h"
#include "client/frame/time/Timer.h"
#include "client/frame/views/SpriteContainer.h"
#include "client/merge/grid/Board.h"
#include "client/merge/market/Market.h"
#include "client/merge/market/MergeMarketDisplay.h"
#include "client/merge/windows/ConfirmPopupWindow.h"
#include "client/server/wrappers/BoardValidation.h"
#include "client/ui/effects/FlyingRewardManager.h"
#include "client/ui/lists/MenuFilterButton.h"
#include "client/ui/locks/GuideHelper.h"
#include "client/ui/prompts/PromptManager.h"
#include "client/ui/resources/ResourceCostDisplay.h"
#include "client/ui/resources/ResourceTexts.h"
#include "client/ui/sound/SoundManager.h"
#include "client/ui/text/GeneralLocalizations.h"
#include "client/ui/text/LocalizationExtensions.h"
#include "client/ui/text/TextLocalizer.h"
#include "client/ui/text/TimeSpanExtensions.h"
#include "client/ui/text/TooltipLocalizations.h"
#include "client/ui/tooltips/TooltipManager.h"
#include "client/ui/windows/WindowManager.h"
#include "engine/base/TimeWrapper.h"
#include "engine/data/board/items/SpecialItemData.h"
#include "engine/logic/board/MergeMarketLogic.h"
#include "engine/logic/buyables/BoardBuyableLogic.h"
#include "engine/protocol/responses/MergeMapResponses.h"
#include "engine/save/GridSaveData.h"
#include "engine/save/ResourceSaveData.h"
#include "engine/state/board/GridItemBubble.h"
#include "engine/state/missions/ClaimMissionRewardParameters.h"
#include "engine/state/resources/Inventory.h"
#include "platform/assets/Authoring.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"

namespace Velmor {
namespace {

using Category = MergeMarketBuyable::Category;
using Offer = Ptr<const MergeMarketBuyable>;

// A renewal that has had no answer for this long is asked for again, so a lost request does not
// leave the market empty-handed.
constexpr double RenewalRetrySeconds = 10;
// Stands in for the bubble's id when a purchase is reported before this showing has a bubble.
constexpr int NewBubbleId = -1;

Inventory& Purse() {
    return *ResourceSaveData::Instance().inventory;
}

Ptr<const Buyable> RefreshBuyable() {
    return Cast<MergeMarketRefreshBuyable>(Buyable::instances["refresh_buyable"]);
}

/// Tells the player what is lacking, if anything is.
bool CheckAffordable(Ptr<const Buyable> buyable) {
    // The same purchases go into this test and into the cost below, so the message names the price
    // that was actually tested.
    if (BuyableLogic::CanRemoveResource(buyable, Market::Purchases(), Purse())) {
        return true;
    }
    const ResourceAmount cost = buyable->Cost(Market::Purchases());
    GuideHelper::NotEnoughResource(cost.resource, cost.amount);
    return false;
}

bool IsInCategory(const Offer& offer, const MenuFilterValue& filter) {
    return offer->category == filter.Get<Category>();
}

// A free offer that has run out no longer counts, so the mark goes away once the last free one has
// been taken.
bool HasFreeOffer(const MenuFilterButton& button) {
    return Any(Market::Offers(), [&](const Offer& offer) {
        return IsInCategory(offer, button.FilterOption()->m_filter) && Market::IsFree(*offer) &&
               Market::AmountLeft(offer) > 0;
    });
}

MenuFilterOption OptionFor(Category category) {
    MenuFilterOption option;
    option.m_filter = category;
    option.m_displayString = LocalizationExtensions::GetLocalized(category);
    option.m_textspriteString = SpriteContainer::GetMarketTextSprite(category);
    if (category == Category::Special) {
        option.m_notifEnabledFunc = HasFreeOffer;
    }
    return option;
}

std::vector<MenuFilterOption> CategoryOptions(const MenuFilterValue&) {
    return {OptionFor(Category::Base), OptionFor(Category::Material), OptionFor(Category::Special)};
}

} // namespace

void MergeMarketMenu::Describe(Type<MergeMarketMenu>& type) {
    type.Base<OrganizedMenu<>>()
        .Field("m_refreshTime", &MergeMarketMenu::m_refreshTime)
        .Field("m_refreshButton", &MergeMarketMenu::m_refreshButton)
        .Field("m_buyBubble", &MergeMarketMenu::m_buyBubble)
        .Field("m_buyBubbleDisplay", &MergeMarketMenu::m_buyBubbleDisplay)
        .Field("m_buyBubbleAmountDisplay", &MergeMarketMenu::m_buyBubbleAmountDisplay)
        .Field("m_purchaseSound", &MergeMarketMenu::m_purchaseSound)
        .Field("m_refreshSound", &MergeMarketMenu::m_refreshSound)
        .Operation("PurchaseRefresh", &MergeMarketMenu::PurchaseRefresh);
}

void MergeMarketMenu::OnShow() {
    // Forgetting the bubble makes the first purchase of this showing start a new one, even if the
    // last showing had its own.
    m_logicBubble = nullptr;
    m_buyBubble->SetActive(false);
    // Removing first keeps a single subscription if the window is shown again without having been
    // hidden.
    Timer::OnTimerTick->RemoveAll(this);
    Timer::OnTimerTick->Add(this, &MergeMarketMenu::UpdateTime);
    // This sets m_expireTime, which UpdateTime compares with the clock, so it has to come first.
    ShowOffers();
    UpdateTime();
    if (m_resourceToLookFor) {
        PromptMaterialTab();
    }
}

void MergeMarketMenu::OnHide() {
    Timer::OnTimerTick->RemoveAll(this);
    // Otherwise a tab click from this showing could bring up a card prompt in the next one.
    m_findResourceAfterDisplaysUpdated = false;
    // The list is emptied before the loop, so nothing that runs during a removal finds the old
    // prompts in it.
    for (const Handle<Prompt>& prompt : std::exchange(m_prompts, {})) {
        if (prompt) {
            PromptManager::RemovePrompt(prompt);
        }
    }
}

void MergeMarketMenu::OnDisable() {
    Window::OnDisable();
    // The search lasts for one opening; whoever wants it again has to set the resource again.
    m_resourceToLookFor = nullptr;
}

void MergeMarketMenu::OnDestroy() {
    // Gives back the sprite that ShowBuyBubble has set.
    ContentLoader::ReleaseSprite(m_buyBubbleDisplay);
}

void MergeMarketMenu::SetupFilterGroups() {
    m_filterGroups.at(0).Setup(CategoryOptions, IsInCategory);
}

void MergeMarketMenu::SetupSortOptions() {
    m_defaultSortOption.m_intParamFunc = [](const Offer& offer) {
        return MergeMarketBuyableScriptable::Of(offer)->m_menuOrder;
    };
}

void MergeMarketMenu::ShowOffers() {
    // The later time wins. If the offers ran out at 12:00:00 and were asked for at once,
    // m_retryTime is 12:00:10, and showing the window again at 12:00:04 counts down to that
    // instead of sending a second request.
    m_expireTime = std::max(Market::State().expireTime, m_retryTime);
    ShowTimeLeft();
    UpdateRefreshButtonText();
    Setup(Market::Offers());
}

// A refused click has two explanations. If the player cannot pay, CheckAffordable says what is
// lacking; if the price is no obstacle, the offer itself cannot be bought and the general message
// appears.
void MergeMarketMenu::DisplayClicked(Display& display, const Display::ClickArguments&) {
    const Ref<MergeMarketRecord> record = Market::RecordOf(display.Item());
    if (record && MergeMarketBuyableLogic::CanBuyMergeMarketBuyable(*record, Purse(), Market::Purchases(),
                                                                    Market::State().expireTime)) {
        Buy(*display.Require<MergeMarketDisplay>(), record);
    } else if (CheckAffordable(display.Item())) {
        TooltipManager::GlobalMessage(TooltipLocalizations::PurchaseFailed());
    }
}

void MergeMarketMenu::Buy(MergeMarketDisplay& card, const Ref<MergeMarketRecord>& record) {
    std::vector<Ref<GridItemBubble>>& bubbles = GridSaveData::Instance().bubbles;
    // Read before the purchase, since the server has to hear which bubble existed until then: -1
    // for the first purchase of a showing, and that bubble's id for the second.
    const int bubbleId = m_logicBubble ? m_logicBubble->BubbleId : NewBubbleId;
    const bool bought =
        MergeMarketBuyableLogic::Purchase(record, Purse(), bubbles, m_logicBubble, Market::State().expireTime,
                                          Market::Purchases(), Board::Missions(), Board::RewardParameters());
    // Both are redrawn before the result is looked at, so a failed purchase also leaves the card
    // and the refresh price up to date.
    card.UpdateVisuals();
    UpdateRefreshButtonText();
    if (!bought) {
        TooltipManager::GlobalMessage(TooltipLocalizations::PurchaseFailed());
        return;
    }
    if (!m_logicBubble) {
        // Relies on the purchase adding its new bubble at the end of the list. Later purchases
        // skip this and keep the bubble they were given.
        m_logicBubble = bubbles.back();
    }
    SoundManager::Play(m_purchaseSound);
    FlyIntoBubble(card);
    TooltipManager::GlobalMessage(TooltipLocalizations::PurchaseSuccess());
    MergeMarketValidation::Purchase(MakeRef<MergeMarketValidationData>(record->buyable, bubbleId));
}

void MergeMarketMenu::FlyIntoBubble(const MergeMarketDisplay& card) {
    const AssetReference sprite = Board::IconOf(*card.Item()->gridItemData);
    // The flight ends later, when the window may be gone or may have been shown anew with no
    // bubble yet; the landing then does nothing. The sprite is captured instead of the card, which
    // may show another offer by then.
    const auto land = [self = Handle(this), sprite] {
        if (self && self->m_logicBubble) {
            self->ShowBuyBubble(sprite);
        }
    };
    FlyingRewardManager::ShowReward(sprite, card.GetTransform(), 1,
                                    {.target = m_buyBubble->GetTransform(), .allRewardsFinishedCallback = land});
}

void MergeMarketMenu::ShowBuyBubble(const AssetReference& sprite) {
    m_buyBubble->SetActive(true);
    ContentLoader::SetSprite(sprite, m_buyBubbleDisplay);
    // Counted on landing and not on purchase, so with two quick purchases the first landing can
    // already show both.
    m_buyBubbleAmountDisplay->SetText(std::to_string(m_logicBubble->itemsInBubble.size()));
}

void MergeMarketMenu::UpdateTime() {
    if (m_expireTime <= TimeWrapper::UtcNow()) {
        SetupBuyables();
    }
    // Comes after the renewal, which may just have moved m_expireTime ahead; the player then sees
    // the retry countdown and not a time that has passed.
    ShowTimeLeft();
}

void MergeMarketMenu::ShowTimeLeft() {
    m_refreshTime->UpdateText(TimeSpanExtensions::GetDisplayString(m_expireTime - TimeWrapper::UtcNow()));
}

void MergeMarketMenu::SetupBuyables() {
    const DateTime now = TimeWrapper::UtcNow();
    // Tests the saved expiry and not m_expireTime, which may be a retry time. If the answer is no,
    // m_expireTime stays in the past and the next tick tries again.
    if (MergeMarketLogic::CanUpdateExpireTime(now, Market::State().expireTime)) {
        // Set before the request goes out, so the following ticks do not repeat it, and so an
        // answer that came at once would not have its reset of m_retryTime overwritten.
        m_expireTime = m_retryTime = now.AddSeconds(RenewalRetrySeconds);
        MergeMarketValidation::RefreshMergeMarket(
            [self = Keep(this)](const MergeMarketResponse& answer) { self->OnRenewed(answer); });
    }
}

// The state is updated even if the window has been closed meanwhile; the next OnShow then displays
// the new offers.
void MergeMarketMenu::OnRenewed(const MergeMarketResponse& answer) {
    MergeMarketLogic::UpdateCurrentBuyableContainerOnClient(Market::State(), answer.expireTime, answer.records);
    // Cleared before the offers are shown, because ShowOffers takes the later of the two times and
    // a leftover retry time could hide the new expiry.
    m_retryTime = {};
    ShowNewOffers();
}

void MergeMarketMenu::ShowNewOffers() {
    if (IsAlive() && IsActiveAndEnabled()) {
        ShowOffers();
    }
}

void MergeMarketMenu::PurchaseRefresh() {
    WindowManager::Show<ConfirmPopupWindow>([self = Keep(this)](ConfirmPopupWindow& popup) {
        const ResourceAmount cost = RefreshBuyable()->Cost(Market::Purchases());
        popup.Setup([self] { self->PurchaseRefreshInternal(); }, {}, GeneralLocalizations::ConfirmAction(),
                    GeneralLocalizations::ConfirmProceed(), IconAndAmount(cost.resource->Name, cost.amount));
    });
}

void MergeMarketMenu::PurchaseRefreshInternal() {
    // Tested after the confirmation, so a player who is short learns what is lacking and no
    // request is sent.
    if (!CheckAffordable(RefreshBuyable())) {
        return;
    }
    // Nothing has been paid yet at this point. Blocking input keeps the player from spending the
    // price elsewhere or asking twice before the answer.
    Board::BlockInputUntilAnswered();
    MergeMarketValidation::PurchaseRefreshMarket(
        *RefreshBuyable(), [self = Keep(this)](const MergeMarketRefreshPurchaseResponse& answer) {
            // Input is released before the answer is read, so an answer whose value() throws does
            // not keep it blocked.
            EventSystemController::ClearDisableInputTimer();
            self->OnRefreshPurchased(answer.mergeMarketRefreshBuyableInfo.value());
        });
}

void MergeMarketMenu::OnRefreshPurchased(const MergeMarketRefreshBuyableInfo& answer) {
    // The price is taken here, from the server's answer. If the client cannot apply it, the old
    // offers stay and no sound is played.
    if (MergeMarketBuyableLogic::RefreshBuyableLogic::PurchaseRefreshMarketOnClient(
            Market::State(), answer, Purse(), Market::Purchases(), Board::Missions(), Board::RewardParameters())) {
        SoundManager::Play(m_refreshSound);
        ShowNewOffers();
    }
}

void MergeMarketMenu::UpdateRefreshButtonText() {
    // The cost depends on the purchases so far, so this runs after each purchase as well as
    // whenever offers are shown.
    m_refreshButton->SetCost(RefreshBuyable()->Cost(Market::Purchases()));
}

void MergeMarketMenu::PromptMaterialTab() {
    const Handle<MenuFilterButton> tab = FirstOrDefault(CurrentFilterGroup()->m_buttons, [](const auto& button) {
        return button->FilterOption()->m_filter.template Get<Category>() == Category::Material;
    });
    if (tab) {
        // The click itself cannot look for the card, since the tab's cards have yet to be laid
        // out; it leaves a flag for AfterDisplaysUpdated.
        PromptOn(tab->m_button)->OnPromptClicked.Add(this, &MergeMarketMenu::OnTabPromptClicked);
    }
}

void MergeMarketMenu::OnTabPromptClicked(Prompt& prompt) {
    m_findResourceAfterDisplaysUpdated = true;
    prompt.OnPromptClicked.RemoveAll(this);
}

void MergeMarketMenu::AfterDisplaysUpdated() {
    // Reading the flag also clears it, so one tab click leads to one search and other updates of
    // the cards pass by.
    if (!std::exchange(m_findResourceAfterDisplaysUpdated, false)) {
        return;
    }
    const Handle<Display> card = FirstOrDefault(m_currentDisplayInstances, [&](const Handle<Display>& each) {
        const Ptr<const GridCollectableData> pouch = As<GridCollectableData>(each->Item()->gridItemData);
        // Items of another kind give null here and are passed over; the first card whose pouch
        // yields the wanted resource is taken.
        return pouch && pouch->collectReward.resource == m_resourceToLookFor;
    });
    if (card) {
        PromptOn(card->Require<MergeMarketDisplay>()->m_buyButton);
    }
}

Handle<Prompt> MergeMarketMenu::PromptOn(const Handle<Button>& button) {
    // Kept in the list so that OnHide can remove it.
    return m_prompts.emplace_back(PromptManager::AddPrompt(button).prompt);
}

} // namespace Velmor
