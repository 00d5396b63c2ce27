/*
 * Opens the default OpenAL device and keeps a table of the voices on it. By the clip's length,
 * Play gives a voice either a decoded buffer that it shares with others or a file of its own.
 * Update has to be called regularly: it refills the streamed voices, then drops those that are
 * over. The id of a dropped voice may still be passed in, as IsPlaying is false for it and Adjust
 * and Stop then do nothing.
 */
#include "platform/audio/OpenAlDevice.h"

#include <AL/alc.h>
#include <fcntl.h>
#include <unistd.h>

namespace Velmor {
namespace {

// A clip of exactly 8 seconds is still kept. In stereo at 48000 frames a second that is 8 * 48000
// * 2 samples of 2 bytes, some 1.5 MB.
constexpr double LongestKeptSeconds = 8;
constexpr ALCint MostVoices = 4096;

/// The sound drivers complain on the standard error stream of each device that they look for and do not find.
class MutedStandardError {
public:
    MutedStandardError() : m_original(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
        if (const int sink = open("/dev/null", O_WRONLY | O_CLOEXEC); sink >= 0) {
            // Without a copy to restore from, the stream would stay mute for good, so it is then
            // left alone.
            if (m_original >= 0) {
                dup2(sink, STDERR_FILENO);
            }
            close(sink);
        }
    }
    MutedStandardError(const MutedStandardError&) = delete;
    MutedStandardError& operator=(const MutedStandardError&) = delete;
    ~MutedStandardError() {
        if (m_original >= 0) {
            dup2(m_original, STDERR_FILENO);
            close(m_original);
        }
    }

private:
    int m_original;
};

void CloseWithDevice(ALCcontext* context) {
    // The device has to be asked for while the context exists, and closed last, because OpenAL
    // does not close a device that still has a context.
    ALCdevice* device = alcGetContextsDevice(context);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

} // namespace

std::unique_ptr<OpenAlDevice> OpenAlDevice::TryOpen() {
    const MutedStandardError muted;
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        return nullptr;
    }
    constexpr ALCint Attributes[] = {ALC_MONO_SOURCES, MostVoices, 0};
    ALCcontext* context = alcCreateContext(device, Attributes);
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    alcMakeContextCurrent(context);
    return std::make_unique<OpenAlDevice>(std::shared_ptr<ALCcontext>(context, CloseWithDevice));
}

VoiceId OpenAlDevice::Play(const AudioClip& clip, const VoiceSettings& settings) {
    const VoiceId id{++m_lastId};
    if (clip.LengthSeconds() > LongestKeptSeconds) {
        m_voices.try_emplace(id, SoundFile(clip.File()), settings);
    } else {
        m_voices.try_emplace(id, Decoded(clip), settings);
    }
    return id;
}

void OpenAlDevice::Adjust(VoiceId voice, const VoiceSettings& settings) {
    if (IsPlaying(voice)) {
        m_voices.at(voice).Adjust(settings);
    }
}

bool OpenAlDevice::IsPlaying(VoiceId voice) const {
    const auto found = m_voices.find(voice);
    return found != m_voices.end() && found->second.IsPlaying();
}

void OpenAlDevice::Update() {
    for (auto& [id, voice] : m_voices) {
        voice.Feed();
    }
    std::erase_if(m_voices, [](const auto& entry) { return !entry.second.IsPlaying(); });
}

const OpenAlBuffer& OpenAlDevice::Decoded(const AudioClip& clip) {
    if (!m_decoded.contains(clip.File())) {
        // The file is read before the map gets its entry, so a file that cannot be opened leaves
        // no empty buffer to be found next time.
        SoundFile file(clip.File());
        std::vector<std::int16_t> samples;
        file.Read(file.FrameCount(), samples);
        m_decoded[clip.File()].Fill(file, samples);
    }
    return m_decoded.at(clip.File());
}

} // namespace Velmor
