/*
 * Limits voice settings to a playable range, and opens OpenAL or else a silent device.
 */
#include "platform/audio/AudioDevice.h"

#include <cmath>

#include "platform/audio/OpenAlDevice.h"
#include "platform/audio/SilentAudioDevice.h"

namespace Velmor {

// fmax ignores a NaN operand, so a NaN volume becomes 0 and a NaN pitch 0.05.
VoiceSettings VoiceSettings::Clamped() const {
    constexpr float LowestPitch = 0.05f;
    constexpr float HighestPitch = 8;
    return {std::fmin(std::fmax(volume, 0.0f), 1.0f), std::fmin(std::fmax(pitch, LowestPitch), HighestPitch), loop};
}

std::unique_ptr<AudioDevice> AudioDevice::Open(AudioClock clock) {
    if (std::unique_ptr<AudioDevice> loudspeaker = OpenAlDevice::TryOpen()) {
        return loudspeaker;
    }
    return std::make_unique<SilentAudioDevice>(std::move(clock));
}

} // namespace Velmor
