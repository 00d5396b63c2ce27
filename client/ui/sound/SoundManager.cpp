/*
 * Plays sounds from pools that are filled on demand, one pool for each asset key. Play checks the
 * conditions and starts PlayWhenLoaded, which finds or creates the pool, waits for its asset and
 * then plays an idle copy. A scene change empties the cache and blocks new sounds until the next
 * scene is activated. The abandoned flag of a pool links the two paths, as it tells waiting
 * routines and unfinished loads that their pool is no longer in the cache.
 */
#include "client/ui/sound/SoundManager.h"

#include "client/frame/assets/AssetCatalogueManager.h"
#include "client/frame/scenes/SceneLoader.h"
#include "client/frame/settings/PlayerSettings.h"
#include "core/Format.h"
#include "core/Lists.h"
#include "platform/assets/Authoring.h"
#include "platform/assets/Template.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Log.h"
#include "platform/ui/controls/Control.h"

namespace Velmor {

void SoundManager::Describe(Type<SoundManager>& type) {
    type.Base<Component>()
        .Field("m_buttonClickRef", &SoundManager::m_buttonClickRef)
        .Field("m_enableLogs", &SoundManager::m_enableLogs);
}

void SoundManager::Play(const AssetReference& reference) {
    const Handle<SoundManager>& manager = Instance();
    if (manager && manager->m_enableSound && reference.IsValid() && PlayerSettings::SoundEnabled() &&
        !SceneLoader::IsShowing()) {
        manager->Note("SoundManager | Start loading clipRef " + reference.Key());
        manager->StartRoutine(manager->PlayWhenLoaded(reference));
    }
}

void SoundManager::Click() {
    if (Instance()) {
        Play(Instance()->m_buttonClickRef);
    }
}

void SoundManager::ClearAudioSources() {
    m_enableSound = false;
    // The map is emptied first, so a sound asked for later gets a new pool, while routines and
    // loads in progress keep the old one through their own Ref.
    for (const auto& [key, pool] : std::exchange(m_cachedSources, {})) {
        pool->abandoned = true;
        for (const Handle<AudioSource>& copy : pool->copies) {
            copy->Stop();
            copy->Owner()->Destroy();
        }
        pool->Release();
    }
    Note("SoundManager | Cleared Cached AudioSources");
}

void SoundManager::Pool::Release() const {
    AssetCatalogueManager::Release(source);
    AssetCatalogueManager::Release(clip);
}

void SoundManager::OnInit() {
    SceneLoader::OnStartSceneChangePermanent->Add(this, &SoundManager::ClearAudioSources);
    SceneLoader::OnSceneActivatedPermanent->Add(this, &SoundManager::ReEnableSound);
    Control::OnAnyClick().Add(this, &SoundManager::OnControlClicked);
}

void SoundManager::OnControlClicked(Control& control) {
    // A control that names its own sound overrides the click. One that names an empty sound is
    // silent, since Play drops an invalid reference.
    Play(control.Sound().value_or(m_buttonClickRef.Key()));
}

Routine SoundManager::PlayWhenLoaded(AssetReference reference) {
    const auto [entry, isNew] = m_cachedSources.try_emplace(reference.Key(), MakeRef<Pool>());
    const Ref<Pool> pool = entry->second;
    // Only the first request for a key loads. Later ones share the pool and wait below for the
    // same load.
    if (isNew) {
        LoadSound(reference, pool);
    }
    co_await Until([&] { return pool->IsLoaded() || pool->abandoned; });
    // Checked again, because the player may have turned sound off during the load.
    if (!pool->abandoned && PlayerSettings::SoundEnabled()) {
        PlayFrom(*pool);
    }
}

Task<> SoundManager::LoadSound(AssetReference reference, Ref<Pool> pool) {
    try {
        if (Assets::Has(reference.Key(), AssetKind::Template)) {
            pool->source = co_await AssetCatalogueManager::LoadAsync<Template>(reference);
        } else {
            pool->clip = co_await AssetCatalogueManager::LoadAsync<AudioClip>(reference);
        }
    } catch (const Exception& error) {
        Log::Error(Format("SoundManager | Could not load {0}: {1}", reference, error.what()));
        // If the pool was abandoned before the failure, the key may already belong to a newer
        // pool, which must stay. Otherwise the entry is erased, so the next Play tries to load
        // again, and setting the flag ends the wait of the routines.
        if (!std::exchange(pool->abandoned, true)) {
            m_cachedSources.erase(reference.Key());
        }
        co_return;
    }
    // ClearAudioSources ran before there was an asset to release, so the release falls to this
    // load.
    if (pool->abandoned) {
        pool->Release();
    }
    Note(Format("SoundManager | Successfully loaded {0}{1}", reference,
                pool->abandoned ? ", but released instantly because of scene change" : ""));
}

void SoundManager::PlayFrom(Pool& pool) {
    // A pool grows only when all its copies are busy: three overlapping plays make three copies,
    // and a fourth after one has ended reuses it.
    Handle<AudioSource> copy = FirstOrDefault(pool.copies, [](const auto& each) { return !each->IsPlaying(); });
    if (!copy) {
        copy = pool.copies.emplace_back(MakeCopy(pool));
    }
    const Handle<AudioSource> original = pool.source ? pool.source->Original()->Require<AudioSource>() : nullptr;
    copy->SetPitch(original ? original->Pitch() : 1);
    // Worked out from the original each time, as the copy's volume is already scaled. An original
    // at 0.5 and a player's volume of 0.4 give 0.2 at every play, where scaling the copy again
    // would give 0.08.
    copy->SetVolume((original ? original->Volume() : 1) * PlayerSettings::SoundVolume());
    copy->Play();
}

Handle<AudioSource> SoundManager::MakeCopy(const Pool& pool) const {
    if (pool.source) {
        return Clone(pool.source->Original()->Require<AudioSource>(), GetTransform());
    }
    const Handle<AudioSource> copy = SceneObject::Create("Sound", GetTransform())->Add<AudioSource>();
    copy->SetClip(pool.clip);
    return copy;
}

void SoundManager::Note(std::string_view message) const {
    if (m_enableLogs) {
        Log::Info(message);
    }
}

} // namespace Velmor
