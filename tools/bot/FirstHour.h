#pragma once

#include <functional>
#include <optional>
#include <string>

#include "tools/bot/Bot.h"

namespace Velmor {

/// A newcomer's first hour: a neighbour's first trust level, a level of a city building and another look, each at the
/// time into the game that it was reached, with no wait in the first hour longer than `LongestLull`:
///
///     FirstHour hour(bot, timeBeforeTheBot);
///     hour.Play(TimeSpan::FromHours(3));
///     fmt::print("{}\n", hour.Summary());
class FirstHour {
public:
    static constexpr TimeSpan Length = TimeSpan::FromHours(1);
    static constexpr TimeSpan LongestLull = TimeSpan::FromSeconds(30);

    struct Goal {
        std::string name;
        std::function<bool()> isReached;
        /// Since the game began.
        std::optional<TimeSpan> reached;
    };

    /// The goals are set against the save as the bot finds it, after `played` of the game.
    FirstHour(Bot& bot, TimeSpan played = {});

    /// Plays at least the first hour. True if every goal was reached by `limit` into the game, and no wait in the first
    /// hour was too long.
    bool Play(TimeSpan limit);
    const std::vector<Goal>& Goals() const { return m_goals; }
    /// Of those that began in the first hour.
    TimeSpan LongestWait() const;
    /// Since the game began.
    TimeSpan TimePlayed() const;
    /// One line: the time of each goal and the longest wait.
    std::string Summary() const;

private:
    bool AllReached();

    Bot& m_bot;
    TimeSpan m_played;
    std::vector<Goal> m_goals;
};

/// As a clock shows it, hours:minutes:seconds.
std::string AsClock(TimeSpan span);

} // namespace Velmor
