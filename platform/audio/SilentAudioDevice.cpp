/*
 * Derives each voice's position from the clock whenever it is asked, so nothing has to advance
 * between calls and Update only removes the voices that are over.
 */
#include "platform/audio/SilentAudioDevice.h"

#include <cmath>

namespace Velmor {

VoiceId SilentAudioDevice::Play(const AudioClip& clip, const VoiceSettings& settings) {
    const VoiceId id{++m_lastId};
    m_voices.emplace(
        id, Voice{.settings = settings.Clamped(), .length = clip.LengthSeconds(), .position = 0, .since = m_clock()});
    return id;
}

void SilentAudioDevice::Adjust(VoiceId voice, const VoiceSettings& settings) {
    if (IsPlaying(voice)) {
        Voice& playing = m_voices.at(voice);
        const double now = m_clock();
        // Settles the time so far at the old pitch before the new one applies. The remainder
        // matters to a loop: 23 seconds into a 10 second clip becomes 3, so if looping is now
        // turned off, the last 7 seconds still play.
        playing.position = std::fmod(playing.PositionAt(now), playing.length);
        playing.since = now;
        playing.settings = settings.Clamped();
    }
}

bool SilentAudioDevice::IsPlaying(VoiceId voice) const {
    const auto found = m_voices.find(voice);
    return found != m_voices.end() && !found->second.IsOverAt(m_clock());
}

void SilentAudioDevice::Update() {
    std::erase_if(m_voices, [now = m_clock()](const auto& entry) { return entry.second.IsOverAt(now); });
}

} // namespace Velmor
