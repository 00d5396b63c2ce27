#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace Velmor {

/// Decodes a mono or stereo sound file, a stretch at a time.
class SoundFile {
public:
    /// Throws IOException.
    explicit SoundFile(const std::filesystem::path& file);

    int Channels() const { return m_channels; }
    int FramesPerSecond() const { return m_framesPerSecond; }
    std::int64_t FrameCount() const { return m_frameCount; }

    /// Replaces `samples` by the next frames. There are fewer at the end, and then none.
    void Read(std::int64_t frames, std::vector<std::int16_t>& samples);
    void Rewind();

private:
    std::shared_ptr<void> m_file;
    int m_channels;
    int m_framesPerSecond;
    std::int64_t m_frameCount;
};

} // namespace Velmor
