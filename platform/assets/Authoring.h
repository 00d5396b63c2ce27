#pragma once

#include "platform/assets/AssetReference.h"
#include "platform/scene/SceneCodecs.h"

// For the .cpp that defines a component's `Describe`: the forms of all that a template can put into a field.
namespace Velmor {

namespace Detail {

/// The node's text. A content check is told of it.
std::string ReadAssetKey(Reader& reader, Node node, AssetKind kind);

/// An asset by its key; an empty key is none.
template <class T>
struct AssetCodec {
    static bool IsNull(const Ptr<const T>& value) { return !value; }
    static void Write(Writer& writer, const Ptr<const T>& value);
    static void Read(Reader& reader, Node node, Ptr<const T>& value);
};

template <AssetKind Kind>
struct AssetReferenceCodec {
    using Held = AssetReference;

    static bool IsNull(const AssetReference& value) { return !value.IsValid(); }
    static void Write(Writer& writer, const AssetReference& value) { writer.String(value.Key()); }
    static void Read(Reader& reader, Node node, AssetReference& value) { value = ReadAssetKey(reader, node, Kind); }
};

} // namespace Detail

template <>
struct Codec<Ptr<const Sprite>> : Detail::AssetCodec<Sprite> {};
template <>
struct Codec<Ptr<const AudioClip>> : Detail::AssetCodec<AudioClip> {};
template <>
struct Codec<Ptr<const Template>> : Detail::AssetCodec<Template> {};
template <>
struct Codec<Ptr<const TextAsset>> : Detail::AssetCodec<TextAsset> {};

template <>
struct Codec<AssetReference> : Detail::AssetReferenceCodec<AssetKind::Any> {};
template <class T>
struct Codec<AssetReferenceT<T>> : Detail::AssetReferenceCodec<KindOfAsset<T>> {};

template <>
struct Codec<TextKey> {
    static void Write(Writer& writer, const TextKey& value) { writer.String(value); }
    static void Read(Reader& reader, Node node, TextKey& value);
};

template <>
struct Codec<TextOrKey> : Codec<TextKey> {
    static void Read(Reader& reader, Node node, TextOrKey& value);
};

} // namespace Velmor
