#pragma once

#include "client/frame/Singleton.h"
#include "client/frame/scenes/SceneLoader.h"

namespace Velmor {

/// Starts a reload when an answer shows that the save or the login is no longer good.
class ReloadSaveOnErrorHandler final : public SingletonComponent<ReloadSaveOnErrorHandler> {
public:
    static void Describe(Type<ReloadSaveOnErrorHandler>& type);

    /// In such a scene it does nothing.
    bool SceneBlacklisted() const;

private:
    void OnInit() override;

    void SaveOutOfSyncErrorCallback();
    void UnhandledErrorCallback() { SaveOutOfSyncErrorCallback(); }
    void NotLoggedInErrorCallback();

    std::vector<SceneReference> m_blacklistedScenesCatalogue;
    std::vector<std::string> m_blacklistedScenesNonCatalogue;
};

} // namespace Velmor
