/*
 * Measures how a bot fares in the opening hour of a game. Each goal is a closure set against the
 * save as it stood when the object was made. While the bot plays, asking its stop condition also
 * stamps every goal newly found reached with the time. The verdict and the one-line summary are
 * then drawn from those stamps and from the bot's lulls, both shifted by the time that had been
 * played before the bot took over.
 */
#include "tools/bot/FirstHour.h"

#include <fmt/ranges.h>

#include "core/Lists.h"
#include "engine/save/PlayerSave.h"
#include "engine/state/city/Alliance.h"
#include "engine/state/city/InvestmentBuildingState.h"
#include "engine/state/player/PlayerAvatar.h"
#include "engine/state/trust/UnlockedTrustCharacter.h"

namespace Velmor {
namespace {

// The closures refer into the save, its city and its list of neighbours, so these must outlive the
// goals. The starting levels and the starting look are held by value, as they must not move with
// the game.
std::vector<FirstHour::Goal> GoalsOf(const PlayerSave& save) {
    const Alliance& city = *save.allianceData->alliance;
    std::vector<std::pair<InvestmentBuildingType, int>> levels;
    for (const InvestmentBuildingType type : EnumValues<InvestmentBuildingType>) {
        // A building without a state is left out, so `isHigher` looks up only those that had one
        // at the start.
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

} // namespace

std::string AsClock(TimeSpan span) {
    // The hours are the whole span and do not wrap at a day: 25 hours, 3 minutes and 4 seconds
    // give 25:03:04.
    return fmt::format("{}:{:02}:{:02}", static_cast<int>(span.TotalHours()), span.Minutes(), span.Seconds());
}

FirstHour::FirstHour(Bot& bot, TimeSpan played) : m_bot(bot), m_played(played), m_goals(GoalsOf(bot.Player().Save())) {}

bool FirstHour::AllReached() {
    // A stamp is set once and kept, even if the goal's condition should cease to hold.
    for (Goal& goal : m_goals) {
        if (!goal.reached && goal.isReached()) {
            goal.reached = TimePlayed();
        }
    }
    return All(m_goals, [](const Goal& goal) { return goal.reached.has_value(); });
}

// The whole of the first hour is played, however early the goals are reached, so that each of its waits is seen.
bool FirstHour::Play(TimeSpan limit) {
    // The bot counts from its own making, so the time before it is taken off: a limit of 3 hours
    // after 10 minutes played leaves it 2:50.
    m_bot.PlayUntil([this] { return AllReached() && TimePlayed() >= Length; }, std::max(limit, Length) - m_played);
    // `AllReached` has to come first: it stamps what was reached last, and only when it is true
    // may each `reached` be dereferenced.
    return AllReached() && All(m_goals, [&](const Goal& goal) { return *goal.reached <= limit; }) &&
           LongestWait() <= LongestLull;
}

TimeSpan FirstHour::LongestWait() const {
    TimeSpan longest;
    for (const Bot::Lull& lull : m_bot.Lulls()) {
        // Only the start of a lull matters: one that begins at 59:50 and lasts a minute counts
        // with its full minute.
        if (m_played + lull.start < Length) {
            longest = std::max(longest, lull.length);
        }
    }
    return longest;
}

TimeSpan FirstHour::TimePlayed() const {
    return m_played + m_bot.TimePlayed();
}

std::string FirstHour::Summary() const {
    const auto reached = Select(m_goals, [](const Goal& goal) {
        return fmt::format("{} {}", goal.name, goal.reached ? AsClock(*goal.reached) : "NOT REACHED");
    });
    const TimeSpan wait = LongestWait();
    return fmt::format("{}; longest wait in the first hour {}{}", fmt::join(reached, ", "), AsClock(wait),
                       wait > LongestLull ? ", which is TOO LONG" : "");
}

} // namespace Velmor
