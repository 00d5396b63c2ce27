#pragma once

#include <optional>

#include "platform/assets/AssetReference.h"
#include "platform/assets/Instantiate.h"
#include "platform/scene/Task.h"

namespace Velmor {

class Font;
class SpriteLibrary;

/// The catalogue of the current World. T is Sprite, AudioClip, Template or TextAsset. A key is the name of the asset's
/// source file without its extension, and is only ever looked up. Assets keep their addresses for the whole run.
class Assets {
public:
    /// At once, and not counted. None if there is no such asset.
    template <class T>
    static Ptr<const T> Find(std::string_view key);
    /// Throws KeyNotFoundException.
    template <class T>
    static Ptr<const T> Get(std::string_view key);
    static bool Has(std::string_view key, AssetKind kind = AssetKind::Any);

    /// Completes in a later frame, faulted if there is no such asset. A success counts as one use until Release.
    template <class T>
    static Task<Ptr<const T>> Load(AssetReference reference);
    /// Every Template or TextAsset below a folder of that name, ordered by key. Each counts as one use.
    template <class T>
    static Task<std::vector<Ptr<const T>>> LoadLabelled(std::string label);
    /// Does nothing for an asset that is not in use.
    template <class T>
    static void Release(Ptr<const T> asset) {
        ReleaseUse(asset.Get());
    }
    template <class T>
    static int UseCount(Ptr<const T> asset) {
        return CountUses(asset.Get());
    }

    /// Completes in a later frame. If the parent is destroyed meanwhile, nothing is made and the task is canceled.
    static Task<Handle<SceneObject>> InstantiateAsync(AssetReference reference, Handle<Transform> parent = nullptr,
                                                      std::optional<Placement> placement = std::nullopt);
    /// Destroys the object; ignores none.
    static void ReleaseInstance(Ptr<SceneObject> instance);

    static const SpriteLibrary& Sprites();
    static const Font& DefaultFont();

private:
    static void ReleaseUse(const void* asset);
    static int CountUses(const void* asset);
};

} // namespace Velmor
