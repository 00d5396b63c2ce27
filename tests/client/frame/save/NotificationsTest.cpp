/*
 * Checks which reminders the game leaves with the platform when the player goes away. The tests
 * set up energy, workers or settings, send a change of focus through the host and read the
 * scheduled reminders back as minutes from now. Losing the focus schedules them and gaining it
 * cancels them, so AfterLeaving goes through both to start from nothing.
 */
#include <map>

#include "client/frame/notifications/KettlewickNotificationSettings.h"
#include "client/frame/notifications/NotificationManager.h"
#include "client/ui/text/Localization.h"
#include "engine/data/missions/MissionDescription.h"
#include "engine/state/board/FreeEnergyScratchState.h"
#include "engine/state/resources/WorkManager.h"
#include "engine/state/resources/WorkerInfo.h"
#include "platform/services/Notifications.h"
#include "platform/services/Service.h"
#include "tests/client/frame/save/SaveStoreTest.h"
#include "tests/support/engine/RulesTest.h"

namespace Velmor {
namespace {

using enum NotificationType;
using Minutes = std::map<NotificationType, int>;

class NotificationsTest : public SaveStoreTest {
protected:
    // Full energy leaves no energy reminder due, so an untouched fixture yields the absences
    // alone.
    NotificationsTest() {
        clock.SetUtcOffset(TimeSpan::FromHours(-5));
        Start();
        Await(Localization::LoadMainLocalizationDictionary("en"));
        Load({"KettlewickNotificationSettings"});
        NotificationManager::Instance()->Init();
        Work().SetMaxEnergy();
    }

    static WorkManager& Work() { return *ResourceSaveData::Instance().workManager; }
    /// Changes the focus, and gives the minutes until each reminder.
    Minutes After(HostEvent::Kind focus) {
        host.Push({.kind = focus});
        RunFrames();
        Minutes due;
        for (const Notification& notification : Service<Notifications>::Get().Scheduled()) {
            // Fire times are local. With the clock five hours behind UTC, a mix-up of the two
            // would shift the result by 300 minutes.
            const int minutes = RoundToInt((notification.fireTime - clock.LocalNow()).TotalMinutes());
            // The id is the type, so a second reminder of the same type fails here.
            EXPECT_TRUE(due.emplace(static_cast<NotificationType>(notification.id), minutes).second);
        }
        return due;
    }
    Minutes AfterLeaving() {
        After(HostEvent::Kind::FocusGained);
        return After(HostEvent::Kind::FocusLost);
    }

    // These are 3, 7 and 14 days of 1,440 minutes.
    const Minutes absences{
        {ThreeDaysWithoutLoginIn, 4320}, {SevenDaysWithoutLoginIn, 10080}, {FourteenDaysWithoutLoginIn, 20160}};
};

TEST_F(NotificationsTest, OnlyWhatIsHalfAnHourAwayIsAnnounced) {
    const auto addWorker = [this](int minutes) {
        const Ref<ActiveWorker> worker = MakeRef<ActiveWorker>();
        worker->infoExpiration = clock.UtcNow().AddMinutes(minutes);
        Work().workerInfos.push_back(worker);
    };
    // The worker and the energy are both 29 minutes from done, one short of the half hour.
    addWorker(29);
    Work().UseEnergy(29 * Work().CurrentEnergyPerMinute());
    EXPECT_EQ(AfterLeaving(), absences);

    addWorker(90);
    addWorker(45);
    // These 11 minutes come on top of the 29, so the energy is full in 40. Of the workers at 29,
    // 45 and 90 minutes, the soonest that is far enough away is announced.
    Work().UseEnergy(11 * Work().CurrentEnergyPerMinute());
    const Ref<FreeEnergyScratchState> ticket = MakeRef<FreeEnergyScratchState>();
    // With one hour gone and 300 minutes left, the ticket comes round six hours after its
    // activation.
    ticket->activationTime = clock.UtcNow().AddHours(-1);
    Work().freeEnergyScratchStates = {ticket};
    Minutes expected{{MergeEnergyIsFull, 40}, {WorkerFinished, 45}, {FreeScratchTicketAvailable, 300}};
    expected.insert(absences.begin(), absences.end());
    EXPECT_EQ(AfterLeaving(), expected);
    EXPECT_THAT(complaints, testing::IsEmpty()) << "Each has its text";
}

TEST_F(NotificationsTest, LeavingTwiceSchedulesOnceAndReturningOrSwitchingOffCancels) {
    AfterLeaving();
    EXPECT_EQ(After(HostEvent::Kind::FocusLost), absences);
    EXPECT_THAT(After(HostEvent::Kind::FocusGained), testing::IsEmpty());

    AfterLeaving();
    PlayerSettings::SetGameplayNotificationsEnabled(false);
    // No change of focus comes before this check, so the switch itself has to cancel.
    EXPECT_THAT(Service<Notifications>::Get().Scheduled(), testing::IsEmpty());
    EXPECT_THAT(AfterLeaving(), testing::IsEmpty());
}

TEST_F(NotificationsTest, AnOpenMissionBlocksItsKindAndNoSaveBlocksAll) {
    AddDesign<MissionDescription>(50, "gate");
    // The mission is not completed, so the seven-day reminder is held back. Kinds without an entry
    // are not affected.
    KettlewickNotificationSettings::Instance()->m_notificationSettings = {{SevenDaysWithoutLoginIn, "gate"}};
    EXPECT_EQ(AfterLeaving(), (Minutes{{ThreeDaysWithoutLoginIn, 4320}, {FourteenDaysWithoutLoginIn, 20160}}));
    SaveManager::Unload();
    EXPECT_THAT(AfterLeaving(), testing::IsEmpty());
}

} // namespace
} // namespace Velmor
