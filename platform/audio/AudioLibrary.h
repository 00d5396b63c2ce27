#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "platform/audio/AudioClip.h"

namespace Velmor {

/// Every baked sound, by key. The clips keep their addresses for its life.
class AudioLibrary {
public:
    AudioLibrary() = default;
    /// Lists "baked/audio" below the content folder. Throws IOException.
    explicit AudioLibrary(const std::filesystem::path& contentFolder);

    const AudioClip* Find(std::string_view key) const;
    /// Throws KeyNotFoundException.
    const AudioClip& Get(std::string_view key) const;
    const std::map<std::string, AudioClip, std::less<>>& All() const { return m_clips; }

private:
    std::map<std::string, AudioClip, std::less<>> m_clips;
};

} // namespace Velmor
