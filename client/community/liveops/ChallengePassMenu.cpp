#include "client/community/liveops/ChallengePassMenu.h"

#include "client/community/liveops/ChallengePassMenuShared.h"
#include "client/designdata/board/GridItemScriptable.h"
#include "client/designdata/liveops/ChallengePassScriptables.h"
#include "client/frame/assets/ContentLoader.h"
#include "client/frame/input/EventSystemController.h"
#include "client/frame/save/SaveManager.h"
#include "client/frame/views/SpriteContainer.h"
#include "client/merge/energy/MergeEnergyDisplay.h"
#include "client/server/wrappers/LiveOpsValidation.h"
#include "client/ui/effects/FlyingRewardManager.h"
#include "client/ui/locks/GuideHelper.h"
#include "client/ui/resources/RewardDisplays.h"
#include "client/ui/text/LocalizationExtensions.h"
#include "client/ui/text/TimeSpanExtensions.h"
#include "client/ui/text/TooltipLocalizations.h"
#include "client/ui/tooltips/TooltipManager.h"
#include "client/ui/tweens/UIRotateTween.h"
#include "client/ui/tweens/UIScaleTween.h"
#include "core/Lists.h"
#include "engine/base/TimeWrapper.h"
#include "engine/data/buyables/OfferBuyables.h"
#include "engine/data/liveops/ChallengePass.h"
#include "engine/data/liveops/ChallengePassData.h"
#include "engine/logic/buyables/OfferBuyableLogic.h"
#include "engine/logic/liveops/ChallengePassLogic.h"
#include "engine/save/GridSaveData.h"
#include "engine/save/ResourceSaveData.h"
#include "engine/save/SaveSections.h"
#include "engine/state/missions/ClaimMissionRewardParameters.h"
#include "engine/state/resources/Inventory.h"
#include "engine/state/resources/ResourceRecord.h"
#include "platform/animation/Motion.h"
#include "platform/assets/Authoring.h"
#include "platform/scene/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/controls/Slider.h"

namespace Velmor {

using namespace ChallengePassMenuShared;
namespace {

ResourceAmount PremiumCost() {
    return SavedProgress()->ChallengePassData()->premiumBuyable->Cost(*BuyableSaveData::Instance().buyableContainer);
}

/// The reward of that row and track as the progress stands now; none if the row is not there.
std::optional<Status> Current(const ChallengePassProgress& progress, const Status& status) {
    return progress.GetChallengePassRewardStatus(status.reward);
}

void Show(const Handle<MissionRewardDisplay>& display, const Handle<Label>& amount, const ChallengePassReward& reward,
          bool orInfiniteEnergy, const AssetReference& infiniteEnergy) {
    if (!reward.gridItemRewards.empty()) {
        display->SetReward(reward.gridItemRewards.front());
        amount->SetText(Format("x{0}", CountOf(reward.gridItemRewards)));
    } else if (!reward.resourceRewards.empty()) {
        display->SetReward(reward.resourceRewards.front());
        amount->SetText(Format("x{0}", reward.resourceRewards.front().amount));
    } else if (orInfiniteEnergy) {
        ContentLoader::SetSprite(infiniteEnergy, display->Icon());
        amount->SetText(
            Format("{0} {1}", ChallengePassItemDisplay::InfiniteEnergyMinutes, TimeSpanUtilities::MinuteSuffix()));
    }
}

} // namespace

Ref<ChallengePassProgress> ChallengePassMenuShared::SavedProgress() {
    return ChallengePassSaveData::Instance().challengePassProgress;
}

void ChallengePassItemDisplay::Describe(Type<ChallengePassItemDisplay>& type) {
    type.Base<MenuItemDisplay<>>()
        .Field("m_freeRewardDisplay", &ChallengePassItemDisplay::m_freeRewardDisplay)
        .Field("m_premiumRewardDisplay", &ChallengePassItemDisplay::m_premiumRewardDisplay)
        .Field("m_freeButton", &ChallengePassItemDisplay::m_freeButton)
        .Field("m_premiumButton", &ChallengePassItemDisplay::m_premiumButton)
        .Field("m_freeRewardAmount", &ChallengePassItemDisplay::m_freeRewardAmount)
        .Field("m_premiumRewardAmount", &ChallengePassItemDisplay::m_premiumRewardAmount)
        .Field("m_freeScaleTween", &ChallengePassItemDisplay::m_freeScaleTween)
        .Field("m_premiumScaleTween", &ChallengePassItemDisplay::m_premiumScaleTween)
        .Field("m_lockRotateTween", &ChallengePassItemDisplay::m_lockRotateTween)
        .Field("m_freeImage", &ChallengePassItemDisplay::m_freeImage)
        .Field("m_premiumImage", &ChallengePassItemDisplay::m_premiumImage)
        .Field("m_levelLockImg", &ChallengePassItemDisplay::m_levelLockImg)
        .Field("m_fadeImg", &ChallengePassItemDisplay::m_fadeImg)
        .Field("m_premiumLockImage", &ChallengePassItemDisplay::m_premiumLockImage)
        .Field("m_levelText", &ChallengePassItemDisplay::m_levelText)
        .Field("m_levelBackground", &ChallengePassItemDisplay::m_levelBackground)
        .Field("m_ashievedImage", &ChallengePassItemDisplay::m_ashievedImage)
        .Field("m_unashievedImage", &ChallengePassItemDisplay::m_unashievedImage)
        .Field("m_infEnergySprite", &ChallengePassItemDisplay::m_infEnergySprite)
        .Operation("FreeClicked", &ChallengePassItemDisplay::FreeClicked)
        .Operation("PremiumClicked", &ChallengePassItemDisplay::PremiumClicked);
}

void ChallengePassItemDisplay::SetItemInternal(const ChallengePassRewardPair& item) {
    m_challengeProgress = SavedProgress();
    const Ref<ChallengePassProgress>& progress = m_challengeProgress;
    const bool reached = item.m_freeReward.status != RewardStatus::Locked;
    ContentLoader::SetSprite(reached ? m_ashievedImage : m_unashievedImage, m_levelBackground, false);
    m_levelLockImg->SetActive(!reached);
    m_levelText->SetText(Format("{0}", item.m_freeReward.index + 1));
    const auto showTaken = [](const Handle<Image>& image, const Handle<Button>& button, RewardStatus status) {
        const bool taken = status == RewardStatus::Redeemed;
        image->SetColor(taken ? Color{0.6f, 0.6f, 0.6f, 1} : Color{1, 1, 1, 1});
        button->SetInteractable(!taken);
    };
    showTaken(m_freeImage, m_freeButton, item.m_freeReward.status);
    showTaken(m_premiumImage, m_premiumButton, item.m_premiumReward.status);
    const bool premium = progress && progress->canRedeemPremium;
    m_premiumLockImage->SetActive(!premium);
    m_fadeImg->SetActive(!premium);
    if (item.m_freeReward.reward) {
        Show(m_freeRewardDisplay, m_freeRewardAmount, *item.m_freeReward.reward, true, m_infEnergySprite);
    }
    if (item.m_premiumReward.reward) {
        Show(m_premiumRewardDisplay, m_premiumRewardAmount, *item.m_premiumReward.reward, false, m_infEnergySprite);
    }
}

void ChallengePassItemDisplay::FreeClicked() {
    m_freeScaleTween->Play();
    Click({"free"});
}

void ChallengePassItemDisplay::PremiumClicked() {
    m_premiumScaleTween->Play();
    const Ref<ChallengePassProgress> progress = SavedProgress();
    if (!progress || !progress->canRedeemPremium) {
        m_lockRotateTween->Play();
        return;
    }
    Click({"premium"});
}

void ChallengePassLevelTier::Describe(Type<ChallengePassLevelTier>& type) {
    type.Base<MenuItemDisplay<>>()
        .Field("m_freeDisplayItem", &ChallengePassLevelTier::m_freeDisplayItem)
        .Field("m_premiumDisplayItem", &ChallengePassLevelTier::m_premiumDisplayItem)
        .Field("m_background", &ChallengePassLevelTier::m_background)
        .Field("m_claimedColor", &ChallengePassLevelTier::m_claimedColor)
        .Field("m_unclaimedColor", &ChallengePassLevelTier::m_unclaimedColor)
        .Field("m_levelText", &ChallengePassLevelTier::m_levelText);
}

void ChallengePassMenu::Describe(Type<ChallengePassMenu>& type) {
    type.Base<OrganizedMenu<>>()
        .Field("m_buyPremiumButton", &ChallengePassMenu::m_buyPremiumButton)
        .Field("m_scrollView", &ChallengePassMenu::m_scrollView)
        .Field("m_scrollTime", &ChallengePassMenu::m_scrollTime)
        .Field("m_scrollCurve", &ChallengePassMenu::m_scrollCurve)
        .Field("m_challengePassProgressBar", &ChallengePassMenu::m_challengePassProgressBar)
        .Field("m_challengePassProgressText", &ChallengePassMenu::m_challengePassProgressText)
        .Field("m_challengePassProgressLevelText", &ChallengePassMenu::m_challengePassProgressLevelText)
        .Field("m_challengePassTimerText", &ChallengePassMenu::m_challengePassTimerText)
        .Field("m_rewardBubble", &ChallengePassMenu::m_rewardBubble)
        .Field("m_rewardImg", &ChallengePassMenu::m_rewardImg)
        .Field("m_rewardAmount", &ChallengePassMenu::m_rewardAmount)
        .Operation("BuyPremiumClick", &ChallengePassMenu::BuyPremiumClick);
}

std::vector<ChallengePassRewardPair> ChallengePassMenu::GetChallengePassRewardStatuses(
    const ChallengePassProgress& progress) {
    std::vector<ChallengePassRewardPair> pairs;
    const std::vector<ChallengePassRewardRow>& rows = progress.RewardTable()->rewardRows;
    for (int i = 0; i < CountOf(rows); ++i) {
        const bool reached = i < progress.currentLevel;
        pairs.push_back(
            {ChallengePassProgress::CalculateRewardStatus(i, reached, false, progress.redeemedFreemium, rows.at(i)),
             ChallengePassProgress::CalculateRewardStatus(i, reached && progress.canRedeemPremium, true,
                                                          progress.redeemedPremium, rows.at(i))});
    }
    return pairs;
}

std::string ChallengePassMenu::TimeLeftText(TimeSpan left) {
    std::string text;
    if (left.Days() > 0) {
        text += Format("{0}D ", left.Days());
    }
    if (left.Hours() > 0) {
        text += Format("{0}H ", left.Hours());
    }
    if (left.Minutes() > 0) {
        text += Format("{0}M", left.Minutes());
    }
    return text;
}

void ChallengePassMenu::OnShow() {
    m_challengePassProgress = SavedProgress();
    m_rewardBubble->SetActive(false);
    if (m_challengePassProgress && m_challengePassProgress->challengePass) {
        m_allRewards = GetChallengePassRewardStatuses(*m_challengePassProgress);
        Setup(m_allRewards);
        // The record of the price may not exist yet, so every change of any is heard and sorted out.
        ResourceRecord::OnAnyResourceAdded.Add(this, &ChallengePassMenu::OnPremiumCurrencyChanged);
        ResourceRecord::OnAnyResourceRemoved.Add(this, &ChallengePassMenu::OnPremiumCurrencyChanged);
        m_headline->SetText(LocalizationExtensions::GetLocalizedName(*m_challengePassProgress->ChallengePassData()));
        RefreshBuyPremiumButton();
    } else {
        m_allRewards.clear();
        Setup({});
        m_buyPremiumButton->Owner()->SetActive(false);
    }
    OrganizedMenu::OnShow();
    m_scrollView->SetVerticalPosition(1);
    UpdateCurrentProgression();
    UpdateTimer();
    CheckForUnclaimed();
}

void ChallengePassMenu::OnHide() {
    if (m_challengePassProgress) {
        ResourceRecord::OnAnyResourceAdded.Remove(this, &ChallengePassMenu::OnPremiumCurrencyChanged);
        ResourceRecord::OnAnyResourceRemoved.Remove(this, &ChallengePassMenu::OnPremiumCurrencyChanged);
        rewardCount = 0;
        m_rewardBubble->SetActive(false);
    }
    m_challengePassProgress = nullptr;
}

void ChallengePassMenu::SetupSortOptions() {
    m_defaultSortOption.m_intParamFunc = [this](const ChallengePassRewardPair& pair) {
        return IndexSortParameter(pair);
    };
}

int ChallengePassMenu::IndexSortParameter(const ChallengePassRewardPair& pair) const {
    return CountOf(m_allRewards) - pair.m_freeReward.index;
}

void ChallengePassMenu::OnPremiumCurrencyChanged(ResourceRecord& record, int /*change*/) {
    if (m_challengePassProgress && record.resource == PremiumCost().resource) {
        RefreshBuyPremiumButton();
    }
}

void ChallengePassMenu::RefreshBuyPremiumButton() {
    m_buyPremiumButton->Owner()->SetActive(CanBuyPremium());
}

bool ChallengePassMenu::CanBuyPremium() const {
    return ChallengePassBuyableLogic::CanBuyChallengePassBuyable(
        SavedProgress(), *ResourceSaveData::Instance().inventory, *BuyableSaveData::Instance().buyableContainer);
}

void ChallengePassMenu::UpdateCurrentProgression() {
    if (!m_challengePassProgress || !m_challengePassProgress->challengePass) {
        return;
    }
    const Ptr<const ChallengePassRewardRow> next = m_challengePassProgress->NextRewardRow();
    if (!next) {
        return;
    }
    m_challengePassProgressLevelText->SetText(Format("{0}", m_challengePassProgress->currentLevel + 1));
    const float progression = m_challengePassProgress->CurrentProgression();
    m_challengePassProgressBar->SetValueQuietly(progression);
    m_challengePassProgressText->SetText(
        progression >= 1 ? "" : Format("{0} / {1}", m_challengePassProgress->currentPoints, next->pointsRequired));
}

void ChallengePassMenu::UpdateTimer() {
    if (!m_challengePassProgress || !m_challengePassProgress->challengePass) {
        m_challengePassTimerText->SetText("");
        return;
    }
    m_challengePassTimerText->SetText(
        TimeLeftText(m_challengePassProgress->challengePass->endTime - TimeWrapper::UtcNow()));
}

void ChallengePassMenu::CheckForUnclaimed() {
    const auto target = std::ranges::find_if(m_allRewards, [](const ChallengePassRewardPair& pair) {
        return pair.m_freeReward.status == RewardStatus::Unlocked ||
               pair.m_premiumReward.status == RewardStatus::Unlocked ||
               pair.m_freeReward.status == RewardStatus::Locked;
    });
    Component& runner = *EventSystemController::Instance();
    if (target != m_allRewards.end()) {
        runner.StartRoutine(ScrollToDisplay(this, static_cast<int>(target - m_allRewards.begin()), nullptr));
    } else {
        const Handle<Transform> content = m_scrollRect->Content()->GetTransform();
        runner.StartRoutine(ScrollToDisplay(
            this, 0, content->ChildCount() > 0 ? Handle<UiRect>(UiRect::Of(content->Child(0))) : nullptr));
    }
}

Routine ChallengePassMenu::ScrollToDisplay(Handle<ChallengePassMenu> menu, int childIndex, Handle<UiRect> child) {
    menu->m_scrollRect->SetVerticalPosition(1);
    menu->m_scrollRect->StopMovement();
    if (childIndex == 0) {
        co_return;
    }
    co_await EndOfFrame();
    if (!menu) {
        co_return;
    }
    const Handle<UiRect> content = menu->m_scrollRect->Content();
    if (!child && childIndex < content->GetTransform()->ChildCount()) {
        child = UiRect::Of(content->GetTransform()->Child(childIndex));
    }
    if (!child) {
        co_return;
    }
    Animate(menu->m_scrollRect, &ScrollView::SetVerticalPosition, 1.0f, menu->m_scrollRect->PositionShowing(*child).y,
            menu->m_scrollTime)
        .SetEase(menu->m_scrollCurve);
    EventSystemController::StartDisableInputTimer(menu->m_scrollTime);
}

void ChallengePassMenu::DisplayClicked(Display& display, const Display::ClickArguments& arguments) {
    if (arguments.empty()) {
        return;
    }
    const Status& status = arguments.front() == "free"      ? display.Item().m_freeReward
                           : arguments.front() == "premium" ? display.Item().m_premiumReward
                                                            : Status{};
    if (status.reward && status.status == RewardStatus::Unlocked) {
        RedeemReward(status, Handle<Display>(&display));
    }
}

void ChallengePassMenu::RedeemReward(Status status, Handle<Display> display) {
    if (m_redeemPending) {
        return;
    }
    m_redeemPending = true;
    Log::Info(Format("try redeem item {0} {1}", status.index, status.premium ? "premium" : "free"));
    ChallengePassValidation::RedeemReward(status, [self = Keep(this), status, display](const BaseResponse&) {
        self->m_redeemPending = false;
        const Ref<ChallengePassProgress> progress = SavedProgress();
        if (!progress) {
            return;
        }
        // Only a reward that is still open is paid, however the answers came.
        std::optional<Status> now = Current(*progress, status);
        if (!now || now->status != RewardStatus::Unlocked) {
            return;
        }
        // Energy from a free reward shows on the counter as its icons land, if there is a window to fly from.
        const bool shown = self->IsAlive() && self->m_challengePassProgress && display;
        const bool energyFlies = shown && !status.premium && now->rewardRow && now->rewardRow->energyGained > 0;
        if (energyFlies) {
            MergeEnergyDisplay::HoldOnHud();
        }
        ChallengePassLogic::RedeemReward(
            *progress, *now, GridSaveData::Instance().bubbles, *ResourceSaveData::Instance().inventory,
            *ResourceSaveData::Instance().workManager, *MissionSaveData::Instance().MissionContainer,
            ClaimMissionRewardParameters(SaveManager::SaveInstance()));
        if (!shown) {
            return;
        }
        const Handle<Transform> from =
            Cast<ChallengePassItemDisplay>(display)->RewardImage(status.premium)->GetTransform();
        if (!status.reward->gridItemRewards.empty()) {
            const Ptr<const GridItemData> item = status.reward->gridItemRewards.front();
            const AssetReference sprite = IGridItemScriptable::Instances[item->Id]->GetUIAssetReferenceSprite();
            FlyingRewardManager::ShowReward(
                sprite, from, 1, {.target = self->m_rewardBubble->GetTransform(), .callback = [self, sprite] {
                                      if (self->IsAlive()) {
                                          self->m_rewardBubble->SetActive(true);
                                          ContentLoader::SetSprite(sprite, self->m_rewardImg);
                                          self->m_rewardAmount->SetText(Format("{0}", ++self->rewardCount));
                                      }
                                  }});
        }
        if (energyFlies) {
            MergeEnergyDisplay::FlyToHud(SpriteContainer::Instance()->m_energySprite, from,
                                         FlyingRewardManager::RandomAmount);
        }
        self->ShowAll();
    });
}

void ChallengePassMenu::BuyPremiumClick() {
    const Ref<ChallengePassProgress> progress = SavedProgress();
    if (CanBuyPremium()) {
        BuyPremium(progress);
        return;
    }
    if (progress && progress->challengePass) {
        const ResourceAmount cost = PremiumCost();
        if (!ResourceSaveData::Instance().inventory->CanRemoveResource(cost)) {
            GuideHelper::NotEnoughResource(cost.resource, cost.amount);
            return;
        }
    }
    TooltipManager::GlobalMessage(TooltipLocalizations::PurchaseFailed());
}

void ChallengePassMenu::BuyPremium(Ref<ChallengePassProgress> progress) {
    EventSystemController::StartDisableInputTimer(5);
    ChallengePassValidation::BuyPremiumChallengePass(*progress, [self = Keep(this)](const BaseResponse&) {
        EventSystemController::ClearDisableInputTimer();
        PlayerSave& save = SaveManager::SaveInstance();
        if (!ChallengePassBuyableLogic::Purchase(
                SavedProgress(), *ResourceSaveData::Instance().inventory, *BuyableSaveData::Instance().buyableContainer,
                *MissionSaveData::Instance().MissionContainer, ClaimMissionRewardParameters(save))) {
            Log::Error("Validation said purchase was ok but logic said no. This should never happen!");
            return;
        }
        if (self->IsAlive() && self->m_challengePassProgress) {
            self->ShowAll();
        }
    });
}

void ChallengePassMenu::ShowAll() {
    m_allRewards = GetChallengePassRewardStatuses(*m_challengePassProgress);
    Setup(m_allRewards);
    RefreshBuyPremiumButton();
    UpdateCurrentProgression();
}

} // namespace Velmor
