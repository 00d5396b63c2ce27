/*
 * Builds the table of sprites from the atlas index files and looks sprites up in it. The
 * constructor runs ReadAtlas on each index file and then ReadInlineNames. A page line makes a
 * texture that the sprite lines after it share, and its pixels stay on disk until a loader runs.
 */
#include "platform/render/SpriteLibrary.h"

#include <set>

#include <fmt/format.h>

#include "core/Errors.h"
#include "platform/render/IndexFile.h"

namespace Velmor {
namespace {

TextureRef ReadPage(IndexFile& index, const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / index.Name();
    const std::filesystem::path halfFile = folder / index.Name();
    return Texture::FromLoader(
        {index.Count(), index.Count()}, [file] { return ReadPng(file); }, [halfFile] { return ReadPng(halfFile); });
}

Sprite ReadSprite(IndexFile& index, const TextureRef& page) {
    // Each call takes the next field of the line, and braces evaluate from left to right, so this
    // order is the order in the file.
    return {.key = index.Name(),
            .texture = page,
            .size = index.Pair(),
            .pivot = index.Pair(),
            .border = {index.Number(), index.Number(), index.Number(), index.Number()},
            .content = index.Rectangle(),
            .uv = index.Rectangle()};
}

} // namespace

SpriteLibrary::SpriteLibrary(const std::filesystem::path& contentFolder) {
    const std::filesystem::path folder = contentFolder / "baked/atlases";
    std::error_code error;
    // The set sorts the paths, so which of two sprites with the same key comes first does not
    // depend on how the folder is listed.
    const std::set<std::filesystem::path> files(std::filesystem::directory_iterator(folder, error), {});
    if (error) {
        throw IOException(fmt::format("Cannot read {}: {}", folder.string(), error.message()));
    }
    for (const std::filesystem::path& file : files) {
        if (file.extension() == ".index") {
            ReadAtlas(file);
        }
    }
    ReadInlineNames(contentFolder / "data/InlineSprites.txt");
}

const Sprite* SpriteLibrary::Find(std::string_view key) const {
    const auto found = m_sprites.find(key);
    return found == m_sprites.end() ? nullptr : &found->second;
}

const Sprite& SpriteLibrary::Get(std::string_view key) const {
    if (const Sprite* sprite = Find(key)) {
        return *sprite;
    }
    throw KeyNotFoundException(fmt::format("There is no sprite '{}'.", key));
}

const Sprite* SpriteLibrary::FindInline(std::string_view name) const {
    if (const auto named = m_inlineNames.find(name); named != m_inlineNames.end()) {
        // A name in the table whose sprite is missing gives null and does not fall back to the
        // icon.
        return Find(named->second);
    }
    const Sprite* icon = Find(fmt::format("icon_{}", name));
    return icon ? icon : Find(name);
}

void SpriteLibrary::Add(Sprite sprite) {
    // Copied first, because the sprite is handed over in the next line and the key may still be
    // needed.
    std::string key = sprite.key;
    if (!m_sprites.try_emplace(key, std::move(sprite)).second) {
        m_duplicateKeys.push_back(std::move(key));
    }
}

void SpriteLibrary::ReadInlineNames(const std::filesystem::path& file) {
    if (std::filesystem::exists(file)) {
        for (IndexFile index(file); index.Next();) {
            // A later line for the same name replaces the earlier one.
            m_inlineNames[index.Kind()] = index.Name();
        }
    }
}

void SpriteLibrary::ReadAtlas(const std::filesystem::path& indexFile) {
    // Null until the first page line, so a sprite before it ends in Fail.
    TextureRef page;
    for (IndexFile index(indexFile); index.Next();) {
        if (index.Kind() == "page") {
            page = ReadPage(index, indexFile.parent_path());
        } else if (index.Kind() == "sprite" && page) {
            Add(ReadSprite(index, page));
        } else {
            index.Fail("expected a page, or a sprite after one");
        }
    }
}

} // namespace Velmor
