/*
 * Puts sprites on targets with the help of two maps: the requests still waiting and the sprites
 * already put. A new request releases the target's earlier sprite and takes the place of a waiting
 * one. A coroutine then waits for the end of the frame, loads, and puts the sprite only if its
 * request is still the newest. A loaded sprite is released when another replaces it, when its
 * request was overtaken, or when its target has gone with a scene.
 */
#include "client/frame/assets/ContentLoader.h"

#include <unordered_map>

#include "client/frame/KettlewickConfigurationScriptable.h"
#include "client/frame/assets/AssetCatalogueManager.h"
#include "client/frame/scenes/SceneLoader.h"
#include "platform/scene/Log.h"
#include "platform/ui/Image.h"
#include "platform/world/SpriteRenderer.h"

namespace Velmor {
namespace {

using Target = Handle<Component>;
using PutSprite = std::function<void(Ptr<const Sprite>)>;

/// A request whose sprite is not on its target yet. One that is no longer its target's newest is dropped.
struct QueuedSet {
    AssetReference key;
    PutSprite put;
    bool enableAfterLoad = false;
    std::function<void()> afterLoad;
};

struct PreviousSet {
    AssetReference key;
    Ptr<const Sprite> sprite;
};

// A target is in at most one of the two maps: a new request takes it out of s_previouslySet, and
// the finished load moves it back there.
PerRun<std::unordered_map<Target, Ref<QueuedSet>>> s_queuedSets;
PerRun<std::unordered_map<Target, PreviousSet>> s_previouslySet;

bool Shows(const Target& target, const AssetReference& key) {
    const auto found = s_previouslySet->find(target);
    return found != s_previouslySet->end() && found->second.key == key;
}

bool IsAboutToShow(const Target& target, const AssetReference& key) {
    const auto found = s_queuedSets->find(target);
    return found != s_queuedSets->end() && found->second->key == key;
}

// Compares the request itself, not its key. If A, B and A are requested in turn, the first A must
// not act in place of the third request. A target that is gone has no newest request.
bool IsNewest(const Target& target, const Ref<QueuedSet>& set) {
    const auto found = s_queuedSets->find(target);
    return target && found != s_queuedSets->end() && found->second == set;
}

/// False if the target has nothing from here.
bool ReleasePrevious(const Target& target) {
    // The entry leaves the map before the release, so a second call finds nothing and cannot
    // release the same sprite twice.
    const auto previous = s_previouslySet->extract(target);
    if (!previous) {
        return false;
    }
    const Ptr<const Sprite> sprite = previous.mapped().sprite;
    if (Configuration().m_enableDeepAssetLogging) {
        Log::Info(
            Format("Trying to release Object {0} (Sprite), with target {1}", sprite->key, target->Owner()->Name()));
    }
    AssetCatalogueManager::Release(sprite);
    return true;
}

Task<> WaitToExecuteQueued(Target target, Ref<QueuedSet> set) {
    // Gives later requests of the same frame the chance to overtake this one before anything is
    // loaded.
    co_await EndOfFrame();
    if (!IsNewest(target, set)) {
        co_return;
    }
    const Task<Ptr<const Sprite>> load = AssetCatalogueManager::LoadAsync<Sprite>(set->key);
    co_await load.Completion();
    // During the load the target may have gone, been released or received another request. The
    // load still has to be balanced, so its sprite is handed back unused.
    if (!IsNewest(target, set)) {
        AssetCatalogueManager::Release(load.Result());
        co_return;
    }
    // Erased before the result is read: if the load failed, the key no longer counts as about to
    // show and can be requested again.
    s_queuedSets->erase(target);
    const Ptr<const Sprite> sprite = load.Result();
    (*s_previouslySet)[target] = {set->key, sprite};
    set->put(sprite);
    if (set->enableAfterLoad) {
        target->SetEnabled(true);
    }
    // Comes last, when both maps are up to date, so the callback may itself request another sprite
    // for this target.
    if (set->afterLoad) {
        set->afterLoad();
    }
}

void SetInternal(const Target& target, QueuedSet request) {
    // The request is dropped whole, together with its afterLoad.
    if (Shows(target, request.key) || IsAboutToShow(target, request.key)) {
        return;
    }
    ReleasePrevious(target);
    if (const auto overtaken = s_queuedSets->extract(target)) {
        // The image that it disabled must still come back.
        request.enableAfterLoad |= overtaken.mapped()->enableAfterLoad;
    }
    // Checked only now, so an invalid key still releases the earlier sprite and cancels the
    // waiting request.
    if (!request.key.IsValid()) {
        Log::Warning(
            Format("ContentLoader.SetInternal received a key that was null or invalid when trying to set "
                   "content on object {0} of type {1}",
                   target->Owner()->Name(), target->ClassName()));
        return;
    }
    const auto set = MakeRef<QueuedSet>(std::move(request));
    // emplace would keep an existing entry; the extract above has made room. The entry must be
    // there before the coroutine looks for it.
    s_queuedSets->emplace(target, set);
    WaitToExecuteQueued(target, set);
}

template <class View>
PutSprite PutOn(const Handle<View>& target) {
    return [target](Ptr<const Sprite> sprite) { target->SetSprite(sprite); };
}

// For a live target that has a sprite, releases the recorded one or, if there is none, drops the
// waiting request. Its coroutine then finds that it is no longer the newest and stops.
template <class View>
void ReleaseInternal(const Handle<View>& target) {
    if (target && target->GetSprite() && !ReleasePrevious(target)) {
        s_queuedSets->erase(target);
    }
}

/// Lets go of the targets that went with the old scene.
void OnSceneAwakePermanent() {
    std::erase_if(*s_queuedSets, [](const auto& entry) { return !entry.first; });
    std::erase_if(*s_previouslySet, [](const auto& entry) {
        // Does not go through ReleasePrevious, whose log message reads the name of the target,
        // which is gone here.
        if (!entry.first) {
            Assets::Release(entry.second.sprite);
        }
        return !entry.first;
    });
}

} // namespace

void ContentLoader::Init() {
    SceneLoader::OnSceneLoadedPermanent->Add(OnSceneAwakePermanent);
}

void ContentLoader::SetSprite(const AssetReference& spriteKey, Handle<Image> target, bool enableAfterLoad,
                              std::function<void()> afterLoad) {
    const bool shown = Shows(target, spriteKey);
    // A sprite already shown enables the image at once, and a new one disables it until the load
    // is done. If the same sprite is already on its way, the image stays as the waiting request
    // left it.
    if (enableAfterLoad && !IsAboutToShow(target, spriteKey)) {
        target->SetEnabled(shown);
    }
    SetInternal(target, {spriteKey, PutOn(target), enableAfterLoad, std::move(afterLoad)});
}

// The renderer is not disabled during the load; enableAfterLoad only switches it on once the
// sprite is put.
void ContentLoader::SetSprite(const AssetReference& spriteKey, Handle<SpriteRenderer> target, bool enableAfterLoad) {
    SetInternal(target, {spriteKey, PutOn(target), enableAfterLoad, {}});
}

void ContentLoader::ReleaseSprite(Handle<Image> target) {
    ReleaseInternal(target);
}

void ContentLoader::ReleaseSprite(Handle<SpriteRenderer> target) {
    ReleaseInternal(target);
}

} // namespace Velmor
