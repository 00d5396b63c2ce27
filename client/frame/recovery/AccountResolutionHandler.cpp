/*
 * Lets the player settle which of two colliding saves survives. Once the scene is loaded, both
 * accounts are signed in, their metadata is requested side by side, and the two panels are filled
 * and given a callback. The first valid choice starts a routine that changes the account link or
 * the sign-in and then disables the other save. Success and failure both end in Leave, which tears
 * the collision data down and reloads the game.
 */
#include "client/frame/recovery/AccountResolutionHandler.h"

#include "client/frame/recovery/ReloadScene.h"
#include "client/frame/services/HostedServicesManager.h"
#include "client/server/login/PlayerInitializationValidationWrapper.h"
#include "client/ui/text/NonGameplayLocalizations.h"
#include "client/ui/tooltips/TooltipManager.h"
#include "client/ui/windows/WindowManager.h"
#include "platform/assets/Authoring.h"
#include "platform/scene/Log.h"

namespace Velmor {
namespace {

/// Still speaks for a user after their instance has been signed in as somebody else.
class HeldToken final : public IdTokenSource {
public:
    explicit HeldToken(std::string token) : m_token(std::move(token)) {}

    // The argument is ignored: the token was fetched once and cannot be renewed here, so it serves
    // only as long as it stays valid.
    Task<std::string> GetIdToken(bool) override { co_return m_token; }

private:
    std::string m_token;
};

/// The choice stands whatever the server answers.
Task<> DisableSaveOf(Ref<IdTokenSource> account) {
    const auto request = PlayerInitializationValidationWrapper::WaitForSetSaveAsDisabled(account);
    co_await request.WaitForResponse();
}

Task<> KeepCurrent(Ref<LinkCollisionData> data) {
    co_await AuthManager::OverrideLinkWithCurrentAccount(data);
    co_await DisableSaveOf(data->RemoteAuth);
}

Task<> KeepRemote(Ref<LinkCollisionData> data) {
    // The token has to be fetched before the override. Afterwards CurrentAuth speaks for the
    // remote account, and disabling "its" save would hit the one the player chose to keep.
    const Ref<IdTokenSource> givenUp = MakeRef<HeldToken>(co_await data->CurrentAuth->GetIdToken(true));
    co_await AuthManager::OverrideCurrentAccountWithRemote(data);
    co_await DisableSaveOf(givenUp);
}

} // namespace

void AccountResolutionHandler::Describe(Type<AccountResolutionHandler>& type) {
    type.Base<SceneInitBehaviour>()
        .Field("m_currentMetadataDisplay", &AccountResolutionHandler::m_currentMetadataDisplay)
        .Field("m_remoteMetadataDisplay", &AccountResolutionHandler::m_remoteMetadataDisplay);
}

Routine AccountResolutionHandler::InitializeScene() {
    WindowManager::ClearQueue();
    co_await NextFrame();
}

void AccountResolutionHandler::OnStart() {
    SceneLoader::OnSceneLoaded->Add(this, &AccountResolutionHandler::ShowWindow);
}

void AccountResolutionHandler::ShowWindow() {
    m_collisionData = MakeRef<LinkCollisionData>();
    StartRoutine(LoadBothSaves());
}

Routine AccountResolutionHandler::LoadBothSaves() {
    const Task<> signIn = AuthManager::InitializeCollisionData(m_collisionData);
    // Waits for the end without rethrowing, so that Leave can report the error and still reload.
    co_await signIn.Completion();
    if (!m_collisionData->m_loaded) {
        Leave(signIn);
        co_return;
    }

    RequestMetadata(m_collisionData->CurrentAuth, m_currentMetadata);
    RequestMetadata(m_collisionData->RemoteAuth, m_remoteMetadata);
    // The answers may come in either order; the panels are filled only when both are there.
    co_await Until([this] { return m_currentMetadata && m_remoteMetadata; });

    m_currentMetadataDisplay->SetMetadata(m_currentMetadata.value(), AccountResolutionSaveType::Current);
    m_remoteMetadataDisplay->SetMetadata(m_remoteMetadata.value(), AccountResolutionSaveType::Remote);
    for (const Handle<SaveMetadataDisplay>& display : {m_currentMetadataDisplay, m_remoteMetadataDisplay}) {
        display->SetSelectedAction([self = Handle<AccountResolutionHandler>(this)](AccountResolutionSaveType type) {
            self->SaveSelected(type);
        });
    }
}

// The callback writes through a reference, so `target` must be a member of this handler, which the
// callback holds on to until the answer arrives.
void AccountResolutionHandler::RequestMetadata(const Ref<Authentication>& account,
                                               std::optional<SaveMetadata>& target) {
    PlayerInitializationValidationWrapper::GetSaveMetadata(
        [self = Keep(this), &target](const SaveMetadataResponse& answer) { target = answer.metadata; }, account);
}

void AccountResolutionHandler::SaveSelected(AccountResolutionSaveType type) {
    // An unexpected type is logged without using up the one choice, so the player can still tap a
    // panel.
    if (type == AccountResolutionSaveType::None) {
        HostedServicesManager::LogCrashException(
            Exception(Format("Error during account resolution. Received unexpected resolution type {0}!", type)));
    } else if (!std::exchange(m_hasChosen, true)) {
        // An empty action also makes the panel's button unresponsive, so neither save can be
        // tapped while the choice is carried out.
        m_currentMetadataDisplay->SetSelectedAction({});
        m_remoteMetadataDisplay->SetSelectedAction({});
        StartRoutine(ResolveAccountsRoutine(type));
    }
}

Routine AccountResolutionHandler::ResolveAccountsRoutine(AccountResolutionSaveType type) {
    const Task<> resolution =
        type == AccountResolutionSaveType::Current ? KeepCurrent(m_collisionData) : KeepRemote(m_collisionData);
    co_await resolution.Completion();
    co_await NextFrame();
    Leave(resolution);
}

// Shows a message only if the task ended in an exception. The teardown comes after the resolution
// has finished, because that works with the accounts held in the collision data.
void AccountResolutionHandler::Leave(const Task<>& outcome) {
    if (const std::exception_ptr error = outcome.Error()) {
        Log::Error("The accounts could not be resolved: " + MessageOf(error));
        TooltipManager::GlobalMessage(NonGameplayLocalizations::LinkFailedString());
    }
    AuthManager::TearDownCollisionData(*m_collisionData);
    ReloadScene::LoginAndGetSaveFromServerAndLoad();
}

} // namespace Velmor
