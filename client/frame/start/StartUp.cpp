/*
 * Prepares a run and knows which managers start-up loads. LaunchGame installs the configuration,
 * opens the start scene and calls StartUp, which ties the rule engine's static hooks to the
 * client's log and tooltips. Later the start menu awaits LoadFirstBatch and then LoadSecondBatch,
 * which turn the name lists below into loading tasks. StartUpManagers gives out the same lists,
 * and CheckManagers compares such lists with the registered classes and the template files.
 */
#include "client/frame/start/StartUp.h"

#include <array>

#include "client/frame/scenes/SceneLoader.h"
#include "client/frame/services/VelLogger.h"
#include "client/frame/time/FramerateManager.h"
#include "client/missions/screens/MissionAnnouncements.h"
#include "client/server/ValidationRequestCallbackHandler.h"
#include "client/shop/crafting/RecipeUnlockedWindow.h"
#include "client/ui/text/Localization.h"
#include "client/ui/text/TimeSpanExtensions.h"
#include "client/ui/tooltips/TooltipManager.h"
#include "client/ui/windows/WindowManager.h"
#include "core/Files.h"
#include "core/Format.h"
#include "core/Lists.h"
#include "core/TypeInfo.h"
#include "engine/base/LogEngine.h"
#include "engine/base/StateEvent.h"
#include "engine/base/TimeWrapper.h"
#include "engine/save/SaveData.h"
#include "engine/state/base/RecordChecks.h"
#include "platform/assets/Scenes.h"
#include "platform/scene/Log.h"
#include "platform/scene/World.h"

namespace Velmor {
namespace {

// Sets the variable at once and puts the former value back when the run ends: a time drift of 5
// becomes 0 for the run and is 5 again afterwards. The variable is held by reference and so must
// outlive the run. The type_identity_t leaves T to be deduced from the variable alone, so that a
// function name or a plain 0 converts to its type.
template <class T>
void SetForRun(T& variable, std::type_identity_t<T> value) {
    AtEndOfRun([&variable, before = std::exchange(variable, std::move(value))] { variable = before; });
}

// Turns the rule engine's message into a tooltip. Without a colour the default LogColor is used,
// and the result is fully opaque either way.
void ShowRuleMessage(const std::string& message, std::optional<LogEngine::LogColor> color, float duration,
                     bool showBackground) {
    const LogEngine::LogColor tint = color.value_or(LogEngine::LogColor());
    TooltipManager::GlobalMessage(message, Color{tint.r, tint.g, tint.b, 1}, duration, showBackground);
}

// The members of a batch are awaited together, with no promise about which is done first. A
// manager that needs another one ready belongs in a later batch.
constexpr std::string_view FirstBatch[] = {"EventSystemController",
                                           "LoadingScreen",
                                           "Timer",
                                           "OrientationManager",
                                           "DiscoveryBookOrderScriptable",
                                           "MissionGuideOrderScriptable",
                                           "KettlewickNotificationSettings",
                                           "GeneralGuideSettings",
                                           "InfoSettingCollection",
                                           "FirstSceneSettings"};
/// They load before the windows, the others of the second batch beside them.
constexpr std::string_view SecondBatchFirst[] = {"StartFlowManager", "SpriteContainer", "FramerateManager",
                                                 "SceneLoader"};
constexpr std::string_view SecondBatch[] = {"ParticleManager",
                                            "SoundManager",
                                            "MusicManager",
                                            "CutsceneManager",
                                            "TooltipManager",
                                            "MissionGuideManager",
                                            "PromptManager",
                                            "ProgressionLockManager",
                                            "FlyingRewardManager",
                                            "ChallengePassManager",
                                            "DailyLiveOpsManagerMB",
                                            "MailBoxManagerMB",
                                            "DailyMissionRefreshManager",
                                            "ReloadSaveOnErrorHandler"};
/// Each of these leaves the list with the feature that brings its class.
constexpr std::array<std::string_view, 0> ComingManagers{};
/// They load their templates themselves, the one before the batches and the other among them.
constexpr std::string_view SelfLoadedManagers[] = {"StateManager", "WindowManager"};

/// The frame knows the features' managers by name only, and a program without the feature has no such class.
void StartLoading(std::vector<Task<>>& batch, std::span<const std::string_view> classNames) {
    // A name without a class is skipped, so one absent manager does not stop the rest. It is
    // logged as an error unless ComingManagers lists it, and while that list is empty every
    // missing class is logged.
    for (const std::string_view name : classNames) {
        if (TypeInfo::Find(name)) {
            batch.push_back(Singleton::Load(std::string(name)));
        } else if (!Contains(ComingManagers, name)) {
            Log::Error(Format("Start-up passes over the manager {0}, which is no class", name));
        }
    }
}

// Where a manager's template is expected, for use in problem reports: "Timer" gives
// content/templates/managers/Timer.xml. It does not look whether the file exists.
SourcePlace TemplatePlace(std::string_view name) {
    return {Format("content/templates/managers/{0}.xml", name), 1};
}

} // namespace

void LaunchGame(KettlewickConfigurationScriptable configuration) {
    // Installed before the start scene opens, since the start menu already needs the configuration
    // when it wakes, to choose the language and to decide which buttons to show.
    KettlewickConfigurationScriptable::Install(std::move(configuration));
    Scenes::Open(SceneLoader::START_SCENE);
    StartUp();
    TimeSpanUtilities::Listen();
    MissionAnnouncements::Listen();
    RecipeUnlockedWindow::Listen();
    ValidationRequestCallbackHandler::Construct();
}

// The hooks and switches below are static and would carry over into the next run, so they go
// through SetForRun. A new one should do the same.
void StartUp() {
    World::GetHost().SetFrameRateLimit(FramerateManager::DEFAULT_FRAMERATE);
    VelLogger::InitializeVelLogger();
    SetForRun(LogEngine::logFunc, Log::Info);
    SetForRun(LogEngine::logWarningFunc, Log::Warning);
    SetForRun(LogEngine::logErrorFunc, Log::Error);
    SetForRun(LogEngine::logUITooltip, ShowRuleMessage);
    RecordChecks::ForgetSetAside();
    SetForRun(CallEventState::CallEvents, true);
    SetForRun(SaveData<>::ThrowErrorIfStaticInstanceUsed, false);
    SetForRun(TimeWrapper::TimedriftSeconds, 0);
}

Task<> LoadFirstBatch() {
    std::vector<Task<>> batch;
    StartLoading(batch, FirstBatch);
    // Uses the language that the start menu set on waking, so this must not be called before the
    // language is known.
    batch.push_back(Localization::LoadMainLocalizationDictionary(Localization::CurrentLanguage()));
    return WhenAll(std::move(batch));
}

Task<> LoadSecondBatch() {
    std::vector<Task<>> batch;
    StartLoading(batch, SecondBatchFirst);
    // Stands between the two lists, so its load is called after those of SecondBatchFirst and
    // before the others. All of them are awaited as one.
    batch.push_back(WindowManager::Load());
    StartLoading(batch, SecondBatch);
    return WhenAll(std::move(batch));
}

ManagerNames StartUpManagers() {
    ManagerNames names{.coming = {std::begin(ComingManagers), std::end(ComingManagers)}};
    // The self-loaded managers are counted as loaded too, or CheckManagers would report their
    // templates as used by nothing. The arrays differ in length and therefore in type, and the
    // spans bring them under one.
    for (const std::span<const std::string_view> batch :
         {std::span<const std::string_view>(SelfLoadedManagers), std::span<const std::string_view>(FirstBatch),
          std::span<const std::string_view>(SecondBatchFirst), std::span<const std::string_view>(SecondBatch)}) {
        names.loaded.insert(names.loaded.end(), batch.begin(), batch.end());
    }
    return names;
}

// Compares names, classes and templates in three passes and gathers every problem instead of
// stopping at the first. A loaded name needs either a class or a place among the coming ones, but
// not both. Once the class arrives, the second case reports the name until it is taken off the
// coming list.
ContentProblems CheckManagers(const ManagerNames& names, const std::filesystem::path& folder) {
    ContentProblems problems;
    for (const std::string_view name : names.loaded) {
        const bool isComing = Contains(names.coming, name);
        if (!TypeInfo::Find(name) && !isComing) {
            problems.push_back({TemplatePlace(name), Format("Start-up loads \"{0}\", which is no class", name)});
        } else if (TypeInfo::Find(name) && isComing) {
            problems.push_back(
                {TemplatePlace(name), Format("\"{0}\" has its class now, so it is no longer to come", name)});
        }
    }
    // Catches an entry that excuses nothing: a coming name has an effect only if start-up tries to
    // load it.
    for (const std::string_view name : names.coming) {
        if (!Contains(names.loaded, name)) {
            problems.push_back(
                {TemplatePlace(name), Format("\"{0}\" is to come, but start-up does not load it", name)});
        }
    }
    // The other direction, from the files to the lists. A file Old.xml gives the name "Old", and
    // if no list has that name, the template is reported.
    for (const std::filesystem::path& file : FilesBelow(folder, ".xml")) {
        if (const std::string name = file.stem().string(); !Contains(names.loaded, std::string_view(name))) {
            problems.push_back({TemplatePlace(name), Format("Nothing loads the manager \"{0}\"", name)});
        }
    }
    return problems;
}

} // namespace Velmor
