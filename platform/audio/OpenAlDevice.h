#pragma once

#include <map>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/OpenAlVoice.h"

namespace Velmor {

/// The system's loudspeaker. Short clips are decoded once and kept; long ones are streamed. There can be one at a time.
class OpenAlDevice final : public AudioDevice {
public:
    /// None if the system has no sound device.
    static std::unique_ptr<OpenAlDevice> TryOpen();

    /// The context must be the current one.
    explicit OpenAlDevice(std::shared_ptr<void> context) : m_context(std::move(context)) {}

    VoiceId Play(const AudioClip& clip, const VoiceSettings& settings = {}) override;
    void Adjust(VoiceId voice, const VoiceSettings& settings) override;
    void Stop(VoiceId voice) override { m_voices.erase(voice); }
    bool IsPlaying(VoiceId voice) const override;
    void Update() override;

private:
    const OpenAlBuffer& Decoded(const AudioClip& clip);

    // Each of these needs the one before it until it has gone.
    std::shared_ptr<void> m_context;
    std::map<std::filesystem::path, OpenAlBuffer> m_decoded;
    std::map<VoiceId, OpenAlVoice> m_voices;
    std::uint64_t m_lastId = 0;
};

} // namespace Velmor
