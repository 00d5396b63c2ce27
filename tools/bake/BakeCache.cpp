/*
 * Keeps baked results on disk, so that equal ingredients need not be baked again. The caller
 * chains Fingerprint::With over all that shapes a result; Piece turns the value into a folder name
 * and returns that folder, baking only if it is missing. Each use renews the folder's time, by
 * which ForgetLongUnused chooses what to delete.
 */
#include "tools/bake/BakeCache.h"

#include <chrono>
#include <cstdlib>

#include <fmt/format.h>
#include <unistd.h>

#include "core/Errors.h"

namespace Velmor {
namespace {

namespace fs = std::filesystem;

constexpr std::chrono::days KeptUnusedFor{14};

fs::path UserCacheFolder() {
    const char* cache = std::getenv("XDG_CACHE_HOME");
    if (cache && *cache == '/') {
        return cache;
    }
    const char* home = std::getenv("HOME");
    // Without HOME the path is empty, which leaves the constructor a relative folder, and it takes
    // the fallback.
    return home ? fs::path(home) / ".cache" : fs::path();
}

bool MakeWritable(const fs::path& folder) {
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    return access(folder.c_str(), W_OK) == 0;
}

} // namespace

// FNV-1a. The length goes in too, so that "ab", "c" differs from "a", "bc".
Fingerprint Fingerprint::With(std::string_view ingredient) const {
    constexpr std::uint64_t Prime = 0x100000001b3;
    Fingerprint next;
    next.m_value = (m_value ^ ingredient.size()) * Prime;
    for (const unsigned char byte : ingredient) {
        next.m_value = (next.m_value ^ byte) * Prime;
    }
    return next;
}

BakeCache::BakeCache(const fs::path& fallback) : m_folder(UserCacheFolder() / "kettlewick-bake") {
    if (!m_folder.is_absolute() || !MakeWritable(m_folder)) {
        m_folder = fallback;
        fs::create_directories(m_folder);
    }
}

fs::path BakeCache::Piece(Fingerprint fingerprint, const Baker& bake) const {
    const fs::path piece = m_folder / fmt::format("{:016x}", fingerprint.Value());
    std::error_code error;
    // Renewed before the lookup, so that a piece about to be used already looks fresh; if there is
    // none, the error is ignored.
    fs::last_write_time(piece, fs::file_time_type::clock::now(), error);
    if (fs::exists(piece)) {
        return piece;
    }
    // A piece appears whole or not at all. Of two builds that bake it at once, the slower throws its own away.
    std::string draft = (m_folder / "draft-XXXXXX").string();
    if (!mkdtemp(draft.data())) {
        throw IOException(fmt::format("Cannot write in {}.", m_folder.string()));
    }
    try {
        bake(draft);
    } catch (...) {
        fs::remove_all(draft, error);
        throw;
    }
    // Renaming fails if another build's filled folder is already there, and then the draft is
    // still left to remove.
    fs::rename(draft, piece, error);
    fs::remove_all(draft);
    return piece;
}

void BakeCache::ForgetLongUnused() const {
    const auto oldestKept = fs::file_time_type::clock::now() - KeptUnusedFor;
    for (const auto& piece : fs::directory_iterator(m_folder)) {
        std::error_code error;
        // A failed query gives the earliest possible time, which would pass for old; hence the
        // check of the error.
        if (piece.last_write_time(error) < oldestKept && !error) {
            fs::remove_all(piece, error);
        }
    }
}

} // namespace Velmor
