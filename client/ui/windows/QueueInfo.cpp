/*
 * Looks up a queue priority by name in a small fixed table, going through it from the top until a
 * name matches.
 */
#include "client/ui/windows/QueueInfo.h"

#include "core/Format.h"
#include "platform/scene/Log.h"

namespace Velmor::QueueInfo {
namespace {

constexpr std::pair<std::string_view, int> Priorities[] = {
    {"QualityItemCraftedWindow", 1006}, {"TrustTokenReceivedWindow", 1005},
    {"RecipeLevelUpWindow", 1004},      {"MissionCompleteScreen", 1003},
    {"RecipeUnlockedWindow", 1002},     {"CutsceneManager", 1001},
    {"NewMissionScreen", 1000},         {"LevelUpScreen", 999},
    {"ReviewRateWindow", 998},          {"TooltipManager", 998},
    {"MergeMapTutorial", 200},          {"ShopTutorial", 200},
    {"FirstTimeAllianceJoinMenu", 100}, {"StartFlowBuyableStep", 99},
};

} // namespace

// A class named LevelUpScreen with a modifier of 2 ends up at 999 + 2 = 1001. An unlisted one with
// a modifier of 5 gets the warning and a priority of 5.
int GetBasePriority(std::string_view type) {
    for (const auto& [name, priority] : Priorities) {
        if (name == type) {
            return priority;
        }
    }
    Log::Warning(Format("QueueInfo doesn't define a priority for type {0}, will return 0", type));
    return 0;
}

} // namespace Velmor::QueueInfo
