#pragma once

#include "platform/assets/Assets.h"

namespace Velmor {

/// The game's door to the asset catalogue. T is Sprite, AudioClip, Template or TextAsset. Every load completes in a
/// later frame, and is balanced by one Release.
class AssetCatalogueManager {
public:
    static Task<> Init();
    static bool Initialized();
    /// The application's version, once initialised.
    static const std::string& Version();

    template <class T>
    static Task<Ptr<const T>> LoadAsync(AssetReference reference) {
        return Assets::Load<T>(std::move(reference));
    }
    template <class T>
    static Task<Ptr<const T>> Load(AssetReference reference) {
        return LoadAsync<T>(std::move(reference));
    }
    /// In the order of the list. It fails as a whole.
    template <class T>
    static Task<std::vector<Ptr<const T>>> LoadMultipleAsync(const std::vector<AssetReference>& references) {
        std::vector<Task<Ptr<const T>>> loads;
        for (const AssetReference& reference : references) {
            loads.push_back(LoadAsync<T>(reference));
        }
        return WhenAll(std::move(loads));
    }
    /// Everything below a folder of that name.
    template <class T>
    static Task<std::vector<Ptr<const T>>> LoadMultipleAsync(std::string label) {
        return Assets::LoadLabelled<T>(std::move(label));
    }
    /// A load that fails is logged, and calls nothing.
    template <class T>
    static void LoadWithCallback(AssetReference reference, std::function<void(Ptr<const T>)> callback,
                                 bool releaseAfter) {
        LoadAsync<T>(std::move(reference)).Then([callback, releaseAfter](const Task<Ptr<const T>>& load) {
            const Ptr<const T> asset = load.Result();
            if (callback) {
                callback(asset);
            }
            if (releaseAfter) {
                Assets::Release(asset);
            }
        });
    }

    static Task<Handle<SceneObject>> InstantiateAsync(AssetReference reference, Handle<Transform> parent = nullptr);
    static Task<Handle<SceneObject>> InstantiateAsync(AssetReference reference, Vector3 position, Quaternion rotation,
                                                      Handle<Transform> parent = nullptr);

    // These ignore none.
    static void Release(Ptr<const Sprite> asset);
    static void Release(Ptr<const AudioClip> asset);
    static void Release(Ptr<const Template> asset);
    static void Release(Ptr<const TextAsset> asset);
    /// Destroys the object.
    static void ReleaseInstance(Ptr<SceneObject> instance);
};

namespace AssetCatalogueUtility {

/// Whether both name the same asset, or both none.
inline bool MatchingGUID(const AssetReference& first, const AssetReference& second) {
    return first == second;
}

} // namespace AssetCatalogueUtility

} // namespace Velmor
