#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Sprite.h"

namespace Velmor {

/// Every baked sprite, by key. Opening it reads only the index; the sprites keep their addresses for its life.
class SpriteLibrary {
public:
    SpriteLibrary() = default;
    /// Reads "baked/atlases" below the content folder. Throws IOException or FormatException.
    explicit SpriteLibrary(const std::filesystem::path& contentFolder);

    const Sprite* Find(std::string_view key) const;
    /// Throws KeyNotFoundException.
    const Sprite& Get(std::string_view key) const;
    /// The sprite for `<sprite name=X>`: the one that data/InlineSprites.txt gives X, else "icon_X", else "X".
    const Sprite* FindInline(std::string_view name) const;

    /// A key that is already taken keeps its first sprite and is noted in DuplicateKeys.
    void Add(Sprite sprite);

    const std::map<std::string, Sprite, std::less<>>& All() const { return m_sprites; }
    const std::vector<std::string>& DuplicateKeys() const { return m_duplicateKeys; }

private:
    void ReadInlineNames(const std::filesystem::path& file);
    void ReadAtlas(const std::filesystem::path& indexFile);

    std::map<std::string, Sprite, std::less<>> m_sprites;
    std::map<std::string, std::string, std::less<>> m_inlineNames;
    std::vector<std::string> m_duplicateKeys;
};

} // namespace Velmor
