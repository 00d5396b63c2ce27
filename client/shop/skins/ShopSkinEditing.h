#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "client/designdata/shop/ShopSkinScriptables.h"
#include "core/OrderedMap.h"
#include "engine/protocol/BaseResponse.h"
#include "platform/assets/Catalogue.h"
#include "platform/math/Vectors.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Routine.h"

namespace Velmor {

class Button;
class SceneObject;
class ShopControllerMB;
class TilePlaceableControllerMB;

/// What the floor-skin mode and the wallpaper mode share. Each place of the shop that wears a skin (a floor tile, a
/// wall) wears one as saved, one as applied but not yet saved, and one as shown; a place with no saved skin wears the
/// default one.
namespace ShopSkinEditing {

/// How long the first press of apply-all waits for the second.
inline constexpr float ConfirmSeconds = 2;

template <class Place>
using SkinMap = OrderedMap<Place, int>;
template <class Place>
using SkinChanges = OrderedMap<int, std::vector<Place>>;

/// The map that the shop grid's part `owner` keeps, itself rather than a copy; it keeps that part alive.
template <class Owner, class Place>
Ref<SkinMap<Place>> SavedMap(const Ref<Owner>& owner, SkinMap<Place> Owner::* map) {
    return Ref<SkinMap<Place>>(std::shared_ptr<SkinMap<Place>>(owner.Shared(), &(owner.Get()->*map)));
}

template <class Place>
int SavedSkinOf(const SkinMap<Place>& saved, const Place& place, int defaultId) {
    const int skin = saved.GetOr(place, 0);
    return skin != 0 ? skin : defaultId;
}

/// The saved skins, with the default one on every available place that has none.
template <class Place, class Places>
SkinMap<Place> WithDefaults(const SkinMap<Place>& saved, const Places& available, int defaultId) {
    SkinMap<Place> skins = saved;
    for (const Place& place : available) {
        int& skin = skins[place];
        if (skin == 0) {
            skin = defaultId;
        }
    }
    return skins;
}

template <class Place>
bool HasUnsavedChanges(const SkinMap<Place>& edit, const SkinMap<Place>& saved, int defaultId) {
    for (const auto& [place, skin] : edit) {
        if (skin != SavedSkinOf(saved, place, defaultId)) {
            return true;
        }
    }
    for (const auto& [place, skin] : saved) {
        const Ptr<const int> edited = edit.Find(place);
        if (!edited || *edited != skin) {
            return true;
        }
    }
    return false;
}

/// Every place whose applied skin differs from its saved one, by skin.
template <class Place>
SkinChanges<Place> Changes(const SkinMap<Place>& edit, const SkinMap<Place>& saved, int defaultId) {
    SkinChanges<Place> changes;
    for (const auto& [place, skin] : edit) {
        if (skin != SavedSkinOf(saved, place, defaultId)) {
            changes[skin].push_back(place);
        }
    }
    return changes;
}

/// The second press of apply-all: every place of the shown skins takes the skin, and the applied ones follow.
template <class Place>
void ApplyToAll(SkinMap<Place>& edit, SkinMap<Place>& visuals, int skinId) {
    edit = visuals;
    for (auto entry = visuals.begin(); entry != visuals.end(); ++entry) {
        entry.value() = skinId;
    }
    edit = visuals;
}

/// The texture that the skin's asset names, looked up once and then kept; none for a skin of another kind or without
/// a texture.
template <class Scriptable>
Ptr<const Sprite> CachedTexture(OrderedMap<int, Ptr<const Sprite>>& cache, int skinId,
                                TextureReference Scriptable::* texture) {
    if (const Ptr<Ptr<const Sprite>> cached = cache.Find(skinId)) {
        return *cached;
    }
    const Ptr<const Ptr<const IShopSkinScriptable>> asset = IShopSkinScriptable::Instances.TryGetValue(skinId);
    const Ptr<const Scriptable> skin = asset ? As<Scriptable>(*asset) : nullptr;
    const Ptr<const Sprite> found = skin && (skin.Get()->*texture).IsValid()
                                        ? Catalogue::Current().Find<Sprite>((skin.Get()->*texture).Key())
                                        : nullptr;
    cache.Add(skinId, found);
    return found;
}

/// Looks up the textures of the shown skins and of the default one, before the places ask for them.
template <class Place, class TextureOf>
void PreloadTextures(const SkinMap<Place>& visuals, int defaultId, TextureOf textureOf) {
    for (const auto& [place, id] : visuals) {
        textureOf(id);
    }
    textureOf(defaultId);
}

/// Brings the skin menu back, its card of the skin brought up to date.
void ShowMenuAgain(int skinId);

/// Moves the shop camera over the selector at the mode's tilt and at its present height, once it may move.
void MoveCameraToSelector(Vector3 position, float tilt);

/// What the furniture toggle makes of the furniture: shown when it is hidden, and when there is none to tell by.
bool ToggleShowsFurniture(const TilePlaceableControllerMB& controller);

/// Switches the save button and its surroundings only when they are not already so.
void ShowSaveElements(const Handle<SceneObject>& elements, bool shown);

/// Runs the action at once when the skin is the default one or has been bought; otherwise offers it in the purchase
/// window, and once it is bought sets `prompted` (so that a pending apply-all goes ahead) and runs the action, as long
/// as the controller lives.
void MakeSureSkinHasBeenBought(ShopControllerMB& controller, int skinId, int defaultId, bool& prompted,
                               std::function<void()> action);

/// The first press of apply-all: asks beside the button for a second press, which counts while `prompted` is set.
Routine PromptApplyAll(Handle<Button> applyAllButton, bool* prompted);

/// Sends the changes and, once the server agrees, applies them to the save and hides the save elements.
void SendChanges(ShopControllerMB& controller, const Handle<SceneObject>& saveElements,
                 const std::function<void(std::function<void(const BaseResponse&)>)>& send,
                 std::function<void()> applyToSave);

} // namespace ShopSkinEditing

} // namespace Velmor
