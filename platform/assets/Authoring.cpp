/*
 * Reads and writes the fields through which authored content refers to components, assets and
 * texts. The context in the serializer's settings decides how: a ReferenceTable turns components
 * into numbers and back, and a KeyCheck is told of the keys that are read. Without a KeyCheck a
 * missing asset throws, while with one it is merely looked for.
 */
#include "platform/assets/Authoring.h"

#include "core/Format.h"
#include "core/Text.h"
#include "platform/assets/Assets.h"
#include "platform/assets/Blueprint.h"
#include "platform/assets/Catalogue.h"
#include "platform/assets/KeyCheck.h"

namespace Velmor {
namespace {

Ptr<KeyCheck> CheckOf(const Reader& reader) {
    return As<KeyCheck>(reader.Settings().context);
}

const std::string& KeyOf(const Sprite& sprite) {
    return sprite.key;
}

const std::string& KeyOf(const auto& asset) {
    return asset.Key();
}

} // namespace

namespace Detail {

void WriteReference(Writer& writer, Component& component) {
    writer.Integer(Cast<ReferenceTable>(writer.Settings().context)->NumberOf(component));
}

Component& ReadReference(Reader& reader, Node node) {
    if (node.IsString()) {
        // A template's key stands for the transform of its original; any other node is read as a
        // number in the table.
        return *Assets::Get<Template>(node.AsString())->Original()->GetTransform();
    }
    return Cast<ReferenceTable>(reader.Settings().context)->At(reader.Read<int>(node));
}

Component& ReadReference(Reader& reader, Node node, bool (*test)(Component&), const std::type_info& wanted) {
    Component* meant = &ReadReference(reader, node);
    // A string yields a transform, so a field for an Image, say, takes the first component of the
    // same object that passes the test.
    if (!test(*meant)) {
        const SceneObject& object = *meant->Owner();
        const auto match = std::ranges::find_if(object.Components(), [&](const auto& other) { return test(*other); });
        if (match == object.Components().end()) {
            node.Fail(Velmor::Format("The object \"{0}\" has no {1} for \"{2}\"", object.Name(), SimpleName(wanted),
                                     node.Key()));
        }
        meant = match->Get();
    }
    // Noted only now, when the component that the field really gets is known.
    if (const Ptr<ReferenceTable> table = As<ReferenceTable>(reader.Settings().context)) {
        table->NoteUse(*meant);
    }
    return *meant;
}

std::string ReadAssetKey(Reader& reader, Node node, AssetKind kind) {
    if (const Ptr<KeyCheck> check = CheckOf(reader); check && !node.AsString().empty()) {
        check->CheckAssetKey(node, kind);
    }
    return std::string(node.AsString());
}

template <class T>
void AssetCodec<T>::Write(Writer& writer, const Ptr<const T>& value) {
    writer.String(KeyOf(*value));
}

template <class T>
void AssetCodec<T>::Read(Reader& reader, Node node, Ptr<const T>& value) {
    // The check is told of the key, so a missing asset reads as none here instead of throwing. An
    // empty key takes this way too.
    if (CheckOf(reader) || node.AsString().empty()) {
        value = Assets::Find<T>(ReadAssetKey(reader, node, KindOfAsset<T>));
    } else {
        value = Assets::Get<T>(node.AsString());
    }
}

template struct AssetCodec<Sprite>;
template struct AssetCodec<AudioClip>;
template struct AssetCodec<Template>;
template struct AssetCodec<TextAsset>;

} // namespace Detail

bool TextOrKey::IsKey() const {
    const auto isWord = [](std::string_view word) {
        return !word.empty() && std::ranges::all_of(word, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
    };
    const std::vector<std::string_view> words = Split(*this, '/');
    // "Menu/start_1" is a key. "and/or" is not, for want of a capital, nor is "A/B", whose first
    // word has a single letter.
    return words.size() == 2 && std::ranges::all_of(words, isWord) && words[0].size() > 1 && std::isupper(front());
}

void Codec<TextOrKey>::Read(Reader& reader, Node node, TextOrKey& value) {
    value = std::string(node.AsString());
    if (value.IsKey()) {
        Codec<TextKey>::Read(reader, node, value);
    }
}

void Codec<TextKey>::Read(Reader& reader, Node node, TextKey& value) {
    value = std::string(node.AsString());
    if (const Ptr<KeyCheck> check = CheckOf(reader); check && !value.empty()) {
        check->CheckTextKey(node);
    }
}

} // namespace Velmor
