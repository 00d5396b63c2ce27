#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>

namespace Velmor {

/// Stands for everything that went into a baked piece.
class Fingerprint {
public:
    Fingerprint With(std::string_view ingredient) const;
    std::uint64_t Value() const { return m_value; }

private:
    std::uint64_t m_value = 0xcbf29ce484222325;
};

/// Baked pieces by fingerprint, each a folder. All of a user's builds share them, and may use them at the same time.
class BakeCache {
public:
    using Baker = std::function<void(const std::filesystem::path& emptyFolder)>;

    /// Lives in the user's cache folder or, if that cannot be written, in `fallback`.
    explicit BakeCache(const std::filesystem::path& fallback);

    /// The piece's folder, which `bake` is first asked to fill if there is none. Any thread may call it.
    std::filesystem::path Piece(Fingerprint fingerprint, const Baker& bake) const;
    void ForgetLongUnused() const;

private:
    std::filesystem::path m_folder;
};

} // namespace Velmor
