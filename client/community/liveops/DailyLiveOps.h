#pragma once

#include "client/frame/Singleton.h"
#include "client/ui/windows/Window.h"
#include "core/time/DateTime.h"
#include "core/time/TimeSpan.h"
#include "engine/base/TimeWrapper.h"
#include "platform/scene/PerRun.h"

namespace Velmor {

class DailyBuffData;
class DailyBuffState;
class Image;
class MissionDescription;
class TextLocalizer;
class UITimer;

/// Asks the server for the day's buffs every four hours, once the player has done the missions that open them.
class DailyLiveOpsManagerMB final : public SingletonComponent<DailyLiveOpsManagerMB> {
public:
    /// An answer has been applied.
    static inline PerRun<Event<>> OnUpdateDailyLiveOpsState;

    static void Describe(Type<DailyLiveOpsManagerMB>& type);

    /// Of the active buffs, the one that ends last; of two that end together, the earlier in the list.
    static Ref<DailyBuffState> GetBuffStateWithLeastTimeLeftClient();
    static void MockInit() {}

    void UpdateDailyLiveOpsState();
    bool MissionRequirementsComplete() const { return m_missionReqComplete; }

private:
    void OnInit() override;
    void OnDestroy() override;
    void InitialLoad();
    void CheckMissionReq();
    void OnMissionComplete(Ptr<const MissionDescription> mission);
    void OnTimerTick();

    std::vector<Ptr<const MissionDescription>> m_missionsToComplete;
    DateTime m_lastUpdatePoll = TimeWrapper::MinValue;
    TimeSpan m_pollingIntervall = TimeSpan::FromHours(4);
    bool m_missionReqComplete = false;
};

/// The buff of the day on the main screen, with the time it has left.
class DailyLiveOpsButton final : public Component {
public:
    static void Describe(Type<DailyLiveOpsButton>& type);

    void UpdateUI();
    void ClickButton();
    void NotificationCheck() {}

private:
    void OnStart() override;
    void OnDestroy() override;

    Handle<SceneObject> m_notif;
    Handle<UITimer> m_timer;
    Handle<SceneObject> m_parent;
    Handle<Image> m_image;
    Ref<DailyBuffState> m_buffState;
};

/// What one buff does, inside its popup. Each buff has such an object of its own.
class DailyLiveOpTemplate final : public Component {
public:
    static void Describe(Type<DailyLiveOpTemplate>& type);

    /// False for a buff of a kind that this game does not know, which has nothing to show.
    bool Setup(const DailyBuffData& buff);

private:
    Handle<TextLocalizer> m_buffValueLocalizer;
};

/// A buff, explained, with the time it has left.
class DailyLiveOpsPopup final : public Window {
public:
    static void Describe(Type<DailyLiveOpsPopup>& type);

    void Setup(Ref<DailyBuffState> buffState);

private:
    void OnHide() override;
    void TemplateLoaded(Handle<SceneObject> loaded);
    void Timer_OnTimerTick();

    Handle<TextLocalizer> m_timerText;
    Handle<Transform> m_instanceParent;
    Ref<DailyBuffState> m_buffState;
    Handle<DailyLiveOpTemplate> m_instance;
    Handle<SceneObject> m_instanceObject;
};

} // namespace Velmor
