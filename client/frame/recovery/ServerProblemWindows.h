#pragma once

#include "client/ui/windows/Window.h"

namespace Velmor {

class Button;
struct PlayerLoginResponse;

/// Tells of a problem with the server, and lets the player log in again after a countdown. A login that succeeds leads
/// back through the reload scene.
class ServerRetryWindow : public Window {
public:
    static void Describe(Type<ServerRetryWindow>& type);

    void TryAgainButtonClicked();
    void SocialMediaButtonClicked();

protected:
    void OnWake() override;
    void OnShow() override;

    virtual void OnLoggedIn(const PlayerLoginResponse& answer);
    void OnLoginFailed();
    void AllowRetry();

    /// In seconds.
    float m_tryAgainCooldown = 5;

private:
    Routine ReactivateTryAgainButton();

    Handle<Button> m_tryAgainButton;
    Handle<Label> m_tryAgainTimerText;
    Handle<SceneObject> m_socialMediaButton;
    bool m_isLoggingIn = false;
};

/// The server cannot be reached.
class ServerTimeoutWindow final : public ServerRetryWindow {
public:
    static void Describe(Type<ServerTimeoutWindow>& type);
};

/// The server is closed for a while.
class ServerMaintenanceWindow final : public ServerRetryWindow {
public:
    static void Describe(Type<ServerMaintenanceWindow>& type);

    ServerMaintenanceWindow() { m_tryAgainCooldown = 15; }
};

/// The login has failed. The first retry needs no wait, and the window itself installs the save and closes.
class LoginRetryWindow final : public ServerRetryWindow {
public:
    static void Describe(Type<LoginRetryWindow>& type);

private:
    void OnShow() override { AllowRetry(); }
    void OnLoggedIn(const PlayerLoginResponse& answer) override;
    void OnSaveInstalled(bool success, const std::string& message);
};

/// The server no longer takes this version of the game.
class OutdatedVersionWindow final : public Window {
public:
    static void Describe(Type<OutdatedVersionWindow>& type);

    void DownloadNewUpdateButtonClicked();
};

} // namespace Velmor
