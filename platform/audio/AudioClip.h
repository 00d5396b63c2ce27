#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Velmor {

/// A sound or a piece of music in a file, which is not opened until it is needed.
class AudioClip {
public:
    AudioClip(std::string key, std::filesystem::path file) : m_key(std::move(key)), m_file(std::move(file)) {}

    const std::string& Key() const { return m_key; }
    const std::filesystem::path& File() const { return m_file; }
    /// Throws IOException if the file cannot be read.
    double LengthSeconds() const;

private:
    std::string m_key;
    std::filesystem::path m_file;
    mutable std::optional<double> m_lengthSeconds;
};

} // namespace Velmor
