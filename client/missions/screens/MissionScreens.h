#pragma once

#include <vector>

#include "client/ui/windows/Window.h"
#include "engine/state/missions/MissionContainer.h"
#include "platform/assets/AssetReference.h"
#include "platform/scene/PerRun.h"

namespace Velmor {

class Button;
class MissionDescriptionScriptable;
class MissionDisplay;
class MissionPreview;
class TextLocalizer;
struct MissionReward;

/// Announces a finished mission and lets its rewards fly into the HUD. Its finish cutscene follows.
class MissionCompleteScreen final : public Window {
public:
    static constexpr float _showDelay = 0.6f;

    static void Describe(Type<MissionCompleteScreen>& type);

    static void Listen();
    static void QueueMissionCompletedScreen(Ptr<const MissionDescription> completedMission);
    static void QueueFinishMissionCutscene(const MissionDescriptionScriptable& asset, bool queueAfterNewMissionScreen);

    void Setup(Ptr<const MissionDescription> completedMission);
    void SetupSample() override;
    /// Hides the HUD's counters that the reward does not fill; none takes the votes back.
    void ActivateNeededDisplays(const MissionReward* reward) const;

    const Handle<Button>& ContinueButton() const { return m_continueButton; }

private:
    static Routine SetShowDelayIfWindowQueueStaysEmpty(float timeout);

    void OnShow() override;
    void OnHide() override;
    void OnWake() override;
    void OnDestroy() override;
    void OnBackButtonClicked();
    Routine ShowElements();

    Handle<Button> m_continueButton;
    float m_continueDelay = 1;
    Handle<MissionDisplay> m_missionDisplay;
    AssetReference m_energySpriteRef;
    Ptr<const MissionDescription> m_missionDescription;
};

/// A mission on the new-mission screen: its picture and what it asks.
class NewMissionDisplay final : public Component {
public:
    static void Describe(Type<NewMissionDisplay>& type);

    void SetMission(const ActiveMission& mission) const;

private:
    Handle<MissionPreview> m_missionPreview;
    Handle<TextLocalizer> m_descriptionText;
};

/// Presents the missions that have just opened: one large, or several side by side.
class NewMissionScreen final : public Window {
public:
    static constexpr float _showDelay = 0.5f;

    static void Describe(Type<NewMissionScreen>& type);

    static void Listen();
    static void QueueNewMissionScreen(const MissionContainer::Missions& newMissions);
    /// A manual call also announces the missions that wait for one.
    static void QueueNewMissionScreen(const MissionContainer::Missions& newMissions, bool useDelay, bool manualCall);
    /// Queued, and not yet set up.
    static std::vector<Ref<ActiveMission>>& QueuedMissions() { return *s_queuedMissions; }

    void Setup(const MissionContainer::Missions& newMissions);
    void SetupSample() override;

    const Handle<Button>& ContinueButton() const { return m_continueButton; }
    const std::vector<Handle<MissionDisplay>>& MissionDisplays() const { return m_missionDisplays; }

private:
    void OnShow() override;
    void OnWake() override;
    void OnDestroy() override;
    void OnBackButtonClicked();
    Routine ShowContinueButton();

    Handle<Button> m_continueButton;
    Handle<MissionDisplay> m_bigMissionDisplay;
    std::vector<Handle<MissionDisplay>> m_missionDisplays;
    float m_continueDelay = 0.5f;
    MissionContainer::Missions m_missions;

    static inline PerRun<std::vector<Ref<ActiveMission>>> s_queuedMissions;
};

/// Asks the player, after either of two milestone missions, to rate the game in the store.
class ReviewRateWindow final : public Window {
public:
    static constexpr float _showDelay = 0.6f;
    static constexpr std::string_view FirstMilestone = "TutorialMission_04_01a_ClearClipArea";
    static constexpr std::string_view SecondMilestone = "Mission_Trust_Rirarid_07_Unlock";

    static void Describe(Type<ReviewRateWindow>& type);

    static void Listen();
    static void QueueReviewRateWindows(Ptr<const MissionDescription> completedMission);

    void Setup();
    void OpenStore();
    /// Opens appUrl and, when that did not take the player out of the game for more than a second, webUrl too.
    void OpenPage(const std::string& appUrl, const std::string& webUrl);

private:
    void OnHide() override;
    void OnWake() override;
    void OnDestroy() override;
    void OnBackButtonClicked();

    Handle<Button> m_yesButton;
    Handle<Button> m_noButton;
    /// The game's page on the store's web site, for when the store app does not open.
    std::string m_storeUrl;
};

} // namespace Velmor
