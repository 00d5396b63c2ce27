#include "client/frame/start/StartUp.h"

#include "client/frame/scenes/SceneLoader.h"
#include "client/frame/services/VelLogger.h"
#include "client/frame/time/FramerateManager.h"
#include "client/server/ValidationRequestCallbackHandler.h"
#include "client/ui/text/Localization.h"
#include "client/ui/text/TimeSpanExtensions.h"
#include "client/ui/tooltips/TooltipManager.h"
#include "client/ui/windows/WindowManager.h"
#include "core/TypeInfo.h"
#include "engine/base/LogEngine.h"
#include "engine/base/StateEvent.h"
#include "engine/base/TimeWrapper.h"
#include "engine/save/SaveData.h"
#include "platform/assets/Scenes.h"
#include "platform/scene/World.h"

namespace Velmor {
namespace {

template <class T>
void SetForRun(T& variable, std::type_identity_t<T> value) {
    AtEndOfRun([&variable, before = std::exchange(variable, std::move(value))] { variable = before; });
}

void ShowRuleMessage(const std::string& message, std::optional<LogEngine::LogColor> color, float duration,
                     bool showBackground) {
    const LogEngine::LogColor tint = color.value_or(LogEngine::LogColor());
    TooltipManager::GlobalMessage(message, Color{tint.r, tint.g, tint.b, 1}, duration, showBackground);
}

/// The frame knows the features' managers by name only, and a program without the feature has no such class.
void StartLoading(std::vector<Task<>>& batch, std::initializer_list<const char*> classNames) {
    for (const char* name : classNames) {
        if (TypeInfo::Find(name)) {
            batch.push_back(Singleton::Load(name));
        }
    }
}

} // namespace

void LaunchGame(KettlewickConfigurationScriptable configuration) {
    KettlewickConfigurationScriptable::Install(std::move(configuration));
    Scenes::Open(SceneLoader::START_SCENE);
    StartUp();
    TimeSpanUtilities::Listen();
    ValidationRequestCallbackHandler::Construct();
}

void StartUp() {
    World::GetHost().SetFrameRateLimit(FramerateManager::DEFAULT_FRAMERATE);
    VelLogger::InitializeVelLogger();
    SetForRun(LogEngine::logFunc, Log::Info);
    SetForRun(LogEngine::logWarningFunc, Log::Warning);
    SetForRun(LogEngine::logErrorFunc, Log::Error);
    SetForRun(LogEngine::logUITooltip, ShowRuleMessage);
    SetForRun(CallEventState::CallEvents, true);
    SetForRun(SaveData<>::ThrowErrorIfStaticInstanceUsed, false);
    SetForRun(TimeWrapper::TimedriftSeconds, 0);
}

Task<> LoadFirstBatch() {
    std::vector<Task<>> batch;
    StartLoading(
        batch, {"EventSystemController", "LoadingScreen", "Timer", "OrientationManager", "DiscoveryBookOrderScriptable",
                "MissionGuideOrderScriptable", "KettlewickNotificationSettings", "GeneralGuideSettings",
                "InfoSettingCollection", "FirstSceneSettings"});
    batch.push_back(Localization::LoadMainLocalizationDictionary(Localization::CurrentLanguage()));
    return WhenAll(std::move(batch));
}

Task<> LoadSecondBatch() {
    std::vector<Task<>> batch;
    StartLoading(batch, {"StartFlowManager", "SpriteContainer", "FramerateManager", "SceneLoader"});
    batch.push_back(WindowManager::Load());
    StartLoading(batch, {"ParticleManager", "SoundManager", "MusicManager", "CutsceneManager", "TooltipManager",
                         "MissionGuideManager", "PromptManager", "ProgressionLockManager", "FlyingRewardManager",
                         "ChallengePassManager", "DailyLiveOpsManagerMB", "MailBoxManagerMB",
                         "DailyMissionRefreshManager", "ReloadSaveOnErrorHandler"});
    return WhenAll(std::move(batch));
}

} // namespace Velmor
