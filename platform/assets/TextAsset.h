#pragma once

#include <filesystem>
#include <string>

namespace Velmor {

/// A file of text or data in the catalogue. Its key is its name without the extension.
class TextAsset {
public:
    explicit TextAsset(std::filesystem::path file) : m_file(std::move(file)), m_key(m_file.stem().string()) {}

    const std::string& Key() const { return m_key; }
    const std::filesystem::path& File() const { return m_file; }
    /// Reads the file. Throws IOException.
    std::string Text() const;

private:
    std::filesystem::path m_file;
    std::string m_key;
};

} // namespace Velmor
