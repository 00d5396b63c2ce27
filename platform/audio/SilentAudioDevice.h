#pragma once

#include <map>

#include "platform/audio/AudioDevice.h"

namespace Velmor {

/// Makes no sound, but each voice lasts as long as it would be heard.
class SilentAudioDevice final : public AudioDevice {
public:
    explicit SilentAudioDevice(AudioClock clock) : m_clock(std::move(clock)) {}

    VoiceId Play(const AudioClip& clip, const VoiceSettings& settings = {}) override;
    void Adjust(VoiceId voice, const VoiceSettings& settings) override;
    void Stop(VoiceId voice) override { m_voices.erase(voice); }
    bool IsPlaying(VoiceId voice) const override;
    void Update() override;

private:
    struct Voice {
        VoiceSettings settings;
        double length;
        /// It was `position` seconds into the clip when the clock read `since`.
        double position;
        double since;

        double PositionAt(double now) const { return position + (now - since) * settings.pitch; }
        bool IsOverAt(double now) const { return !settings.loop && PositionAt(now) >= length; }
    };

    AudioClock m_clock;
    std::map<VoiceId, Voice> m_voices;
    std::uint64_t m_lastId = 0;
};

} // namespace Velmor
