#pragma once

#include "client/frame/recovery/DetourScene.h"

namespace Velmor {

class Label;
class PlayerSave;

/// The short scene behind which the game logs in again and replaces a save that can no longer be trusted. While one
/// reload is under way, requests for another are ignored.
class ReloadScene final : public DetourScene {
public:
    enum class FetchFromServerState {
        None = 1,
        FetchSave = 2,
        Login = 4,
        /// It fetches only if the login brings no save.
        LoginAndFetchSave = 6,
    };

    static void Describe(Type<ReloadScene>& type);

    static void LoginAndGetSaveFromServerAndLoad();
    static void LoginAndLoad();
    /// Installs this save, if it is one, and asks the server nothing.
    static void Load(Ref<PlayerSave> serverSave);
    static bool IsUnderWay();

    Routine InitializeScene() override;

private:
    static void _InternalLoad(FetchFromServerState fetchState, Ref<PlayerSave> serverSave);

    Routine ReloadGameState();
    Routine LoginServer();
    Routine GetSaveFromServer();
    Routine LoadLocalSave();
    void ShowProgress(const std::string& text) const;

    Handle<Label> m_loadingText;
};

} // namespace Velmor
