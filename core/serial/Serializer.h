#pragma once

#include "core/Type.h"
#include "core/serial/Bson.h"
#include "core/serial/Json.h"

// Whole values to and from documents. A failure throws JsonException and leaves no half-read object behind. Read an
// object that has an identity as a Ref: `FromJson<Ref<PlayerSave>>(text, settings)`.
namespace Velmor {

template <class V>
Document ToDocument(const V& value, const SerializerSettings& settings = {}) {
    Writer writer(settings);
    writer.Write(value);
    return std::move(writer);
}

/// A null node gives a default V, which for a Ref is none.
template <class V>
V FromNode(Node node, const SerializerSettings& settings = {}) {
    return Reader(settings).Read<V>(node);
}

template <class V>
std::string ToJson(const V& value, const SerializerSettings& settings = {}, JsonLayout layout = JsonLayout::Compact) {
    return PrintJson(ToDocument(value, settings).Root(), layout);
}

template <class V>
V FromJson(std::string_view text, const SerializerSettings& settings = {}) {
    return FromNode<V>(ParseJson(text).Root(), settings);
}

template <class V>
std::string ToBson(const V& value, const SerializerSettings& settings = {}) {
    return PrintBson(ToDocument(value, settings).Root());
}

template <class V>
V FromBson(std::string_view bytes, const SerializerSettings& settings = {}) {
    return FromNode<V>(ParseBson(bytes).Root(), settings);
}

/// What writing the value and reading it back gives: a copy that shares no row with it and has only its saved fields.
template <class V>
V DeepCopy(const V& value, const SerializerSettings& settings = {}) {
    // As an element, so that an object of a derived class keeps its "$type".
    Writer writer(settings);
    writer.BeginArray();
    writer.Write(value);
    writer.End();
    return FromNode<V>(*writer.Root().begin(), settings);
}

/// The same copy as DeepCopy, made field by field without the document where the codecs allow, which is quicker for a
/// large value.
template <class V>
V FieldCopy(const V& value, const SerializerSettings& settings = {}) {
    return Copier(settings).Copy(value);
}

} // namespace Velmor
