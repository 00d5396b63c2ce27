#pragma once

#include <functional>
#include <vector>

#include "client/missions/daily/DailyMissionDisplay.h"
#include "client/ui/windows/tabs/Tab.h"
#include "engine/state/missions/MissionContainer.h"
#include "platform/assets/AssetReference.h"
#include "platform/scene/PerRun.h"

namespace Velmor {

class DailyMissionStreakDataScriptable;
class Image;
class Label;
class ScrollView;
class SceneObject;

/// The streak reward, listed like a mission: it counts the day's claims and is claimed once all are in.
class DailyMissionFakeDisplay final : public Component {
public:
    static void Describe(Type<DailyMissionFakeDisplay>& type);

    void Setup();
    void UpdateDisplay() const;
    void DailyMissionCompleted(Ptr<const MissionDescription>) const { UpdateDisplay(); }
    void ClaimButtonClicked();

    Event<> OnStreakRewardReceived;

private:
    Handle<Button> m_claimButton;
    Handle<MissionPreview> m_missionPreview;
    Handle<Image> m_alreadyClaimedOverlay;
    Ptr<const DailyMissionStreakDataScriptable> m_streakData;
};

/// One day of the streak: its reward, and whether it is done or today.
class DailyMissionStreakDisplay final : public Component {
public:
    static void Describe(Type<DailyMissionStreakDisplay>& type);

    void Setup(int streakRewardIndex) const;

    bool IsToday() const;
    bool IsChecked() const;

private:
    void OnDestroy() override;

    Handle<SceneObject> m_currentStreakIndicator;
    Handle<Label> m_indicatorText;
    Handle<Image> m_displayImg;
    Handle<Image> m_checkMarkImg;
};

/// The page of the day's missions, with the streak and the time until the next set.
class DailyMissionsTab final : public Tab {
public:
    static void Describe(Type<DailyMissionsTab>& type);

    static void Listen();
    /// A new set that the player has not looked at, or a mission ready to claim.
    static bool ShouldShowNotification();
    static bool HasShowedNewMissions() { return !*s_newMissionsUnseen; }

    bool IsUnlocked() const override;
    bool HasNotification() const override { return ShouldShowNotification(); }

    void ShowResetText(bool shown) const;
    void TimerTick();
    void UpdateDisplays();
    void UpdateMissionDisplays();
    void UpdateStreakDisplays();
    void DailyMissionCompleted(Ptr<const MissionDescription> mission);
    void StreakReached();
    /// Asks for the next set at once. Offline that draws a new set each time, so only a test build has the button.
    void NextDayButtonPressed();
    /// After the entries of active missions, before the claimed ones.
    int PositionIndexBetweenCompletedAndNonCompletedMissions() const;

    const std::vector<Handle<DailyMissionDisplay>>& Displays() const { return m_displayInstances; }
    const Handle<DailyMissionFakeDisplay>& StreakEntry() const { return m_fakeDisplayInstance; }
    const std::vector<Handle<DailyMissionStreakDisplay>>& StreakDays() const { return m_streakDisplayInstances; }

private:
    static void MissionContainer_OnDailyMissionsAdded(const MissionContainer::Missions&);

    void OnShow(bool firstCall) override;
    void OnHide() override {}
    void OnWake() override;
    void OnDisable() override;
    void OnDestroy() override;

    Handle<TextLocalizer> m_resetText;
    Handle<Button> m_nextDayButton;
    AssetReference m_switchMenuTabSound;
    Handle<DailyMissionStreakDisplay> m_streakDisplayTemplate;
    Handle<Transform> m_streakDisplayInstanceParent;
    std::vector<Handle<DailyMissionStreakDisplay>> m_streakDisplayInstances;
    Handle<ScrollView> m_scrollRect;
    Handle<DailyMissionDisplay> m_missionDisplayTemplate;
    Handle<DailyMissionFakeDisplay> m_fakeMissionDisplayTemplate;
    Handle<Transform> m_missionDisplayInstanceParent;
    std::vector<Handle<DailyMissionDisplay>> m_displayInstances;
    Handle<DailyMissionFakeDisplay> m_fakeDisplayInstance;
    /// The day ran out while the page was shown, and the next day's set has been asked for.
    bool m_askedForNextDay = false;

    /// From the arrival of a set until the page is shown.
    static inline PerRun<bool> s_newMissionsUnseen;
};

} // namespace Velmor
