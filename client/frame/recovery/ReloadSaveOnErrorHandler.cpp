/*
 * Listens for three kinds of server error and answers each with a reload, unless the current scene
 * is on one of two blacklists. Out-of-sync and unhandled errors fetch the save again, while a
 * missing login only logs in.
 */
#include "client/frame/recovery/ReloadSaveOnErrorHandler.h"

#include "client/frame/KettlewickConfigurationScriptable.h"
#include "client/frame/recovery/ReloadScene.h"
#include "client/server/ValidationRequestCallbackHandler.h"
#include "core/Lists.h"
#include "platform/assets/Authoring.h"

namespace Velmor {

void ReloadSaveOnErrorHandler::Describe(Type<ReloadSaveOnErrorHandler>& type) {
    type.Base<Component>()
        .Field("m_blacklistedScenesCatalogue", &ReloadSaveOnErrorHandler::m_blacklistedScenesCatalogue)
        .Field("m_blacklistedScenesNonCatalogue", &ReloadSaveOnErrorHandler::m_blacklistedScenesNonCatalogue);
}

bool ReloadSaveOnErrorHandler::SceneBlacklisted() const {
    // Looked up when the error arrives, so what counts is the scene being played then, not the one
    // that sent the request. Either list is enough: one matches by reference, the other by name.
    const auto isCurrent = [](const AssetReference& scene) { return scene == SceneLoader::CurrentSceneRef(); };
    return Any(m_blacklistedScenesCatalogue, isCurrent) ||
           Contains(m_blacklistedScenesNonCatalogue, SceneLoader::CurrentSceneName());
}

void ReloadSaveOnErrorHandler::OnInit() {
    // The reloads started here change the scene, and this object must outlive that to hear later
    // errors.
    Owner()->KeepAcrossScenes();
    ValidationRequestCallbackHandler::OnSaveOutOfSyncError->Add(this,
                                                                &ReloadSaveOnErrorHandler::SaveOutOfSyncErrorCallback);
    ValidationRequestCallbackHandler::OnUnhandledError->Add(this, &ReloadSaveOnErrorHandler::UnhandledErrorCallback);
    ValidationRequestCallbackHandler::OnNotLoggedInError->Add(this,
                                                              &ReloadSaveOnErrorHandler::NotLoggedInErrorCallback);
}

void ReloadSaveOnErrorHandler::SaveOutOfSyncErrorCallback() {
    // The configuration switch holds back only reloads that fetch the save; the login below does
    // not consult it.
    if (!SceneBlacklisted() && !Configuration().m_preventGetSaveServerOnError) {
        ReloadScene::LoginAndGetSaveFromServerAndLoad();
    }
}

void ReloadSaveOnErrorHandler::NotLoggedInErrorCallback() {
    if (!SceneBlacklisted()) {
        ReloadScene::LoginAndLoad();
    }
}

} // namespace Velmor
