/*
 * Plays the tracks in shuffled order, one at a time, with a pause between them. An activated scene
 * or a volume change can start it through PlayMusic. NextMusic then picks a track and PlayTrack
 * loads it, while Update notices its end and asks for the next. m_currentMusic is the track being
 * played, and m_isLoadingMusic covers the gap when there is none.
 */
#include "client/ui/sound/MusicManager.h"

#include "client/frame/IEnumerableExtensions.h"
#include "client/frame/assets/AssetCatalogueManager.h"
#include "client/frame/scenes/SceneLoader.h"
#include "client/frame/settings/PlayerSettings.h"
#include "core/Format.h"
#include "platform/assets/Authoring.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Log.h"

namespace Velmor {

void MusicManager::Describe(Type<MusicManager>& type) {
    type.Base<Component>()
        .Field("m_secondsBetweenMusic", &MusicManager::m_secondsBetweenMusic)
        .Field("m_musicRefs", &MusicManager::m_musicRefs);
}

void MusicManager::PlayMusic() {
    // The loading flag matters here: during the pause there is no current track, and a scene
    // activated then would start a second one.
    if (!PlayerSettings::MusicEnabled() || (m_currentMusic && m_currentMusic->IsPlaying()) || m_isLoadingMusic) {
        return;
    }
    m_index = 0;
    m_failuresInARow = 0;
    IEnumerableExtensions::Shuffle(m_musicRefs);
    NextMusic();
}

void MusicManager::NextMusic() {
    if (!PlayerSettings::MusicEnabled()) {
        return;
    }
    ClearCurrentMusic();
    // With no tracks, or none that can be played, it stays silent.
    if (m_failuresInARow < m_musicRefs.size()) {
        // The index runs on and wraps around: with three tracks, index 3 plays the first again, in
        // the same order.
        StartRoutine(PlayTrack(m_musicRefs[m_index++ % m_musicRefs.size()]));
    }
}

void MusicManager::OnMusicVolumeUpdate() {
    if (!m_currentMusic) {
        // Turning music on lands here, as no track is current; PlayMusic itself checks the
        // setting.
        PlayMusic();
    } else if (PlayerSettings::MusicEnabled()) {
        // Multiplies the track's own volume, not the present one, so repeated changes don't add
        // up: 0.5 at a setting of 0.4 gives 0.2.
        m_currentMusic->SetVolume(m_currentOrgVolume * PlayerSettings::MusicVolume());
    } else {
        ClearCurrentMusic();
    }
}

void MusicManager::OnInit() {
    SceneLoader::OnSceneActivatedPermanent->Add(this, &MusicManager::PlayMusic);
    PlayerSettings::OnMusicVolumeUpdate->Add(this, &MusicManager::OnMusicVolumeUpdate);
}

void MusicManager::Update() {
    if (m_currentMusic && !m_currentMusic->IsPlaying()) {
        NextMusic();
    }
}

// The track is taken by value, so the routine keeps its own across the waits.
Routine MusicManager::PlayTrack(AssetReference track) {
    m_isLoadingMusic = true;
    const Task<Handle<SceneObject>> load = AssetCatalogueManager::InstantiateAsync(track, GetTransform());
    // The load is requested before the pause, so the two can overlap.
    co_await Seconds(m_secondsBetweenMusic);
    co_await load.Completion();
    // Cleared before NextMusic below, which may start a load of its own.
    m_isLoadingMusic = false;

    const Handle<SceneObject> instance = load.Error() ? nullptr : load.Result();
    const Handle<AudioSource> source = instance ? instance->Find<AudioSource>() : nullptr;
    // Music may have been turned off during the wait.
    if (!PlayerSettings::MusicEnabled()) {
        AssetCatalogueManager::ReleaseInstance(instance);
    } else if (!source || !source->Clip()) {
        Log::Error(Format("MusicManager | Could not play {0}", track));
        AssetCatalogueManager::ReleaseInstance(instance);
        // Three tracks that fail in a row bring this to 3, and NextMusic stops. One success, or a
        // new PlayMusic, resets it.
        ++m_failuresInARow;
        NextMusic();
    } else {
        ClearCurrentMusic();
        m_failuresInARow = 0;
        m_currentMusic = source;
        m_currentOrgVolume = source->Volume();
        // Sets the volume before the first sound. m_currentMusic must be set by now, or this would
        // call PlayMusic instead.
        OnMusicVolumeUpdate();
        source->Play();
    }
}

void MusicManager::ClearCurrentMusic() {
    // Empties the field first, so nothing finds a source that is being released.
    if (const Handle<AudioSource> music = std::exchange(m_currentMusic, nullptr)) {
        music->Stop();
        music->SetClip(nullptr);
        AssetCatalogueManager::ReleaseInstance(music->Owner());
    }
}

} // namespace Velmor
