/*
 * Looks assets up in the current Catalogue and counts their uses. Get builds on Find and turns a
 * missing asset into an exception; the Load functions wait a frame, get the asset through Prepare
 * and count it in the catalogue's uses, keyed by address. Releasing takes one use off again. The
 * counts are bookkeeping: neither Find nor Get looks at them, and a release frees no asset here.
 */
#include "platform/assets/Assets.h"

#include "core/Format.h"
#include "core/Lists.h"
#include "platform/assets/Catalogue.h"

namespace Velmor {
namespace {

/// Does what could fail, so that a load which succeeds gives an asset that can be used.
template <class T>
Ptr<const T> Prepare(std::string_view key) {
    const Ptr<const T> asset = Assets::Get<T>(key);
    if constexpr (std::same_as<T, Template>) {
        // The result is dropped: a template whose blueprint cannot be had throws here, before a
        // use is counted.
        asset->GetBlueprint();
    }
    return asset;
}

} // namespace

template <class T>
Ptr<const T> Assets::Find(std::string_view key) {
    return Catalogue::Current().Find<T>(key);
}

template <class T>
Ptr<const T> Assets::Get(std::string_view key) {
    const Ptr<const T> asset = Find<T>(key);
    if (!asset) {
        throw KeyNotFoundException(Format("There is no {0} \"{1}\"", NounFor(KindOfAsset<T>), key));
    }
    return asset;
}

bool Assets::Has(std::string_view key, AssetKind kind) {
    // Any tries each kind, templates and texts first; a hit there saves the sprite and sound
    // libraries from being made.
    const auto wants = [kind](AssetKind candidate) { return kind == candidate || kind == AssetKind::Any; };
    return (wants(AssetKind::Template) && Find<Template>(key)) || (wants(AssetKind::Text) && Find<TextAsset>(key)) ||
           (wants(AssetKind::Sprite) && Find<Sprite>(key)) || (wants(AssetKind::Sound) && Find<AudioClip>(key));
}

template <class T>
Task<Ptr<const T>> Assets::Load(AssetReference reference) {
    co_await NextFrame();
    const Ptr<const T> asset = Prepare<T>(reference.Key());
    ++Catalogue::Current().uses[asset.Get()];
    co_return asset;
}

template <class T>
Task<std::vector<Ptr<const T>>> Assets::LoadLabelled(std::string label) {
    co_await NextFrame();
    // All are prepared before the first is counted, so if one throws, no use is left behind.
    const std::vector<Ptr<const T>> assets = Select(Catalogue::Current().KeysLabelled<T>(label), Prepare<T>);
    for (const Ptr<const T> asset : assets) {
        ++Catalogue::Current().uses[asset.Get()];
    }
    co_return assets;
}

Task<Handle<SceneObject>> Assets::InstantiateAsync(AssetReference reference, Handle<Transform> parent,
                                                   std::optional<Placement> placement) {
    co_await NextFrame();
    // An identity without a live object means a parent that was given and has since been
    // destroyed; with no parent at all the instance is still made.
    if (parent.Identity() && !parent) {
        throw TaskCanceledException();
    }
    co_return Instantiate(reference.Key(), parent, placement);
}

void Assets::ReleaseInstance(Ptr<SceneObject> instance) {
    if (instance) {
        instance->Destroy();
    }
}

const SpriteLibrary& Assets::Sprites() {
    return Catalogue::Current().Sprites();
}

const Font& Assets::DefaultFont() {
    return Catalogue::Current().DefaultFont();
}

void Assets::ReleaseUse(const void* asset) {
    auto& uses = Catalogue::Current().uses;
    // Two loads count 2: the first release leaves 1, the second erases the entry. Unlike [], find
    // adds no entry for an asset that is not in use.
    if (const auto match = uses.find(asset); match != uses.end() && --match->second == 0) {
        uses.erase(match);
    }
}

int Assets::CountUses(const void* asset) {
    const auto& uses = Catalogue::Current().uses;
    const auto match = uses.find(asset);
    return match != uses.end() ? match->second : 0;
}

// The templates are defined in this file, so a type used elsewhere needs its instantiation here.
// LoadLabelled has the two kinds that KeysLabelled is specialised for.
template Ptr<const Sprite> Assets::Find(std::string_view);
template Ptr<const Sprite> Assets::Get(std::string_view);
template Task<Ptr<const Sprite>> Assets::Load(AssetReference);

template Ptr<const AudioClip> Assets::Find(std::string_view);
template Ptr<const AudioClip> Assets::Get(std::string_view);
template Task<Ptr<const AudioClip>> Assets::Load(AssetReference);

template Ptr<const Template> Assets::Find(std::string_view);
template Ptr<const Template> Assets::Get(std::string_view);
template Task<Ptr<const Template>> Assets::Load(AssetReference);
template Task<std::vector<Ptr<const Template>>> Assets::LoadLabelled(std::string);

template Ptr<const TextAsset> Assets::Find(std::string_view);
template Ptr<const TextAsset> Assets::Get(std::string_view);
template Task<Ptr<const TextAsset>> Assets::Load(AssetReference);
template Task<std::vector<Ptr<const TextAsset>>> Assets::LoadLabelled(std::string);

} // namespace Velmor
