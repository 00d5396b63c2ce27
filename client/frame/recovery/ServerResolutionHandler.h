#pragma once

#include "client/frame/recovery/DetourScene.h"

namespace Velmor {

enum class ResolutionReason { None, TimeOut, OutdatedVersion, ServerLoginFail, ServerMaintenance };

/// The scene in which the player waits out a problem with the server, behind the window that tells of it.
class ServerResolutionHandler final : public DetourScene {
public:
    static void Describe(Type<ServerResolutionHandler>& type);

    /// Takes the player there, unless they are there or on their way.
    static void Resolve(ResolutionReason reason);
    /// None once its window has been asked for.
    static ResolutionReason PendingReason();

    void GoToPreviousScene();

private:
    void OnStart() override;
    void ShowWindow();
};

} // namespace Velmor
