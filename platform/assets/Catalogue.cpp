/*
 * Keeps the game's assets by key. Construction walks the content folders and puts templates and
 * texts on their shelves; the sprite and sound libraries, the font and the theme are made on first
 * use and then kept. AddTemplate sets an entry and drops the theme, so that the next GetTheme
 * gathers it anew. Key clashes and theme faults are stored along the way for Problems to report
 * together.
 */
#include "platform/assets/Catalogue.h"

#include "core/Files.h"
#include "core/Format.h"
#include "core/Lists.h"

namespace Velmor {
namespace {

namespace fs = std::filesystem;

auto FindOn(const auto& shelf, std::string_view key) {
    const auto match = shelf.find(key);
    return match != shelf.end() ? match->second.asset.get() : nullptr;
}

std::vector<std::string> LabelledOn(const auto& shelf, std::string_view label) {
    std::vector<std::string> keys;
    for (const auto& [key, entry] : shelf) {
        // A label matches a folder at any depth: "quests" finds text/quests/a/intro.txt. The
        // file's own name does not count.
        if (Contains(entry.file.parent_path(), fs::path(label))) {
            keys.push_back(key);
        }
    }
    return keys;
}

} // namespace

Catalogue::Catalogue() {
    // Both folders fill one shelf, so a template and a scene may not share a name.
    for (const std::string_view folder : {"templates", "scenes"}) {
        Index(folder, m_templates, [](const fs::path& file, const std::string& name) {
            // Null makes Index pass over the file.
            return file.extension() != ".xml" ? nullptr
                                              : std::make_unique<Template>(file.stem().string(), name,
                                                                           [file] { return TextAsset(file).Text(); });
        });
    }
    for (const std::string_view folder : {"text", "design", "data", "cutscenes"}) {
        Index(folder, m_texts,
              [](const fs::path& file, const std::string&) { return std::make_unique<TextAsset>(file); });
    }
}

void Catalogue::AddTemplate(const std::string& key, std::string markup) {
    const std::string file = key + ".xml";
    // The file has no folder, so a label does not find this template.
    m_templates[key] = {std::make_unique<Template>(key, file, [markup = std::move(markup)] { return markup; }), file};
    m_theme.reset();
}

template <>
Ptr<const Sprite> Catalogue::Find(std::string_view key) {
    return Sprites().Find(key);
}

template <>
Ptr<const AudioClip> Catalogue::Find(std::string_view key) {
    return (m_sounds ? *m_sounds : m_sounds.emplace(m_folder)).Find(key);
}

template <>
Ptr<const Template> Catalogue::Find(std::string_view key) {
    return FindOn(m_templates, key);
}

template <>
Ptr<const TextAsset> Catalogue::Find(std::string_view key) {
    return FindOn(m_texts, key);
}

template <>
std::vector<std::string> Catalogue::KeysLabelled<Template>(std::string_view label) const {
    return LabelledOn(m_templates, label);
}

template <>
std::vector<std::string> Catalogue::KeysLabelled<TextAsset>(std::string_view label) const {
    return LabelledOn(m_texts, label);
}

std::vector<Ptr<const Template>> Catalogue::Templates() const {
    return Select(m_templates, [](const auto& entry) { return Ptr<const Template>(entry.second.asset.get()); });
}

const SpriteLibrary& Catalogue::Sprites() {
    return m_sprites ? *m_sprites : m_sprites.emplace(m_folder);
}

const Font& Catalogue::DefaultFont() {
    // The font is given the sprite library's address, so asking for the font makes that library
    // too.
    return m_font ? *m_font : m_font.emplace(m_folder, &Sprites());
}

const Theme& Catalogue::GetTheme() {
    if (!m_theme) {
        m_theme.emplace();
        // The theme may be gathered again after AddTemplate, and earlier problems must not be
        // listed twice.
        m_themeProblems.clear();
        for (const Ptr<const Template> file : Templates()) {
            Collecting(m_themeProblems, [&] {
                if (file->Markup().name == "Theme") {
                    m_theme->Add(file->Markup());
                }
            });
        }
    }
    return *m_theme;
}

ContentProblems Catalogue::Problems() {
    // Called for its side effect: it fills m_themeProblems if the theme has not been made yet.
    GetTheme();
    ContentProblems problems = m_duplicates;
    Append(problems, m_themeProblems);
    for (const std::string& key : Sprites().DuplicateKeys()) {
        problems.push_back({{"content/art", 1}, Format("Two sprites have the key \"{0}\"", key)});
    }
    return problems;
}

Ptr<const Template> Catalogue::TemplateOf(const Handle<SceneObject>& original) const {
    const auto match = m_originals.find(original);
    return match != m_originals.end() ? match->second : nullptr;
}

template <class T, class Make>
void Catalogue::Index(std::string_view folder, Shelf<T>& shelf, Make make) {
    for (const fs::path& file : FilesBelow(m_folder / folder)) {
        const fs::path inContent = file.lexically_relative(m_folder);
        const std::string name = ("content" / inContent).string();
        if (std::unique_ptr<T> asset = make(file, name)) {
            // The first file keeps the key: with templates/Shop.xml and scenes/Shop.xml the
            // template stays, the scene is dropped, and the problem is placed in
            // content/scenes/Shop.xml and names templates/Shop.xml.
            const auto [entry, isNew] = shelf.try_emplace(file.stem().string(), Entry<T>{std::move(asset), inContent});
            if (!isNew) {
                m_duplicates.push_back({{name, 1}, Format("{0} has the same key", entry->second.file.string())});
            }
        }
    }
}

} // namespace Velmor
