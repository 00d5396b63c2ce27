#pragma once

#include "client/frame/Singleton.h"
#include "platform/assets/AssetReference.h"

namespace Velmor {

class AudioSource;

/// Plays the shuffled playlist round and round, across scenes, with a pause before each track.
class MusicManager final : public SingletonComponent<MusicManager> {
public:
    static void Describe(Type<MusicManager>& type);

    /// From a new shuffle, unless music is off, playing or loading.
    void PlayMusic();
    void NextMusic();
    /// Nothing plays until PlayMusic, or a change of the volume.
    void StopMusic() { ClearCurrentMusic(); }
    void OnMusicVolumeUpdate();

    const Handle<AudioSource>& CurrentMusic() const { return m_currentMusic; }

private:
    void OnInit() override;
    void Update() override;

    Routine PlayTrack(AssetReference track);
    void ClearCurrentMusic();

    float m_secondsBetweenMusic = 1;
    /// Templates with an AudioSource.
    std::vector<AssetReferenceT<Template>> m_musicRefs;

    size_t m_index = 0;
    size_t m_failuresInARow = 0;
    float m_currentOrgVolume = 1;
    Handle<AudioSource> m_currentMusic;
    bool m_isLoadingMusic = false;
};

} // namespace Velmor
