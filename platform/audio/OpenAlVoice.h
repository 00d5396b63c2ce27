#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/SoundFile.h"

namespace Velmor {

/// Samples that OpenAL holds.
class OpenAlBuffer {
public:
    OpenAlBuffer();
    OpenAlBuffer(const OpenAlBuffer&) = delete;
    OpenAlBuffer& operator=(const OpenAlBuffer&) = delete;
    ~OpenAlBuffer();

    unsigned Name() const { return m_name; }
    void Fill(const SoundFile& format, std::span<const std::int16_t> samples) const;

private:
    unsigned m_name = 0;
};

/// One OpenAL source, which plays from the moment it is made: a whole buffer, or a file that it decodes as it goes.
class OpenAlVoice {
public:
    OpenAlVoice(const OpenAlBuffer& sound, const VoiceSettings& settings);
    OpenAlVoice(SoundFile file, const VoiceSettings& settings);
    OpenAlVoice(const OpenAlVoice&) = delete;
    OpenAlVoice& operator=(const OpenAlVoice&) = delete;
    ~OpenAlVoice();

    void Adjust(const VoiceSettings& settings);
    bool IsPlaying() const;
    /// Keeps a streamed voice supplied.
    void Feed();

private:
    struct Stream {
        SoundFile file;
        std::array<OpenAlBuffer, 8> buffers;
        /// The buffers are queued in turn.
        size_t nextBuffer = 0;
        std::vector<std::int16_t> samples;
        bool loop = false;
        bool exhausted = false;
    };

    void QueueNextStretch(Stream& stream) const;
    int Ask(int property) const;

    /// 0 if OpenAL has run out of sources; the voice is then over at once.
    unsigned m_source = 0;
    std::unique_ptr<Stream> m_stream;
};

} // namespace Velmor
