/*
 * Ties at most one device voice to a component: Play starts it, Stop gives it up, and the setters
 * store their value and pass it on to the voice. `m_voice` names the last voice started and can
 * outlive its sound, so IsPlaying asks the device as well. Settings made while there is no voice
 * wait in the fields for the next Play.
 */
#include "platform/audio/AudioSource.h"

#include "platform/assets/Authoring.h"
#include "platform/scene/World.h"

namespace Velmor {

void AudioSource::Describe(Type<AudioSource>& type) {
    type.Base<Component>()
        .Field("clip", &AudioSource::m_clip)
        .Field("volume", &AudioSource::m_volume)
        .Field("pitch", &AudioSource::m_pitch)
        .Field("loop", &AudioSource::m_loop)
        .Field("playOnEnable", &AudioSource::m_playOnEnable)
        .Operation("Play", &AudioSource::Play)
        .Operation("Stop", &AudioSource::Stop);
}

void AudioSource::SetClip(Ptr<const AudioClip> clip) {
    // The exchange yields the old clip after storing the new one, so setting the same clip again
    // leaves its sound running.
    if (std::exchange(m_clip, clip) != clip) {
        Stop();
    }
}

void AudioSource::SetVolume(float volume) {
    m_volume = volume;
    Adjust();
}

void AudioSource::SetPitch(float pitch) {
    m_pitch = pitch;
    Adjust();
}

void AudioSource::SetLoop(bool loop) {
    m_loop = loop;
    Adjust();
}

void AudioSource::Play() {
    Stop();
    if (m_clip && IsActiveAndEnabled()) {
        m_voice = World::Audio().Play(*m_clip, {m_volume, m_pitch, m_loop});
    }
}

void AudioSource::Stop() {
    if (m_voice != VoiceId::None) {
        World::Audio().Stop(std::exchange(m_voice, VoiceId::None));
    }
}

bool AudioSource::IsPlaying() const {
    return m_voice != VoiceId::None && World::Audio().IsPlaying(m_voice);
}

void AudioSource::OnEnable() {
    if (m_playOnEnable) {
        Play();
    }
}

void AudioSource::Adjust() const {
    if (m_voice != VoiceId::None) {
        World::Audio().Adjust(m_voice, {m_volume, m_pitch, m_loop});
    }
}

} // namespace Velmor
