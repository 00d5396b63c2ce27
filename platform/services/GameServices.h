#pragma once

#include <functional>
#include <string>

#include "core/Pointers.h"

namespace Velmor {

/// The player's account with the platform's own game services.
class GameServices {
public:
    /// What the authentication service calls the provider of these accounts.
    static constexpr const char* ProviderId = "game-services";

    /// A desktop has no such account, so this refuses at once.
    static Ref<GameServices> MakeLocal();

    virtual ~GameServices() = default;

    /// Activates the services and signs the local player in. It answers exactly once.
    virtual void Authenticate(std::function<void(bool signedIn)> answer) = 0;
    virtual void SetDebugLogging(bool on) = 0;
    virtual bool IsAuthenticated() const = 0;
    /// A code by which the authentication service can tell who the player is; empty if there is none.
    virtual void RequestAuthCode(std::function<void(const std::string& code)> answer) = 0;
};

} // namespace Velmor
