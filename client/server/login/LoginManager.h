#pragma once

#include <functional>

#include "core/Pointers.h"

namespace Velmor {
struct PlayerLoginResponse;
} // namespace Velmor

/// How screens sign the player in and log them in. It adds what the player sees of a failure, and tells everybody who
/// has logged in.
namespace Velmor::LoginManager {

/// It may be empty.
using LoginCallback = std::function<void(bool success)>;

void AuthLoginAuto(LoginCallback loginCallback);
/// No social network is asked: it signs in anonymously.
void AuthLoginFacebook(LoginCallback loginCallback);
void AuthLoginAnonymous(LoginCallback loginCallback);
void HandleLoginCallback(bool success, const LoginCallback& loginCallback);

/// A failure gives no answer, and then leads to the server-resolution scene.
void ServerLogin(std::function<void(bool success, Ptr<const PlayerLoginResponse> answer)> loginCallback);

} // namespace Velmor::LoginManager
