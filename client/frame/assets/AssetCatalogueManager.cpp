/*
 * Forwards instantiation and release to Assets, and keeps the version and the ready flag that Init
 * sets. The Release overloads share one helper, which skips null and, with deep logging on, writes
 * the asset's name to the log first.
 */
#include "client/frame/assets/AssetCatalogueManager.h"

#include "client/frame/KettlewickConfigurationScriptable.h"
#include "platform/assets/Catalogue.h"
#include "platform/scene/Log.h"

namespace Velmor {
namespace {

PerRun<bool> s_initialized;
PerRun<std::string> s_version;

void LogRelease(std::string_view what, const std::string& name) {
    if (Configuration().m_enableDeepAssetLogging) {
        Log::Info(Format("Trying to release {0} {1}", what, name));
    }
}

// std::invoke takes a pointer to a field as well as one to a method, so Sprite's key and the Key
// of the other types fit the same helper.
template <class T, class Name>
void ReleaseAsset(Ptr<const T> asset, Name name) {
    if (asset) {
        // Logged first, since the asset need not outlive its release.
        LogRelease("Object", std::invoke(name, *asset));
        Assets::Release(asset);
    }
}

} // namespace

// The version is there before the wait, but the flag is set last, so Initialized stays false until
// a frame has passed and the catalogue has been fetched.
Task<> AssetCatalogueManager::Init() {
    Log::Info("Initialising the asset catalogue");
    *s_version = ApplicationVersion();
    co_await NextFrame();
    Catalogue::Current();
    Log::Info("The asset catalogue is initialised");
    *s_initialized = true;
}

bool AssetCatalogueManager::Initialized() {
    return *s_initialized;
}

const std::string& AssetCatalogueManager::Version() {
    return *s_version;
}

Task<Handle<SceneObject>> AssetCatalogueManager::InstantiateAsync(AssetReference reference, Handle<Transform> parent) {
    return Assets::InstantiateAsync(std::move(reference), std::move(parent));
}

Task<Handle<SceneObject>> AssetCatalogueManager::InstantiateAsync(AssetReference reference, Vector3 position,
                                                                  Quaternion rotation, Handle<Transform> parent) {
    return Assets::InstantiateAsync(std::move(reference), std::move(parent), Placement{position, rotation});
}

void AssetCatalogueManager::Release(Ptr<const Sprite> asset) {
    ReleaseAsset(asset, &Sprite::key);
}

void AssetCatalogueManager::Release(Ptr<const AudioClip> asset) {
    ReleaseAsset(asset, &AudioClip::Key);
}

void AssetCatalogueManager::Release(Ptr<const Template> asset) {
    ReleaseAsset(asset, &Template::Key);
}

void AssetCatalogueManager::Release(Ptr<const TextAsset> asset) {
    ReleaseAsset(asset, &TextAsset::Key);
}

void AssetCatalogueManager::ReleaseInstance(Ptr<SceneObject> instance) {
    if (instance) {
        // The name has to be read here, because the release destroys the object.
        LogRelease("instance", instance->Name());
        Assets::ReleaseInstance(instance);
    }
}

} // namespace Velmor
