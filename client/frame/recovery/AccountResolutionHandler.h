#pragma once

#include "client/frame/recovery/SaveMetadataDisplay.h"
#include "client/frame/scenes/SceneInitBehaviour.h"
#include "client/server/login/AuthManager.h"
#include "engine/protocol/responses/PlayerResponses.h"

namespace Velmor {

/// The scene in which a player whose platform account already has a save chooses between that one and the one that they
/// play. The other is disabled on the server, and the game reloads.
class AccountResolutionHandler final : public SceneInitBehaviour {
public:
    static void Describe(Type<AccountResolutionHandler>& type);

    Routine InitializeScene() override;
    /// Only the first choice counts.
    void SaveSelected(AccountResolutionSaveType type);

private:
    void OnStart() override;
    void ShowWindow();

    Routine LoadBothSaves();
    void RequestMetadata(const Ref<Authentication>& account, std::optional<SaveMetadata>& target);
    Routine ResolveAccountsRoutine(AccountResolutionSaveType type);
    void Leave(const Task<>& outcome);

    Handle<SaveMetadataDisplay> m_currentMetadataDisplay;
    Handle<SaveMetadataDisplay> m_remoteMetadataDisplay;
    std::optional<SaveMetadata> m_currentMetadata;
    std::optional<SaveMetadata> m_remoteMetadata;
    Ref<LinkCollisionData> m_collisionData;
    bool m_hasChosen = false;
};

} // namespace Velmor
