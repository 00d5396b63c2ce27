/*
 * Builds the table of clips from one folder scan at construction; after that, lookups only read
 * it, with Find giving null for an unknown key and Get turning that null into an exception.
 */
#include "platform/audio/AudioLibrary.h"

#include <fmt/format.h>

#include "core/Errors.h"

namespace Velmor {

AudioLibrary::AudioLibrary(const std::filesystem::path& contentFolder) {
    const std::filesystem::path folder = contentFolder / "baked/audio";
    std::error_code error;
    for (const std::filesystem::path& file : std::filesystem::directory_iterator(folder, error)) {
        if (file.extension() == ".ogg") {
            m_clips.try_emplace(file.stem(), file.stem(), file);
        }
    }
    // If the folder could not be opened, the iterator started out at its end, so the loop was
    // skipped and `error` still holds the reason.
    if (error) {
        throw IOException(fmt::format("Cannot read {}: {}", folder.string(), error.message()));
    }
}

const AudioClip* AudioLibrary::Find(std::string_view key) const {
    const auto found = m_clips.find(key);
    return found == m_clips.end() ? nullptr : &found->second;
}

const AudioClip& AudioLibrary::Get(std::string_view key) const {
    if (const AudioClip* clip = Find(key)) {
        return *clip;
    }
    throw KeyNotFoundException(fmt::format("There is no sound '{}'.", key));
}

} // namespace Velmor
