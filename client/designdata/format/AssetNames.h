#pragma once

#include <span>

#include "client/designdata/BaseDataScriptable.h"
#include "core/Format.h"
#include "core/serial/Codecs.h"

namespace Velmor {

// Content refers to a design-data asset by its name. That goes for the fields of components in templates, too.

namespace Detail {

std::span<const Ptr<const BaseDataScriptable>> AssetsNamed(std::string_view name);
[[noreturn]] void ThrowNoSuchAsset(std::string_view name, const std::type_info& kind);
void ReportLeftOut(Node node, std::string message);

} // namespace Detail

template <class T>
Ptr<const T> FindAsset(std::string_view name) {
    for (const Ptr<const BaseDataScriptable> asset : Detail::AssetsNamed(name)) {
        if (const Ptr<const T> match = As<T>(asset)) {
            return match;
        }
    }
    return nullptr;
}

/// Throws KeyNotFoundException.
template <class T>
Ptr<const T> GetAsset(std::string_view name) {
    const Ptr<const T> asset = FindAsset<T>(name);
    if (!asset) {
        Detail::ThrowNoSuchAsset(name, typeid(T));
    }
    return asset;
}

/// A reference that the game can do without: when it names an asset that is no T, `T::NotOfThisKind` is logged and the
/// reference stays empty.
template <class T>
struct Dispensable : Ptr<const T> {
    using Ptr<const T>::Ptr;
};

template <class T>
struct AssetNameCodec {
    static bool IsNull(Ptr<const T> asset) { return !asset; }
    static void Write(Writer& writer, Ptr<const T> asset) { writer.String(asset->Name()); }
    static void Read(Reader&, Node node, Ptr<const T>& asset) {
        asset = node.AsString().empty() ? nullptr : GetAsset<T>(node.AsString());
    }
};

template <std::derived_from<BaseDataScriptable> T>
struct Codec<Ptr<const T>> : AssetNameCodec<T> {};

template <class T>
struct Codec<Dispensable<T>> : AssetNameCodec<T> {
    static void Read(Reader& reader, Node node, Dispensable<T>& asset) {
        const std::string_view name = node.AsString();
        if (!FindAsset<T>(name) && FindAsset<BaseDataScriptable>(name)) {
            Detail::ReportLeftOut(node, Format(T::NotOfThisKind, name));
        } else {
            AssetNameCodec<T>::Read(reader, node, asset);
        }
    }
};

/// A list that may also be written as one text: "silver 50, gem 2".
template <class V>
struct CommaListCodec : ArrayCodec<std::vector<V>> {
    static void Read(Reader& reader, Node node, std::vector<V>& list) {
        list.clear();
        Detail::ForEachEntry(node, [&](Node entry) { list.push_back(reader.Read<V>(entry)); });
    }
};

template <std::derived_from<BaseDataScriptable> T>
struct Codec<std::vector<Ptr<const T>>> : CommaListCodec<Ptr<const T>> {};
template <class T>
struct Codec<std::vector<Dispensable<T>>> : CommaListCodec<Dispensable<T>> {};

} // namespace Velmor
