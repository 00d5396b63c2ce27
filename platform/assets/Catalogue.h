#pragma once

#include <map>
#include <unordered_map>

#include "platform/assets/Template.h"
#include "platform/assets/TextAsset.h"
#include "platform/assets/markup/Theme.h"
#include "platform/audio/AudioLibrary.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/scene/World.h"
#include "platform/text/Font.h"

namespace Velmor {

/// What lies in the World's content folder, by key. The game uses it through Assets.
class Catalogue final : public WorldSystem {
public:
    static Catalogue& Current() { return World::System<Catalogue>(); }

    Catalogue();

    /// Adds a template that is in no file. It takes the place of one with that key which has not been used yet.
    void AddTemplate(const std::string& key, std::string markup);

    template <class T>
    Ptr<const T> Find(std::string_view key);
    /// The keys of the Templates or TextAssets below a folder of that name, in order.
    template <class T>
    std::vector<std::string> KeysLabelled(std::string_view label) const;
    std::vector<Ptr<const Template>> Templates() const;

    const SpriteLibrary& Sprites();
    const Font& DefaultFont();
    const Theme& GetTheme();
    /// Keys that two files share, and mistakes in the theme.
    ContentProblems Problems();

    void NoteOriginal(const Handle<SceneObject>& original, const Template& source) { m_originals[original] = &source; }
    Ptr<const Template> TemplateOf(const Handle<SceneObject>& original) const;

    /// How many loads of each asset have not been released.
    std::unordered_map<const void*, int> uses;

private:
    template <class T>
    struct Entry {
        std::unique_ptr<T> asset;
        /// Below the content folder.
        std::filesystem::path file;
    };
    template <class T>
    using Shelf = std::map<std::string, Entry<T>, std::less<>>;

    template <class T, class Make>
    void Index(std::string_view folder, Shelf<T>& shelf, Make make);

    std::filesystem::path m_folder = World::ContentFolder();
    Shelf<Template> m_templates;
    Shelf<TextAsset> m_texts;
    std::optional<SpriteLibrary> m_sprites;
    std::optional<AudioLibrary> m_sounds;
    std::optional<Font> m_font;
    std::optional<Theme> m_theme;
    std::unordered_map<Handle<SceneObject>, Ptr<const Template>> m_originals;
    ContentProblems m_duplicates;
    ContentProblems m_themeProblems;
};

template <>
Ptr<const Sprite> Catalogue::Find(std::string_view key);
template <>
Ptr<const AudioClip> Catalogue::Find(std::string_view key);
template <>
Ptr<const Template> Catalogue::Find(std::string_view key);
template <>
Ptr<const TextAsset> Catalogue::Find(std::string_view key);
template <>
std::vector<std::string> Catalogue::KeysLabelled<Template>(std::string_view label) const;
template <>
std::vector<std::string> Catalogue::KeysLabelled<TextAsset>(std::string_view label) const;

} // namespace Velmor
