/*
 * Plays sound through one OpenAL source, in one of two ways. A voice made from a buffer leaves the
 * playing and looping to the source; a streamed voice owns eight buffers, which Feed takes back
 * once played, refills from the file and queues again. `exhausted` means that the file has no more
 * to give, though queued buffers may still sound, so a stream counts as playing until both have
 * ended.
 */
#include "platform/audio/OpenAlVoice.h"

#include <AL/al.h>

namespace Velmor {
namespace {

/// Short enough to decode within a frame; all of a stream's buffers together outlast a long stall.
constexpr int StretchesPerSecond = 6;
constexpr int StretchesPerFeed = 2;

} // namespace

OpenAlBuffer::OpenAlBuffer() {
    alGenBuffers(1, &m_name);
}

OpenAlBuffer::~OpenAlBuffer() {
    alDeleteBuffers(1, &m_name);
}

void OpenAlBuffer::Fill(const SoundFile& format, std::span<const std::int16_t> samples) const {
    alBufferData(m_name, format.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), format.FramesPerSecond());
}

OpenAlVoice::OpenAlVoice(const OpenAlBuffer& sound, const VoiceSettings& settings) {
    alGenSources(1, &m_source);
    alSourcei(m_source, AL_BUFFER, static_cast<ALint>(sound.Name()));
    Adjust(settings);
    alSourcePlay(m_source);
}

OpenAlVoice::OpenAlVoice(SoundFile file, const VoiceSettings& settings)
    : m_stream(std::make_unique<Stream>(std::move(file))) {
    alGenSources(1, &m_source);
    Adjust(settings);
    // A new source is not playing yet, so Feed treats it like one that ran dry and starts it.
    Feed();
}

OpenAlVoice::~OpenAlVoice() {
    // The source goes before the stream's buffers do, since OpenAL does not delete a buffer that a
    // source still uses.
    alSourceStop(m_source);
    alDeleteSources(1, &m_source);
}

void OpenAlVoice::Adjust(const VoiceSettings& settings) {
    const VoiceSettings clamped = settings.Clamped();
    alSourcef(m_source, AL_GAIN, clamped.volume);
    alSourcef(m_source, AL_PITCH, clamped.pitch);
    if (m_stream) {
        m_stream->loop = clamped.loop;
        // Turning the loop on while the last buffers still sound revives the stream, and the next
        // Feed rewinds the file.
        m_stream->exhausted = m_stream->exhausted && !clamped.loop;
    } else {
        alSourcei(m_source, AL_LOOPING, clamped.loop);
    }
}

bool OpenAlVoice::IsPlaying() const {
    return m_source != 0 && (Ask(AL_SOURCE_STATE) == AL_PLAYING || (m_stream && !m_stream->exhausted));
}

void OpenAlVoice::Feed() {
    if (!m_stream || !IsPlaying()) {
        return;
    }
    // A source that has run dry counts all of its buffers as played, and would play them again.
    const bool ranDry = Ask(AL_SOURCE_STATE) != AL_PLAYING;
    for (int played = Ask(AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(m_source, 1, &buffer);
    }
    for (int i = 0; i < StretchesPerFeed && Ask(AL_BUFFERS_QUEUED) < std::ssize(m_stream->buffers); ++i) {
        QueueNextStretch(*m_stream);
    }
    if (ranDry) {
        alSourcePlay(m_source);
    }
}

void OpenAlVoice::QueueNextStretch(Stream& stream) const {
    const int frames = stream.file.FramesPerSecond() / StretchesPerSecond;
    stream.file.Read(frames, stream.samples);
    if (stream.samples.empty() && stream.loop) {
        stream.file.Rewind();
        stream.file.Read(frames, stream.samples);
    }
    stream.exhausted = stream.samples.empty();
    if (!stream.exhausted) {
        // Buffers come back in the order in which they were queued, and Feed queues only while
        // fewer than eight are in use, so the next in turn is free: the ninth stretch takes buffer
        // 8 % 8 = 0.
        const OpenAlBuffer& buffer = stream.buffers[stream.nextBuffer++ % stream.buffers.size()];
        buffer.Fill(stream.file, stream.samples);
        const ALuint name = buffer.Name();
        alSourceQueueBuffers(m_source, 1, &name);
    }
}

int OpenAlVoice::Ask(int property) const {
    ALint value = 0;
    alGetSourcei(m_source, property, &value);
    return value;
}

} // namespace Velmor
