// The premium shop's relic packs: bought, or won by watching an ad, while their time lasts.
#include "client/characters/trust/TrustTokenReceivedWindow.h"
#include "client/community/AdRewardButton.h"
#include "client/community/liveops/PremiumShopMenu.h"
#include "client/designdata/board/DynamicItemScriptables.h"
#include "client/designdata/buyables/OfferBuyableScriptables.h"
#include "client/designdata/trust/TrustCharacterDataScriptable.h"
#include "client/frame/assets/AssetCatalogueManager.h"
#include "client/frame/assets/ContentLoader.h"
#include "client/frame/input/EventSystemController.h"
#include "client/frame/save/SaveManager.h"
#include "client/frame/time/Timer.h"
#include "client/frame/views/SpriteContainer.h"
#include "client/server/wrappers/ShopValidation.h"
#include "client/ui/effects/FlyingRewardManager.h"
#include "client/ui/hud/MainUIHelper.h"
#include "client/ui/resources/ResourceBuyButton.h"
#include "client/ui/resources/RewardDisplays.h"
#include "client/ui/text/LocalizationExtensions.h"
#include "client/ui/text/TextLocalizer.h"
#include "client/ui/text/TimeSpanExtensions.h"
#include "client/ui/windows/QueueInfo.h"
#include "client/ui/windows/WindowManager.h"
#include "core/Format.h"
#include "core/Lists.h"
#include "core/Text.h"
#include "engine/base/TimeWrapper.h"
#include "engine/data/buyables/AdReward.h"
#include "engine/data/buyables/OfferBuyables.h"
#include "engine/data/buyables/RelicPackData.h"
#include "engine/data/missions/MissionDescription.h"
#include "engine/data/trust/TrustCharacterData.h"
#include "engine/logic/buyables/AdsLogic.h"
#include "engine/logic/buyables/OfferBuyableLogic.h"
#include "engine/logic/trust/RelicPacksLogic.h"
#include "engine/protocol/responses/BuyableResponses.h"
#include "engine/save/GridSaveData.h"
#include "engine/save/ResourceSaveData.h"
#include "engine/save/SaveSections.h"
#include "engine/state/board/items/GridItem.h"
#include "engine/state/buyables/RelicPackState.h"
#include "engine/state/missions/ClaimMissionRewardParameters.h"
#include "engine/state/missions/MissionContainer.h"
#include "engine/state/resources/WorkManager.h"
#include "engine/state/trust/UnlockedTrustCharacter.h"
#include "platform/assets/Authoring.h"
#include "platform/scene/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Velmor {
namespace {

// Dereferences the saved pointer unchecked, so the trust character save section must already hold
// a relic pack state before any display or tab here is used.
RelicPackState& RelicState() {
    return *TrustCharacterSaveData::Instance().RelicPackState;
}

// Needs at least one registered pack. The tab's badge and its ShowOffer call use this pack, while
// the ad display finds its own through its ad reward.
Ptr<const RelicPackData> FirstPack() {
    return RelicPackData::instances.Values().at(0);
}

/// "Limited offer 3h 2m " while the pack can be had, else "Refresh in 20h ".
std::string Countdown(bool open, const RelicPackState& state, Ptr<const RelicPackData> pack) {
    // The caller decides `open`, because the two displays ask different questions: one whether the
    // pack can be purchased, the other whether its ad can be watched.
    if (open) {
        return RelicPackAdDisplay::LimitedOffer +
               TimeSpanExtensions::GetDisplayString(RelicPacksLogic::AvailableTimeLeft(state, pack).timeLeft);
    }
    // Despite its name, RefreshTimeLeft yields a point in time here, so the current UTC time is
    // subtracted to get a duration. AvailableTimeLeft above already carries one.
    return RelicPackAdDisplay::RefreshIn +
           TimeSpanExtensions::GetDisplayString(RelicPacksLogic::RefreshTimeLeft(state, pack) - TimeWrapper::UtcNow());
}

// Spreads the pack's grouped rewards over a fixed row of slots. With four slots and three groups,
// slots 0 to 2 are filled and slot 3 is hidden; with five groups, the fifth is not shown.
void ShowGroups(const std::vector<Handle<GridItemDisplay>>& slots, const RelicPackData& pack) {
    const auto groups = GroupedRewards(pack);
    for (int i = 0; i < CountOf(slots); ++i) {
        // Set both ways, since the same slots are filled again on every tick and one hidden
        // earlier may be needed now.
        slots.at(i)->Owner()->SetActive(i < CountOf(groups));
        if (i >= CountOf(groups)) {
            continue;
        }
        const auto& [item, count] = groups.at(i);
        slots.at(i)->SetAmount({.gridItem = item, .amount = count});
        // Items whose Id is in this index take their picture from it. It is set after SetAmount so
        // that it has the last word; other items keep what SetAmount gave them.
        if (DynamicTrustCharacterComponentScriptable::Instances.ContainsKey(item->Id)) {
            slots.at(i)->SetImage(
                DynamicTrustCharacterComponentScriptable::Instances[item->Id]->GetUIAssetReferenceSprite());
        }
    }
}

} // namespace

void RelicPackBuyableDisplay::Describe(Type<RelicPackBuyableDisplay>& type) {
    type.Base<BuyableDisplay<>>()
        .Field("m_rewardDisplays", &RelicPackBuyableDisplay::m_rewardDisplays)
        .Field("m_energyRefillAmountText", &RelicPackBuyableDisplay::m_energyRefillAmountText)
        .Field("m_timer", &RelicPackBuyableDisplay::m_timer);
}

void RelicPackBuyableDisplay::AfterSetup() {
    // The pack is had by watching a video; it has no price to pay.
    m_resourceBuyButton->Owner()->SetActive(false);
    m_energyRefillAmountText->Owner()->SetActive(false);
    SetNameText(LocalizationExtensions::GetLocalizedName(*Buyable()));
    // Removing first keeps a single subscription when setup runs again on a display that is still
    // listening. Remove must therefore accept a handler that was not added.
    Timer::OnTimerTick->Remove(this, &RelicPackBuyableDisplay::Refresh);
    Timer::OnTimerTick->Add(this, &RelicPackBuyableDisplay::Refresh);
    // Fills the countdown and the slots at once instead of leaving them stale until the first
    // tick.
    Refresh();
}

void RelicPackBuyableDisplay::Refresh() {
    const Ptr<const RelicPackData> pack = Buyable()->relicPackData;
    m_timer->SetText(Countdown(RelicPacksLogic::IsPurchaseAvailable(RelicState(), pack), RelicState(), pack));
    ShowGroups(m_rewardDisplays, *pack);
}

// Only AfterSetup subscribes again, so a display that is disabled and then enabled needs another
// setup before its countdown moves.
void RelicPackBuyableDisplay::OnDisable() {
    Timer::OnTimerTick->Remove(this, &RelicPackBuyableDisplay::Refresh);
}

// Repeats the removal so that the timer holds no handler to a destroyed display, whether or not
// OnDisable ran before.
void RelicPackBuyableDisplay::OnDestroy() {
    Timer::OnTimerTick->Remove(this, &RelicPackBuyableDisplay::Refresh);
}

void RelicPackAdDisplay::Describe(Type<RelicPackAdDisplay>& type) {
    type.Base<Component>()
        .OptionalField("m_adRewardScriptable", &RelicPackAdDisplay::m_adRewardScriptable)
        .Field("m_adRewardButton", &RelicPackAdDisplay::m_adRewardButton)
        .Field("m_rewardDisplays", &RelicPackAdDisplay::m_rewardDisplays)
        .Field("m_timer", &RelicPackAdDisplay::m_timer)
        .Field("m_notifImage", &RelicPackAdDisplay::m_notifImage);
}

// The ad reward's rewardValue serves as the key of the pack. Gives null when there is no ad reward
// or when no pack is registered under that key, and callers must check for it.
Ptr<const RelicPackData> RelicPackAdDisplay::Pack() const {
    if (!m_adReward) {
        return nullptr;
    }
    const auto& packs = RelicPackDataScriptable::Instances;
    return packs.ContainsKey(m_adReward->rewardValue) ? packs[m_adReward->rewardValue]->m_baseData : nullptr;
}

void RelicPackAdDisplay::Setup() {
    // The scriptable is optional; without it m_adReward stays as it was. This must come before the
    // button's setup, which takes the reward.
    if (m_adRewardScriptable) {
        m_adReward = m_adRewardScriptable->m_baseData;
    }
    m_adRewardButton->Setup(
        m_adReward,
        [self = Handle<RelicPackAdDisplay>(this)](AdRewardButton& button, const BaseResponse& response) {
            // The handle tests false once the display is gone. While it lives,
            // SuccessfulAdCallback redeems the pack and also redraws; otherwise only the
            // redemption is done.
            if (self) {
                self->SuccessfulAdCallback(button, response);
            } else if (const Ptr<const AdReward> reward = button.AdReward()) {
                // The pack is paid even if the shop has closed meanwhile.
                const auto& packs = RelicPackDataScriptable::Instances;
                // Goes by the button's own reward, because m_adReward and Pack belong to the
                // display that no longer exists.
                if (packs.ContainsKey(reward->rewardValue)) {
                    AdsLogic::RedeemAdRelicPack(reward, *AdsSaveData::Instance().adsState, RelicState(),
                                                packs[reward->rewardValue]->m_baseData,
                                                GridSaveData::Instance().bubbles);
                }
            }
        },
        0, std::nullopt, true);
    Timer::OnTimerTick->Remove(this, &RelicPackAdDisplay::UpdateUI);
    Timer::OnTimerTick->Add(this, &RelicPackAdDisplay::UpdateUI);
    UpdateUI();
}

void RelicPackAdDisplay::UpdateUI() {
    // Comes first so that the SetInteractable calls below, which follow the pack's availability,
    // decide the button's final state.
    m_adRewardButton->UpdateUI();
    const Ptr<const RelicPackData> pack = Pack();
    if (!pack) {
        // An offer that names no pack has nothing to give.
        m_adRewardButton->SetInteractable(false);
        m_notifImage->SetActive(false);
        m_timer->SetText("");
        // Leaves before Countdown and ShowGroups, which both need a pack.
        return;
    }
    // One answer drives the button, the badge and the countdown, so within a refresh they cannot
    // disagree.
    const bool open = RelicPacksLogic::IsAdAvailable(RelicState(), pack);
    m_adRewardButton->SetInteractable(open);
    m_notifImage->SetActive(open);
    m_timer->SetText(Countdown(open, RelicState(), pack));
    // The HUD may be absent. When it is there, its relic badge is brought up to date on each tick
    // along with this display.
    if (const Handle<MainUIHelper> hud = MainUIHelper::Instance()) {
        hud->UpdateRelicNotif();
    }
    ShowGroups(m_rewardDisplays, *pack);
}

void RelicPackAdDisplay::SuccessfulAdCallback(AdRewardButton& button, const BaseResponse& /*response*/) {
    if (const Ptr<const RelicPackData> pack = Pack()) {
        AdsLogic::RedeemAdRelicPack(button.AdReward(), *AdsSaveData::Instance().adsState, RelicState(), pack,
                                    GridSaveData::Instance().bubbles);
    }
    // Redraws straight after the redemption, so the button and badge follow the changed state
    // without waiting for a tick.
    UpdateUI();
}

void RelicPackAdDisplay::OnDisable() {
    Timer::OnTimerTick->Remove(this, &RelicPackAdDisplay::UpdateUI);
}

void RelicPackAdDisplay::OnDestroy() {
    Timer::OnTimerTick->Remove(this, &RelicPackAdDisplay::UpdateUI);
}

void RelicPackBuyableTab::Describe(Type<RelicPackBuyableTab>& type) {
    type.Base<BuyableTab<>>()
        .OptionalField("m_missionUnlockRequirement", &RelicPackBuyableTab::m_missionUnlockRequirement)
        .Field("m_rewardedAdDisplay", &RelicPackBuyableTab::m_rewardedAdDisplay)
        .Field("m_dailyOfferHeadline", &RelicPackBuyableTab::m_dailyOfferHeadline);
}

// A tab with no mission requirement is open from the start.
bool RelicPackBuyableTab::IsUnlocked() const {
    return !m_missionUnlockRequirement ||
           MissionSaveData::Instance().MissionContainer->IsMissionCompleted(m_missionUnlockRequirement);
}

// Looks at the ad alone; a pack that can only be purchased raises no badge.
bool RelicPackBuyableTab::HasNotification() const {
    return RelicPacksLogic::IsAdAvailable(RelicState(), FirstPack());
}

void RelicPackBuyableTab::OnShow(bool /*firstCall*/) {
    // Blocks input while the server is asked. The answer lifts the block early, and the five
    // seconds bound the wait if none comes.
    EventSystemController::StartDisableInputTimer(5);
    // The callback captures nothing, so it can run after the tab has closed. It starts the offer
    // in the saved state, and displays already set up pick that up on their next refresh.
    RelicPackValidation::ShowOffer([](const BaseResponse&) {
        EventSystemController::ClearDisableInputTimer();
        RelicPacksLogic::ShowOffer(RelicState(), FirstPack());
    });
    SetupDisplays();
    m_rewardedAdDisplay->Setup();
    const Ptr<const TrustCharacterData> next =
        TrustCharacterData::GetNextUnlockableTrustCharacter(*MissionSaveData::Instance().MissionContainer);
    // An Id of 0 counts as no character. With none left to unlock, the headline keeps the text it
    // had.
    if (next && next->Id != 0) {
        m_dailyOfferHeadline->UpdateText(ToLower(next->screenName));
    }
}

} // namespace Velmor
