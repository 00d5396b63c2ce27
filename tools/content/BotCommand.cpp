#include <fmt/ranges.h>

#include "client/designdata/BaseDataScriptableCollection.h"
#include "engine/base/EngineMath.h"
#include "engine/data/missions/MissionDescription.h"
#include "engine/save/PlayerSave.h"
#include "engine/state/city/Alliance.h"
#include "engine/state/city/InvestmentBuildingState.h"
#include "engine/state/missions/MissionContainer.h"
#include "engine/state/player/PlayerAvatar.h"
#include "engine/state/trust/UnlockedTrustCharacter.h"
#include "tools/bot/Bot.h"
#include "tools/content/Subcommand.h"

namespace Velmor {
namespace {

// A new player is never kept waiting for long.
constexpr TimeSpan FirstImpression = TimeSpan::FromMinutes(10);
constexpr TimeSpan FirstHour = TimeSpan::FromHours(1);
constexpr TimeSpan LongestEarlyLull = TimeSpan::FromSeconds(30);

struct Trial {
    int seeds = 20;
    std::vector<std::string> goals{"harvest_manor", "Mission_Trust_Rirarid_07_Unlock", "lucky_scratch"};
    double hours = 1;
    /// In place of the missions: the silver to earn, or the first hour's three steps.
    int silver = 0;
    bool firstHour = false;
};

using MilestonesByMission = OrderedMap<Ptr<const MissionDescription>, std::vector<Bot::Milestone>>;

std::string AsClock(TimeSpan span) {
    return fmt::format("{}:{:02}:{:02}", static_cast<int>(span.TotalHours()), span.Minutes(), span.Seconds());
}

TimeSpan LongestLull(const Bot& bot, TimeSpan before) {
    TimeSpan longest;
    for (const Bot::Lull& lull : bot.Lulls()) {
        if (lull.start < before) {
            longest = std::max(longest, lull.length);
        }
    }
    return longest;
}

/// A goal that is not a mission, and when it was reached.
struct Goal {
    std::string name;
    std::function<bool()> isReached;
    std::optional<TimeSpan> reached;
};

using TimesByGoal = OrderedMap<std::string, std::vector<TimeSpan>>;

/// The first hour of a newcomer: a trust character's first level, a level of a city building and another look.
std::vector<Goal> FirstHourGoals(const PlayerSave& save) {
    const Alliance& city = *save.allianceData->alliance;
    std::vector<std::pair<InvestmentBuildingType, int>> levels;
    for (const InvestmentBuildingType type : EnumValues<InvestmentBuildingType>) {
        if (const Ref<InvestmentBuildingState> building = city.GetInvestmentState(type)) {
            levels.emplace_back(type, building->CurrentLevel());
        }
    }
    const Ref<const PlayerAvatar> look = save.playerAvatarSaveData->playerAvatar->Copy();
    const auto& characters = save.trustCharacterSaveData->unlockedTrustCharacters;
    const auto isHigher = [&city](const auto& level) {
        return city.GetInvestmentState(level.first)->CurrentLevel() > level.second;
    };
    return {
        {"trust level", [&characters] { return Any(characters, [](const auto& one) { return one->trustLevel > 1; }); }},
        {"city level", [levels, isHigher] { return Any(levels, isHigher); }},
        {"avatar", [&save, look] { return !(*save.playerAvatarSaveData->playerAvatar == *look); }},
    };
}

std::vector<Goal> GoalsOf(const Trial& trial, const Bot& bot) {
    if (trial.firstHour) {
        return FirstHourGoals(bot.Player().Save());
    }
    return {{fmt::format("{} silver", trial.silver), [&bot, &trial] { return bot.SilverEarned() >= trial.silver; }}};
}

bool PlayGoals(int seed, const Trial& trial, TimesByGoal& times) {
    ManualClock clock(DateTime::Utc(2030, 1, 1).AddHours(seed));
    EngineMath::Seed(seed);
    Bot bot(BoardPlayer::NewSave(), clock);
    std::vector<Goal> goals = GoalsOf(trial, bot);
    const auto allReached = [&] {
        for (Goal& goal : goals) {
            if (!goal.reached && goal.isReached()) {
                goal.reached = bot.TimePlayed();
            }
        }
        return All(goals, [](const Goal& goal) { return goal.reached.has_value(); });
    };
    const bool isFinished = bot.PlayUntil(allReached, TimeSpan::FromHours(trial.hours));

    std::vector<std::string> reached;
    for (const Goal& goal : goals) {
        reached.push_back(fmt::format("{} {}", goal.name, goal.reached ? AsClock(*goal.reached) : "NOT REACHED"));
        if (goal.reached) {
            times[goal.name].push_back(*goal.reached);
        }
    }
    const TimeSpan lull = LongestLull(bot, FirstHour);
    const ShopPlayer& shop = bot.Shopkeeper();
    fmt::print(
        "seed {:2}: {} in {} actions, {} orders served for {} of {} silver; {}; longest wait in the first hour "
        "{}{}\n",
        seed, AsClock(bot.TimePlayed()), bot.Player().ActionCount(), shop.OrdersServed(), shop.SilverTaken(),
        bot.SilverEarned(), fmt::join(reached, ", "), AsClock(lull),
        lull > LongestEarlyLull ? ", which is TOO LONG" : "");
    return isFinished && lull <= LongestEarlyLull;
}

bool PlaySeed(int seed, const Trial& trial, MilestonesByMission& milestones) {
    ManualClock clock(DateTime::Utc(2030, 1, 1).AddHours(seed));
    EngineMath::Seed(seed);
    Bot bot(BoardPlayer::NewSave(), clock);
    const TimeSpan limit = TimeSpan::FromHours(trial.hours);
    const bool isFinished = All(trial.goals, [&](const std::string& goal) {
        return bot.PlayUntil(MissionDescription::instances[goal], limit);
    });
    for (const Bot::Milestone& milestone : bot.Milestones()) {
        milestones[milestone.mission].push_back(milestone);
    }

    const TimeSpan earlyLull = LongestLull(bot, FirstImpression);
    fmt::print("seed {:2}: {} in {} actions; longest wait {}, in the first ten minutes {}{}\n", seed,
               AsClock(bot.TimePlayed()), bot.Player().ActionCount(), AsClock(LongestLull(bot, limit)),
               AsClock(earlyLull), earlyLull > LongestEarlyLull ? ", which is TOO LONG" : "");
    if (!isFinished) {
        for (const Ref<ActiveMission>& mission : bot.Player().Missions().activeRegularMissions()) {
            fmt::print("  UNFINISHED: {} at {} of {}\n", mission->Description()->Name, mission->CurrentValue,
                       mission->Description()->TargetValue);
        }
    }
    return isFinished && earlyLull <= LongestEarlyLull;
}

/// The least, the median and the greatest.
std::string Spread(std::vector<TimeSpan> spans) {
    std::ranges::sort(spans);
    return fmt::format("{:>9}{:>9}{:>9}", AsClock(spans.front()), AsClock(spans[spans.size() / 2]),
                       AsClock(spans.back()));
}

void PrintMissionTimes(const MilestonesByMission& milestones) {
    constexpr std::string_view row = "{:38}{:>5}{:>30}{:>30}\n";
    fmt::print("\n");
    fmt::print(row, "mission", "seeds", "took: least, median, most", "done at: least, median, most");
    for (const auto& [mission, runs] : milestones) {
        const auto took = Select(runs, [](const Bot::Milestone& run) { return run.completed - run.started; });
        fmt::print(row, mission->Name, runs.size(), Spread(took), Spread(Select(runs, &Bot::Milestone::completed)));
    }
}

void PrintGoalTimes(const TimesByGoal& times) {
    constexpr std::string_view row = "{:38}{:>5}{:>33}\n";
    fmt::print("\n");
    fmt::print(row, "goal", "seeds", "reached at: least, median, most");
    for (const auto& [goal, reached] : times) {
        fmt::print(row, goal, reached.size(), Spread(reached));
    }
}

int Play(const Trial& trial, const std::filesystem::path& contentFolder) {
    BaseDataScriptableCollection::LoadAndInitialize(contentFolder / "design");
    MilestonesByMission milestones;
    int failures = 0;
    if (trial.silver > 0 || trial.firstHour) {
        TimesByGoal times;
        for (int seed = 1; seed <= trial.seeds; ++seed) {
            failures += PlayGoals(seed, trial, times) ? 0 : 1;
        }
        PrintGoalTimes(times);
    } else {
        for (int seed = 1; seed <= trial.seeds; ++seed) {
            failures += PlaySeed(seed, trial, milestones) ? 0 : 1;
        }
        PrintMissionTimes(milestones);
    }
    fmt::print("\n{} of {} seeds failed\n", failures, trial.seeds);
    PlayerSave::UnloadInstances();
    BaseDataScriptableCollection::Unload();
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

Subcommand::Run Prepare(CLI::App& options) {
    const auto trial = std::make_shared<Trial>();
    options.add_option("--seeds", trial->seeds, "How many games to play")->check(CLI::PositiveNumber);
    options.add_option("--until", trial->goals, "The missions to complete, in place of the opening's");
    options.add_option("--hours", trial->hours, "The game time allowed for them")->check(CLI::PositiveNumber);
    options.add_option("--silver", trial->silver, "Play until this much silver has been earned")
        ->check(CLI::PositiveNumber);
    options.add_flag("--first-hour", trial->firstHour,
                     "Play to a trust character's first level, a city building's level-up and a changed avatar");
    return [trial](const std::filesystem::path& contentFolder) { return Play(*trial, contentFolder); };
}

const Subcommand bot("bot", "Play the opening missions without gems, and print the game time of each", Prepare);

} // namespace
} // namespace Velmor
