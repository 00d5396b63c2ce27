/*
 * Offers sign-in, sign-out and login as separate operations, so that each step can be tried alone.
 * The hosted services are initialised when the component wakes, and the outcome of a login is
 * written to the log.
 */
#include "client/frame/dev/DummyAnonymousLogin.h"

#include "client/frame/services/HostedServicesManager.h"
#include "client/server/login/AuthManager.h"
#include "client/server/login/PlayerInitializationValidationWrapper.h"
#include "platform/assets/Authoring.h"
#include "platform/scene/Log.h"

namespace Velmor {
namespace {

void PlayerInitialized(const PlayerLoginResponse& response) {
    Log::Info(Format("Player logged in on server with ID: {0}", response.PlayerId));
}

void PlayerInitializedFailed(const PlayerLoginResponse& response) {
    Log::Info(Format("Failed to log in on server with status {0} and message {1}", response.status,
                     response.DebugMessage.value_or("")));
}

} // namespace

// Operations are registered under these strings, so a string must stay as it is while anything
// refers to it, even if the method is renamed.
void DummyAnonymousLogin::Describe(Type<DummyAnonymousLogin>& type) {
    type.Base<Component>()
        .Operation("SignIn", &DummyAnonymousLogin::SignIn)
        .Operation("SignOut", &DummyAnonymousLogin::SignOut)
        .Operation("Login", &DummyAnonymousLogin::Login);
}

void DummyAnonymousLogin::SignIn() {
    // Needs a loaded AuthManager, whereas SignOut makes a static call without the instance.
    AuthManager::Instance()->AuthenticateAndSignInViaAnonymous_WithRetry();
}

void DummyAnonymousLogin::SignOut() {
    AuthManager::SignOutFirebase();
}

void DummyAnonymousLogin::Login() {
    PlayerInitializationValidationWrapper::Login(PlayerInitialized, PlayerInitializedFailed);
}

void DummyAnonymousLogin::OnWake() {
    HostedServicesManager::Init();
}

} // namespace Velmor
