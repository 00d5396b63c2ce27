// The challenge pass window's rewards taken: each paid once, and what it brings flown from its row.
#include "client/community/liveops/ChallengePassMenu.h"
#include "client/community/liveops/ChallengePassMenuShared.h"
#include "client/designdata/board/GridItemScriptable.h"
#include "client/frame/assets/ContentLoader.h"
#include "client/frame/save/SaveManager.h"
#include "client/frame/views/SpriteContainer.h"
#include "client/merge/energy/MergeEnergyDisplay.h"
#include "client/server/wrappers/LiveOpsValidation.h"
#include "client/ui/effects/FlyingRewardManager.h"
#include "engine/data/liveops/ChallengePassData.h"
#include "engine/logic/liveops/ChallengePassLogic.h"
#include "engine/save/GridSaveData.h"
#include "engine/save/ResourceSaveData.h"
#include "engine/save/SaveSections.h"
#include "engine/state/missions/ClaimMissionRewardParameters.h"
#include "platform/scene/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Velmor {

using namespace ChallengePassMenuShared;
namespace {

/// The reward of that row and track as the progress stands now; none if the row is not there.
std::optional<Status> Current(const ChallengePassProgress& progress, const Status& status) {
    // Looks the reward up again by its reward data, because the status a row was drawn with can be
    // out of date by the time an answer arrives.
    return progress.GetChallengePassRewardStatus(status.reward);
}

} // namespace

// The first click argument names the track, "free" or "premium". Any other value gives an empty
// Status, which has no reward and so fails the test below; locked or already redeemed rewards stop
// there too.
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
    // Set before the request goes out and cleared first thing in its callback, so every early
    // return there leaves the rows ready for another tap.
    m_redeemPending = true;
    Log::Info(Format("try redeem item {0} {1}", status.index, status.premium ? "premium" : "free"));
    // The status is captured by value, as the row it came from may be rebuilt or gone before the
    // answer. The display is held as a handle and tested before use.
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
        // Only a free reward with energy to give is animated this way: a free row with 20 energy
        // flies, while a premium reward or a row with 0 does not.
        const bool energyFlies = shown && !status.premium && now->rewardRow && now->rewardRow->energyGained > 0;
        if (energyFlies) {
            // The hold has to come before the payout below, or the counter would show the new
            // energy before any icon has flown.
            MergeEnergyDisplay::HoldOnHud();
        }
        ChallengePassLogic::RedeemReward(
            *progress, *now, GridSaveData::Instance().bubbles, *ResourceSaveData::Instance().inventory,
            *ResourceSaveData::Instance().workManager, *MissionSaveData::Instance().MissionContainer,
            ClaimMissionRewardParameters(SaveManager::SaveInstance()));
        // By now the reward is paid, whether or not the window is open. What follows is display
        // only.
        if (!shown) {
            return;
        }
        const Handle<Transform> from =
            Cast<ChallengePassItemDisplay>(display)->RewardImage(status.premium)->GetTransform();
        // Only the first grid item of the reward is flown, as a single icon. The bubble is filled
        // when that icon lands, by which time the window may have closed, hence the second IsAlive
        // test.
        if (!status.reward->gridItemRewards.empty()) {
            const Ptr<const GridItemData> item = status.reward->gridItemRewards.front();
            const AssetReference sprite = IGridItemScriptable::Instances[item->Id]->GetUIAssetReferenceSprite();
            FlyingRewardManager::ShowReward(
                sprite, from, 1, {.target = self->m_rewardBubble->GetTransform(), .callback = [self, sprite] {
                                      if (self->IsAlive()) {
                                          self->m_rewardBubble->SetActive(true);
                                          ContentLoader::SetSprite(sprite, self->m_rewardImg);
                                          // Counts landings in this window, not item amounts:
                                          // after two earlier landings, the next one shows "3".
                                          self->m_rewardAmount->SetText(Format("{0}", ++self->rewardCount));
                                      }
                                  }});
        }
        if (energyFlies) {
            MergeEnergyDisplay::FlyToHud(SpriteContainer::Instance()->m_energySprite, from,
                                         FlyingRewardManager::RandomAmount);
        }
        // The rows are rebuilt last, after the starting point of the flights has been taken from
        // the clicked row.
        self->ShowAll();
    });
}

// Rebuilds the rows from the current progress, then brings the buy button and the progress display
// into line with it. It dereferences m_challengePassProgress, so the callbacks that call it test
// that first.
void ChallengePassMenu::ShowAll() {
    m_allRewards = GetChallengePassRewardStatuses(*m_challengePassProgress);
    Setup(m_allRewards);
    RefreshBuyPremiumButton();
    UpdateCurrentProgression();
}

} // namespace Velmor
