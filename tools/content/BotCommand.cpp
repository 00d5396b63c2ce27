/*
 * Plays new games with a bot on a simulated clock and prints how much game time each goal took,
 * for a range of seeds. Prepare binds the command's options to a Trial, and Play loads the design
 * data, plays one game per seed and prints a table of the spread. A seed either completes the
 * listed missions in PlaySeed, or goes through PlayGoals for a sum of silver or the first hour.
 * The games share nothing but the maps in which the times are gathered. One failed seed is enough
 * to make the command's exit code a failure.
 */
#include <fmt/format.h>

#include "client/designdata/BaseDataScriptableCollection.h"
#include "engine/base/EngineMath.h"
#include "engine/data/missions/MissionDescription.h"
#include "engine/save/PlayerSave.h"
#include "engine/state/missions/MissionContainer.h"
#include "tools/bot/FirstHour.h"
#include "tools/content/Subcommand.h"

namespace Velmor {
namespace {

// A new player is never kept waiting for long.
constexpr TimeSpan FirstImpression = TimeSpan::FromMinutes(10);

// The missions in goals count only while silver is 0 and firstHour is false. If both of those are
// set, firstHour wins and the silver target is ignored.
struct Trial {
    int seeds = 20;
    std::vector<std::string> goals{"harvest_manor", "Mission_Trust_Rirarid_07_Unlock", "lucky_scratch"};
    double hours = 1;
    /// In place of the missions: the silver to earn, or the first hour's three steps.
    int silver = 0;
    bool firstHour = false;
};

using MilestonesByMission = OrderedMap<Ptr<const MissionDescription>, std::vector<Bot::Milestone>>;

// A lull belongs to the span in which it starts and counts with its whole length. With a limit of
// ten minutes, one that starts at minute 9 and lasts 30 minutes gives 30, not 1.
TimeSpan LongestLull(const Bot& bot, TimeSpan before) {
    TimeSpan longest;
    for (const Bot::Lull& lull : bot.Lulls()) {
        if (lull.start < before) {
            longest = std::max(longest, lull.length);
        }
    }
    return longest;
}

using TimesByGoal = OrderedMap<std::string, std::vector<TimeSpan>>;

// Passes only if the silver was earned in time and no lull that began in the first hour exceeds
// the limit, so a game that reaches its target can still fail.
bool PlaySilver(const Trial& trial, Bot& bot, TimesByGoal& times) {
    const bool isFinished =
        bot.PlayUntil([&] { return bot.SilverEarned() >= trial.silver; }, TimeSpan::FromHours(trial.hours));
    const std::string goal = fmt::format("{} silver", trial.silver);
    if (isFinished) {
        // Recorded on success only, so the seeds column of the table tells how many games got
        // there.
        times[goal].push_back(bot.TimePlayed());
    }
    const TimeSpan lull = LongestLull(bot, FirstHour::Length);
    fmt::print("{} {}; longest wait in the first hour {}{}", goal,
               isFinished ? AsClock(bot.TimePlayed()) : "NOT REACHED", AsClock(lull),
               lull > FirstHour::LongestLull ? ", which is TOO LONG" : "");
    return isFinished && lull <= FirstHour::LongestLull;
}

bool PlayFirstHour(const Trial& trial, Bot& bot, TimesByGoal& times) {
    FirstHour hour(bot);
    const bool isFinished = hour.Play(TimeSpan::FromHours(trial.hours));
    // Goals reached are kept even if the hour as a whole fails, while the longest wait below is
    // recorded for every seed. The rows of the table can therefore count different numbers of
    // seeds.
    for (const FirstHour::Goal& goal : hour.Goals()) {
        if (goal.reached) {
            times[goal.name].push_back(*goal.reached);
        }
    }
    times["longest wait"].push_back(hour.LongestWait());
    fmt::print("{}", hour.Summary());
    return isFinished;
}

bool PlayGoals(int seed, const Trial& trial, TimesByGoal& times) {
    // Each seed also starts at another hour: seed 5 at 05:00 UTC on the first day, seed 24 at
    // midnight of the second.
    ManualClock clock(DateTime::Utc(2030, 1, 1).AddHours(seed));
    EngineMath::Seed(seed);
    Bot bot(BoardPlayer::NewSave(), clock);
    fmt::print("seed {:2}: ", seed);
    const bool isFinished = trial.firstHour ? PlayFirstHour(trial, bot, times) : PlaySilver(trial, bot, times);
    const ShopPlayer& shop = bot.Shopkeeper();
    fmt::print("; {} in {} actions, {} orders served for {} of {} silver\n", AsClock(bot.TimePlayed()),
               bot.Player().ActionCount(), shop.OrdersServed(), shop.SilverTaken(), bot.SilverEarned());
    return isFinished;
}

bool PlaySeed(int seed, const Trial& trial, MilestonesByMission& milestones) {
    ManualClock clock(DateTime::Utc(2030, 1, 1).AddHours(seed));
    // Seeding comes before the save and the bot are made, so that random draws during their making
    // repeat with the seed too.
    EngineMath::Seed(seed);
    Bot bot(BoardPlayer::NewSave(), clock);
    const TimeSpan limit = TimeSpan::FromHours(trial.hours);
    // The missions are played in the order given and on the same bot, so each one starts from the
    // game that the one before it left.
    const bool isFinished = All(trial.goals, [&](const std::string& goal) {
        return bot.PlayUntil(MissionDescription::instances[goal], limit);
    });
    // Milestones of an unfinished game are gathered as well, so a mission's row may count fewer
    // seeds than were played.
    for (const Bot::Milestone& milestone : bot.Milestones()) {
        milestones[milestone.mission].push_back(milestone);
    }

    // Only this early lull can fail the seed. The longest over the whole limit is printed for
    // information.
    const TimeSpan earlyLull = LongestLull(bot, FirstImpression);
    fmt::print("seed {:2}: {} in {} actions; longest wait {}, in the first ten minutes {}{}\n", seed,
               AsClock(bot.TimePlayed()), bot.Player().ActionCount(), AsClock(LongestLull(bot, limit)),
               AsClock(earlyLull), earlyLull > FirstHour::LongestLull ? ", which is TOO LONG" : "");
    if (!isFinished) {
        for (const Ref<ActiveMission>& mission : bot.Player().Missions().activeRegularMissions()) {
            fmt::print("  UNFINISHED: {} at {} of {}\n", mission->Description()->Name, mission->CurrentValue,
                       mission->Description()->TargetValue);
        }
    }
    return isFinished && earlyLull <= FirstHour::LongestLull;
}

/// The least, the median and the greatest.
std::string Spread(std::vector<TimeSpan> spans) {
    // Sorts its own copy. The list must not be empty, which holds because the callers' maps get an
    // entry only together with its first value. For an even count the median is the upper of the
    // middle two: of 20 spans, the one at index 10.
    std::ranges::sort(spans);
    return fmt::format("{:>9}{:>9}{:>9}", AsClock(spans.front()), AsClock(spans[spans.size() / 2]),
                       AsClock(spans.back()));
}

void PrintMissionTimes(const MilestonesByMission& milestones) {
    // Headings and values share this format so that the columns line up. Spread gives three fields
    // of 9, so 27 characters, which fit into a column of 30.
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
        // Printed before the design data is unloaded below, because the mission names are read
        // from it.
        PrintMissionTimes(milestones);
    }
    fmt::print("\n{} of {} seeds failed\n", failures, trial.seeds);
    PlayerSave::UnloadInstances();
    BaseDataScriptableCollection::Unload();
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

Subcommand::Run Prepare(CLI::App& options) {
    // Shared, because the options write into the Trial when the command line is parsed, after this
    // function has returned, and the returned function reads it later still.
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
