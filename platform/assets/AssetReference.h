#pragma once

#include <string>

#include "core/Object.h"

namespace Velmor {

class AudioClip;
class Template;
class TextAsset;
struct Sprite;

enum class AssetKind { Any, Sprite, Sound, Template, Text };

/// For messages.
std::string_view NounFor(AssetKind kind);

template <class T>
constexpr AssetKind KindOfAsset = std::same_as<T, Sprite>      ? AssetKind::Sprite
                                  : std::same_as<T, AudioClip> ? AssetKind::Sound
                                  : std::same_as<T, Template>  ? AssetKind::Template
                                  : std::same_as<T, TextAsset> ? AssetKind::Text
                                                               : AssetKind::Any;

/// Names an asset of the catalogue without loading it.
class AssetReference {
public:
    static void Describe(Type<AssetReference>& type);

    AssetReference() = default;
    AssetReference(std::string key) : m_key(std::move(key)) {}
    AssetReference(const char* key) : m_key(key) {}

    const std::string& Key() const { return m_key; }
    /// Whether it names anything. That need not exist.
    bool IsValid() const { return !m_key.empty(); }
    std::string ToString() const { return m_key; }
    bool operator==(const AssetReference&) const = default;

private:
    std::string m_key;
};

/// A reference that the content check holds to one kind of asset: Sprite, AudioClip, Template (also a scene),
/// TextAsset.
template <class T>
class AssetReferenceT : public AssetReference {
public:
    using AssetReference::AssetReference;
    AssetReferenceT(AssetReference reference) : AssetReference(std::move(reference)) {}
};

/// The key of a text in the game's own catalogues: a string that the content check looks up.
struct TextKey : std::string {
    using std::string::string;
    TextKey(std::string key) : std::string(std::move(key)) {}

    const std::string& ToString() const { return *this; }
};

/// What a template gives a label to say: a key if it has the form "Sheet/entry", and otherwise the text itself.
struct TextOrKey : TextKey {
    using TextKey::TextKey;

    bool IsKey() const;
};

} // namespace Velmor
