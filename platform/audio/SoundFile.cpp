/*
 * Reads a sound file through libsndfile as interleaved 16-bit samples, each Read going on where
 * the last one ended; copies share one handle, and so one position.
 */
#include "platform/audio/SoundFile.h"

#include <algorithm>

#include <fmt/format.h>
#include <sndfile.h>

#include "core/Errors.h"

namespace Velmor {

SoundFile::SoundFile(const std::filesystem::path& file) {
    SF_INFO info{};
    SNDFILE* opened = sf_open(file.c_str(), SFM_READ, &info);
    if (!opened) {
        throw IOException(fmt::format("Cannot read {}: {}", file.string(), sf_strerror(nullptr)));
    }
    // The handle is owned from here on, so the throw below closes the file too.
    m_file.reset(opened, sf_close);
    if (info.channels > 2 || info.frames <= 0) {
        throw IOException(fmt::format("Cannot play {}: it is empty, or neither mono nor stereo", file.string()));
    }
    m_channels = info.channels;
    m_framesPerSecond = info.samplerate;
    m_frameCount = info.frames;
}

void SoundFile::Read(std::int64_t frames, std::vector<std::int16_t>& samples) {
    // Sized for a full read, then cut to what came: 100 stereo frames need 200 samples, and if
    // only 30 frames are left, 60 samples remain.
    samples.resize(frames * m_channels);
    const sf_count_t read = sf_readf_short(static_cast<SNDFILE*>(m_file.get()), samples.data(), frames);
    samples.resize(std::max<sf_count_t>(read, 0) * m_channels);
}

void SoundFile::Rewind() {
    sf_seek(static_cast<SNDFILE*>(m_file.get()), 0, SEEK_SET);
}

} // namespace Velmor
