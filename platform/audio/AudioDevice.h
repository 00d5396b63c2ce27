#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/audio/AudioClip.h"

namespace Velmor {

/// One playing of a clip. A number is never used twice, and one whose sound has ended is harmless.
enum class VoiceId : std::uint64_t { None = 0 };

struct VoiceSettings {
    float volume = 1;
    /// 2 is an octave up, and twice as fast.
    float pitch = 1;
    bool loop = false;

    /// With volume and pitch inside what every device can play.
    VoiceSettings Clamped() const;
};

/// Seconds since some fixed moment.
using AudioClock = std::function<double()>;

/// Plays any number of clips at once.
class AudioDevice {
public:
    /// The system's loudspeaker or, if there is none, a SilentAudioDevice on `clock`.
    static std::unique_ptr<AudioDevice> Open(AudioClock clock);

    virtual ~AudioDevice() = default;

    /// Throws IOException if the clip cannot be read.
    virtual VoiceId Play(const AudioClip& clip, const VoiceSettings& settings = {}) = 0;
    virtual void Adjust(VoiceId voice, const VoiceSettings& settings) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
    /// Call every frame: feeds the long clips, which are streamed, and lets go of finished voices.
    virtual void Update() = 0;
};

} // namespace Velmor
