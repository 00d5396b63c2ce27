/*
 * Runs the daily missions page: a list of mission cards, one extra card for finishing the whole
 * day, a row of streak days and a countdown to the next set. The tab builds its cards from the
 * streak state in the save and keeps them for reuse, hiding those it does not need. Claims come
 * back to it through callbacks: a mission card reports a single claim, the extra card raises an
 * event for the day's reward, and the tab then refreshes the parts that changed. While the page is
 * shown a timer tick updates the countdown and asks for the next set once time has run out. A
 * static flag, raised when missions are added and lowered when the page is shown, feeds the
 * notification.
 */
#include "client/missions/daily/DailyMissions.h"

#include "client/designdata/ResourceScriptable.h"
#include "client/designdata/board/GridItemScriptable.h"
#include "client/designdata/missions/DailyMissionStreakDataScriptable.h"
#include "client/frame/KettlewickConfigurationScriptable.h"
#include "client/frame/assets/ContentLoader.h"
#include "client/frame/time/Timer.h"
#include "client/frame/views/SpriteContainer.h"
#include "client/merge/energy/MergeEnergyDisplay.h"
#include "client/merge/grid/Board.h"
#include "client/missions/daily/DailyMissionRefreshManager.h"
#include "client/missions/screens/MissionPreview.h"
#include "client/server/wrappers/ProgressValidation.h"
#include "client/ui/effects/FlyingRewardManager.h"
#include "client/ui/resources/RewardDisplays.h"
#include "client/ui/sound/SoundManager.h"
#include "client/ui/text/CatalogueText.h"
#include "client/ui/text/TextLocalizer.h"
#include "client/ui/text/TimeSpanExtensions.h"
#include "client/ui/tooltips/TooltipManager.h"
#include "core/Lists.h"
#include "engine/base/TimeWrapper.h"
#include "engine/data/missions/DailyMissionStreakData.h"
#include "engine/data/missions/MissionDescription.h"
#include "engine/data/resources/Resource.h"
#include "engine/logic/missions/DailyMissions.h"
#include "engine/protocol/responses/MissionResponses.h"
#include "engine/state/missions/ActiveMission.h"
#include "engine/state/missions/MissionContainer.h"
#include "platform/assets/Authoring.h"
#include "platform/assets/Instantiate.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ScrollView.h"

namespace Velmor {
namespace {

const CatalogueText<> Today{"General", "menu_today"};
const CatalogueText<> StreakComplete{"Missions", "daily_streakComplete"};
constexpr float StreakMessageSeconds = 2;

// The streak is dereferenced without a test, so the save must hold one before any display here is
// set up or refreshed.
const DailyMissionStreak& Streak() {
    return *Board::Missions().dailyMissionStreak;
}

int ChainLength() {
    return CountOf(DailyMissionStreakData::instance->MissionStreakChain);
}

} // namespace

void DailyMissionFakeDisplay::Describe(Type<DailyMissionFakeDisplay>& type) {
    type.Base<Component>()
        .Field("m_claimButton", &DailyMissionFakeDisplay::m_claimButton)
        .Field("m_missionPreview", &DailyMissionFakeDisplay::m_missionPreview)
        .Field("m_alreadyClaimedOverlay", &DailyMissionFakeDisplay::m_alreadyClaimedOverlay)
        .Operation("ClaimButtonClicked", &DailyMissionFakeDisplay::ClaimButtonClicked);
}

// Has to run before the card is of use: it picks the icon from the streak data, then UpdateDisplay
// fills in the state. Running it again is fine, and the tab does so on each rebuild.
void DailyMissionFakeDisplay::Setup() {
    m_streakData = DailyMissionStreakDataScriptable::First();
    m_missionPreview->SetIcons(m_streakData->m_streakMissionImageRef, AssetReference());
    UpdateDisplay();
}

// Redraws from the save alone, so it can be called after any change. A claimed reward wins over
// the counter. Otherwise, with a total of 5, a counter of 2 shows "2/5" and no button, while a
// counter of 5 shows "5/5" and the button.
void DailyMissionFakeDisplay::UpdateDisplay() const {
    const DailyMissionStreak& streak = Streak();
    if (streak.streakRewardClaimed) {
        m_claimButton->Owner()->SetActive(false);
        m_missionPreview->ShowProgress(false);
        m_alreadyClaimedOverlay->Owner()->SetActive(true);
        return;
    }
    const int total = DailyMissionStreakData::instance->TotalDailyMissions();
    m_missionPreview->ShowProgress(true);
    m_missionPreview->SetProgress(Format("{0}/{1}", streak.dailyMissionCounter, total));
    // At least the total, not exactly equal, so a counter that runs past it still leaves the
    // reward claimable.
    m_claimButton->Owner()->SetActive(streak.dailyMissionCounter >= total);
    m_alreadyClaimedOverlay->Owner()->SetActive(false);
}

// The rules are asked again on the click, so a press that comes when the reward cannot be claimed
// changes nothing. The order matters: the save is changed first, then the card is redrawn, then
// listeners are told, because the tab's StreakReached works from the streak as it stands after the
// claim.
void DailyMissionFakeDisplay::ClaimButtonClicked() {
    MissionContainer& container = Board::Missions();
    if (!MissionLogic::CanClaimStreakRewards(container)) {
        return;
    }
    // Claiming the streak hands back mission ids, and their rewards are paid by the second call.
    // Dropping the result would leave those missions unpaid.
    const MissionIds completed = MissionLogic::ClaimStreakRewards(container, Board::RewardParameters());
    MissionLogic::ClaimMissionRewards(container, completed, Board::RewardParameters());
    UpdateDisplay();
    OnStreakRewardReceived.Raise();
    MissionValidationWrapper::ClaimDailyMissionStreakReward([](const BaseResponse&) {});
}

void DailyMissionStreakDisplay::Describe(Type<DailyMissionStreakDisplay>& type) {
    type.Base<Component>()
        .Field("m_currentStreakIndicator", &DailyMissionStreakDisplay::m_currentStreakIndicator)
        .Field("m_indicatorText", &DailyMissionStreakDisplay::m_indicatorText)
        .Field("m_displayImg", &DailyMissionStreakDisplay::m_displayImg)
        .Field("m_checkMarkImg", &DailyMissionStreakDisplay::m_checkMarkImg);
}

// The index is a zero-based place in the streak chain; `at` throws if it lies outside. The picture
// comes from the first resource reward, or from the first grid item when there are no resources.
// With neither, the image is left as it was.
void DailyMissionStreakDisplay::Setup(int streakRewardIndex) const {
    const DailyMissionStreakReward& reward =
        DailyMissionStreakData::instance->MissionStreakChain.at(static_cast<size_t>(streakRewardIndex));
    if (!reward.resourceRewards.empty()) {
        ContentLoader::SetSprite(ResourceScriptable::Instances[*reward.resourceRewards.front().resource]->m_spriteRef,
                                 m_displayImg);
    } else if (!reward.gridItemRewards.empty()) {
        ContentLoader::SetSprite(
            GridItemScriptable::Instances[*reward.gridItemRewards.front()]->GetUIAssetReferenceSprite(), m_displayImg);
    }
    const DailyMissionStreak& streak = Streak();
    // A claim moves currentStreak on by one, so today has two forms. With currentStreak 2 and
    // nothing claimed, index 2 is today and unchecked. After the claim currentStreak is 3, and
    // index 2 is still today, now checked, while index 3 stays unmarked until the claimed flag is
    // cleared.
    const bool today = (streakRewardIndex == streak.currentStreak && !streak.streakRewardClaimed) ||
                       (streak.currentStreak == streakRewardIndex + 1 && streak.streakRewardClaimed);
    m_currentStreakIndicator->SetActive(today);
    if (today) {
        m_checkMarkImg->SetEnabled(streak.streakRewardClaimed);
        m_indicatorText->SetText(Today());
    } else {
        // Days before the current streak are done: with currentStreak 2, indexes 0 and 1 are
        // checked and index 3 is not.
        m_checkMarkImg->SetEnabled(streakRewardIndex < streak.currentStreak);
    }
}

// Reads the answer back from the indicator, so it means something only after Setup has run.
// IsChecked does the same with the check mark.
bool DailyMissionStreakDisplay::IsToday() const {
    return m_currentStreakIndicator->IsActiveSelf();
}

bool DailyMissionStreakDisplay::IsChecked() const {
    return m_checkMarkImg->IsEnabled();
}

// Gives back the sprite that Setup requested through ContentLoader.
void DailyMissionStreakDisplay::OnDestroy() {
    ContentLoader::ReleaseSprite(m_displayImg);
}

void DailyMissionsTab::Describe(Type<DailyMissionsTab>& type) {
    type.Base<Tab>()
        .Field("m_resetText", &DailyMissionsTab::m_resetText)
        .Field("m_nextDayButton", &DailyMissionsTab::m_nextDayButton)
        .Field("m_switchMenuTabSound", &DailyMissionsTab::m_switchMenuTabSound)
        .Field("m_streakDisplayTemplate", &DailyMissionsTab::m_streakDisplayTemplate)
        .Field("m_streakDisplayInstanceParent", &DailyMissionsTab::m_streakDisplayInstanceParent)
        .Field("m_scrollRect", &DailyMissionsTab::m_scrollRect)
        .Field("m_missionDisplayTemplate", &DailyMissionsTab::m_missionDisplayTemplate)
        .Field("m_fakeMissionDisplayTemplate", &DailyMissionsTab::m_fakeMissionDisplayTemplate)
        .Field("m_missionDisplayInstanceParent", &DailyMissionsTab::m_missionDisplayInstanceParent)
        .Operation("NextDayButtonPressed", &DailyMissionsTab::NextDayButtonPressed);
}

// Static, so new missions are noticed even when no tab exists. The handler is taken off again at
// the end of the run, so that a later run does not start with it still attached.
void DailyMissionsTab::Listen() {
    MissionContainer::OnDailyMissionsAdded.Add(MissionContainer_OnDailyMissionsAdded);
    AtEndOfRun([] { MissionContainer::OnDailyMissionsAdded.Remove(MissionContainer_OnDailyMissionsAdded); });
}

void DailyMissionsTab::MissionContainer_OnDailyMissionsAdded(const MissionContainer::Missions&) {
    *s_newMissionsUnseen = true;
}

// Two separate reasons: a set that has not been looked at, or a finished mission still waiting to
// be claimed. Opening the page clears the first; the second lasts until the mission leaves the
// active list or is no longer complete.
bool DailyMissionsTab::ShouldShowNotification() {
    return *s_newMissionsUnseen || Any(Board::Missions().activeDailyMissions(),
                                       [](const Ref<ActiveMission>& mission) { return mission->MissionComplete(); });
}

bool DailyMissionsTab::IsUnlocked() const {
    return DailyMissionStreakDataScriptable::First()->DailyMissionsUnlocked(Board::Missions());
}

void DailyMissionsTab::OnWake() {
    // Offline every request draws a new set, so a shipped game must not ask at will.
    m_nextDayButton->Owner()->SetActive(Configuration().IsTestMode());
}

void DailyMissionsTab::OnShow(bool) {
    *s_newMissionsUnseen = false;
    UpdateMissionDisplays();
    UpdateStreakDisplays();
    SoundManager::Play(m_switchMenuTabSound);
    ShowResetText(true);
    // Removing first keeps a single subscription if the page is shown twice without being disabled
    // in between; otherwise each tick would run twice.
    Timer::OnTimerTick->Remove(this, &DailyMissionsTab::TimerTick);
    Timer::OnTimerTick->Add(this, &DailyMissionsTab::TimerTick);
    // Fills in the countdown now, so that it does not show old text until the first tick.
    TimerTick();
}

// A hidden page needs no countdown, and it also stops asking for the next day until it is shown
// again.
void DailyMissionsTab::OnDisable() {
    Tab::OnDisable();
    Timer::OnTimerTick->Remove(this, &DailyMissionsTab::TimerTick);
}

void DailyMissionsTab::OnDestroy() {
    // The extra card is made on the first UpdateMissionDisplays, so a tab that was never shown has
    // none.
    if (m_fakeDisplayInstance) {
        m_fakeDisplayInstance->OnStreakRewardReceived.RemoveAll(this);
    }
}

void DailyMissionsTab::ShowResetText(bool shown) const {
    m_resetText->Owner()->SetActive(shown);
}

void DailyMissionsTab::TimerTick() {
    const TimeSpan left = Streak().nextDailyMissions - TimeWrapper::UtcNow();
    // A day that runs out while its page is open gives way to the next day's errands, which are due now.
    if (left <= TimeSpan() && !m_askedForNextDay) {
        // The flag takes the result of the call: if nothing was due it stays false and a later
        // tick tries again. The tab is held by a handle that is tested in the callback, because it
        // may be gone when the answer arrives.
        m_askedForNextDay = DailyMissionRefreshManager::AskIfDue([self = Handle<DailyMissionsTab>(this)] {
            if (self) {
                self->m_askedForNextDay = false;
                self->UpdateDisplays();
            }
        });
    }
    // Clamped at zero, so five seconds past the deadline reads as no time left and not as a
    // negative time.
    m_resetText->UpdateText(TimeSpanExtensions::GetDisplayString(std::max(left, TimeSpan())));
}

void DailyMissionsTab::UpdateDisplays() {
    UpdateMissionDisplays();
    UpdateStreakDisplays();
}

// Rebuilds the list in the order finished, unfinished, extra card, claimed. Suppose the day's ids
// are 4, 7 and 9, where 7 is claimed and 9 is finished: active becomes 9, 4 and claimed is 7, so
// the page reads 9, 4, extra card, 7.
void DailyMissionsTab::UpdateMissionDisplays() {
    m_scrollRect->SetVerticalPosition(1);
    const MissionContainer& container = Board::Missions();
    const auto activeOf = [&](int id) {
        return FirstOrDefault(container.activeDailyMissions(),
                              [id](const Ref<ActiveMission>& mission) { return mission->MissionDescriptionId == id; });
    };
    std::vector<int> active;
    std::vector<int> claimed;
    for (const int id : Streak().currentStreakMissions) {
        if (activeOf(id)) {
            // An id of the day that is no longer active counts as claimed. A claimed id that
            // occurs twice in the list gets one card.
            active.push_back(id);
        } else if (!Contains(claimed, id)) {
            claimed.push_back(id);
        }
    }
    // The key is false for a finished mission, and false sorts before true, so those ready to
    // claim come first. The lookup cannot come back empty here, since an id entered this list only
    // after it was found.
    SortBy(active, [&](int id) { return !activeOf(id)->MissionComplete(); });
    std::vector<int> ids = active;
    Append(ids, claimed);

    // Made once and kept. The subscription sits inside the branch so that rebuilding the list does
    // not add a second one, which would run StreakReached twice for one claim.
    if (!m_fakeDisplayInstance) {
        m_fakeDisplayInstance = Clone(m_fakeMissionDisplayTemplate, m_missionDisplayInstanceParent);
        m_fakeDisplayInstance->OnStreakRewardReceived.Add(this, &DailyMissionsTab::StreakReached);
    }
    m_fakeDisplayInstance->Setup();

    for (int index = 0; index < CountOf(ids); ++index) {
        // The index grows by one, so at most one card is missing at this point and testing for
        // equality is enough.
        if (index == CountOf(m_displayInstances)) {
            m_displayInstances.push_back(Clone(m_missionDisplayTemplate, m_missionDisplayInstanceParent));
        }
        const Handle<DailyMissionDisplay>& display = m_displayInstances[index];
        display->Owner()->SetActive(true);
        display->GetTransform()->SetSiblingIndex(index);
        display->SetupFromMissionDescription(MissionDescription::GetInstance(ids[index]), true);
        // Must come after the setup call above, which clears the callback.
        display->SetMissionCompletedAction(
            [self = Handle<DailyMissionsTab>(this)](Ptr<const MissionDescription> mission) {
                if (self) {
                    self->DailyMissionCompleted(mission);
                }
            });
    }
    // Placed after the loop because the position depends on the active flag that each card's setup
    // has just written.
    m_fakeDisplayInstance->GetTransform()->SetSiblingIndex(PositionIndexBetweenCompletedAndNonCompletedMissions());
    // With 5 cards from an earlier set and 3 ids now, cards 3 and 4 are hidden and kept for a
    // later rebuild.
    for (int index = CountOf(ids); index < CountOf(m_displayInstances); ++index) {
        m_displayInstances[index]->Owner()->SetActive(false);
    }
}

// Relies on the cards being ordered with active ones first, as UpdateMissionDisplays lays them
// out. Active, active, claimed gives 2; if all are active the result is the number of cards, which
// puts the extra card behind them.
int DailyMissionsTab::PositionIndexBetweenCompletedAndNonCompletedMissions() const {
    for (int index = 0; index < CountOf(m_displayInstances); ++index) {
        if (!m_displayInstances[index]->IsActiveMission()) {
            return index;
        }
    }
    return CountOf(m_displayInstances);
}

// Reuses its displays the same way as the mission list, with one for each day of the streak chain.
// Every visible day is set up again because a claim can change both the marker and the check
// marks.
void DailyMissionsTab::UpdateStreakDisplays() {
    const int days = ChainLength();
    for (int index = 0; index < days; ++index) {
        if (index == CountOf(m_streakDisplayInstances)) {
            m_streakDisplayInstances.push_back(Clone(m_streakDisplayTemplate, m_streakDisplayInstanceParent));
        }
        m_streakDisplayInstances[index]->Owner()->SetActive(true);
        m_streakDisplayInstances[index]->Setup(index);
    }
    for (int index = days; index < CountOf(m_streakDisplayInstances); ++index) {
        m_streakDisplayInstances[index]->Owner()->SetActive(false);
    }
}

// Does not rebuild the list, so the card just claimed keeps its place until the next
// UpdateMissionDisplays. The extra card exists by now, since it is made before any mission card
// receives this callback.
void DailyMissionsTab::DailyMissionCompleted(Ptr<const MissionDescription>) {
    UpdateTabButton();
    m_fakeDisplayInstance->UpdateDisplay();
}

void DailyMissionsTab::StreakReached() {
    // The claim has counted the day already.
    const int paid = std::min(Streak().currentStreak - 1, ChainLength() - 1);
    TooltipManager::MenuMessage(StreakComplete(), std::nullopt, StreakMessageSeconds);
    if (paid >= 0) {
        const DailyMissionStreakReward& reward =
            DailyMissionStreakData::instance->MissionStreakChain.at(static_cast<size_t>(paid));
        // Only the first resource flies, from the row of days. A day that pays grid items alone
        // shows the message and no flight.
        if (!reward.resourceRewards.empty()) {
            const ResourceAmount& first = reward.resourceRewards.front();
            FlyingRewardManager::ShowReward(*first.resource, m_streakDisplayInstanceParent, first.amount);
        }
    }
    UpdateStreakDisplays();
    UpdateTabButton();
}

// Goes straight to the request, without the unlocked and due tests of AskIfDue, so a new set can
// be drawn at any moment. The test mode check is repeated here because hiding the button in OnWake
// does not stop a direct call.
void DailyMissionsTab::NextDayButtonPressed() {
    if (!Configuration().IsTestMode()) {
        return;
    }
    MissionValidationWrapper::GetDailyMissions(
        [self = Handle<DailyMissionsTab>(this)](const GetDailyMissionsResponse& answer) {
            MissionLogic::GenerateDailyMissionsClient(Board::Missions(), answer.selectedMissions, answer.nextMissions);
            // The save is updated even if the tab has gone in the meantime; only the redraw
            // depends on it.
            if (self) {
                self->UpdateMissionDisplays();
                self->UpdateStreakDisplays();
            }
        });
}

} // namespace Velmor
