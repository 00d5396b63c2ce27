#pragma once

#include <optional>
#include <string>

#include "platform/scene/PerRun.h"

namespace Velmor {

/// Keeps what the hosted community service needs in order to know the player. None of it is ever saved or logged.
class GetSocialManager {
public:
    /// The identity token that the game server has issued.
    static void SetJWT(std::optional<std::string> token) { *s_jwt = std::move(token); }
    static void SetPlayerIdProperty(int playerID) { *s_serverPlayerId = playerID; }

private:
    static inline PerRun<std::optional<int>> s_serverPlayerId;
    static inline PerRun<std::optional<std::string>> s_jwt;
};

} // namespace Velmor
