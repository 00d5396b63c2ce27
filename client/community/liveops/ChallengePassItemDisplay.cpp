/*
 * Fills one row of the pass window from a ChallengePassRewardPair and turns clicks on its two
 * rewards into item clicks. SetItemInternal draws the level, the locks and the taken state, then
 * hands each track's reward to Show, which picks a picture and an amount. FreeClicked and
 * PremiumClicked pass the track on as "free" or "premium" through Click; the row itself redeems
 * nothing. The premium side depends on canRedeemPremium in the saved progress as well as on the
 * status in the pair.
 */
#include "client/community/liveops/ChallengePassItemDisplay.h"

#include "client/community/liveops/ChallengePassMenuShared.h"
#include "client/frame/assets/ContentLoader.h"
#include "client/ui/resources/RewardDisplays.h"
#include "client/ui/text/TimeSpanExtensions.h"
#include "client/ui/tweens/UIRotateTween.h"
#include "client/ui/tweens/UIScaleTween.h"
#include "core/Lists.h"
#include "engine/data/liveops/ChallengePassData.h"
#include "platform/assets/Authoring.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"

namespace Velmor {

using namespace ChallengePassMenuShared;
namespace {

// Shows one thing per reward, the first that applies: grid items, then resources, then infinite
// energy. Three grid items give the picture of the first and "x3", the length of the list; a
// resource gives its own amount instead, so one entry of 50 reads "x50". The energy case is for a
// reward with neither list filled, and the caller decides through orInfiniteEnergy whether that
// reading is allowed.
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
    // The free status decides whether the level is reached. The premium one would not do, since
    // GetChallengePassRewardStatuses treats premium rewards as not reached until the premium track
    // is bought, whatever the player's level.
    const bool reached = item.m_freeReward.status != RewardStatus::Locked;
    ContentLoader::SetSprite(reached ? m_ashievedImage : m_unashievedImage, m_levelBackground, false);
    m_levelLockImg->SetActive(!reached);
    // The index counts from 0, so the first row is shown as level 1. ObjectNameSuffix uses the
    // same numbering.
    m_levelText->SetText(Format("{0}", item.m_freeReward.index + 1));
    // A redeemed reward is greyed to 0.6 and can't be pressed again. Locked and Unlocked look the
    // same here and both stay pressable, so whoever handles the click has to deal with a locked
    // reward too.
    const auto showTaken = [](const Handle<Image>& image, const Handle<Button>& button, RewardStatus status) {
        const bool taken = status == RewardStatus::Redeemed;
        image->SetColor(taken ? Color{0.6f, 0.6f, 0.6f, 1} : Color{1, 1, 1, 1});
        button->SetInteractable(!taken);
    };
    showTaken(m_freeImage, m_freeButton, item.m_freeReward.status);
    showTaken(m_premiumImage, m_premiumButton, item.m_premiumReward.status);
    // Missing progress counts as not premium, so the lock and the fade stay on. Both follow the
    // purchase and not the level: a player with premium sees them gone even on rows not yet
    // reached.
    const bool premium = progress && progress->canRedeemPremium;
    m_premiumLockImage->SetActive(!premium);
    m_fadeImg->SetActive(!premium);
    if (item.m_freeReward.reward) {
        // An empty reward on the free track is presented as infinite energy, while the premium
        // call below passes false and never gets that picture.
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
    // Reads the save again instead of using m_challengeProgress, which dates from when the row was
    // filled. The saved progress may have been replaced or cleared since then.
    const Ref<ChallengePassProgress> progress = SavedProgress();
    if (!progress || !progress->canRedeemPremium) {
        // Without premium the lock shakes and the click ends here, so listeners to the row's
        // clicks hear nothing of it. The scale tween above plays in either case.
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

} // namespace Velmor
