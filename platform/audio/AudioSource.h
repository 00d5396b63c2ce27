#pragma once

#include "platform/audio/AudioDevice.h"
#include "platform/scene/Component.h"

namespace Velmor {

/// Plays a clip for its object, and falls silent when it is disabled.
class AudioSource final : public Component {
public:
    static void Describe(Type<AudioSource>& type);

    Ptr<const AudioClip> Clip() const { return m_clip; }
    /// Another clip stops the one that is playing.
    void SetClip(Ptr<const AudioClip> clip);
    float Volume() const { return m_volume; }
    void SetVolume(float volume);
    float Pitch() const { return m_pitch; }
    void SetPitch(float pitch);
    bool Loops() const { return m_loop; }
    void SetLoop(bool loop);

    /// From the start. Does nothing without a clip, or while the source is not active and enabled.
    void Play();
    void Stop();
    bool IsPlaying() const;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    void Adjust() const;

    Ptr<const AudioClip> m_clip;
    float m_volume = 1;
    float m_pitch = 1;
    bool m_loop = false;
    bool m_playOnEnable = false;
    VoiceId m_voice = VoiceId::None;
};

} // namespace Velmor
