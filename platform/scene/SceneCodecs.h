#pragma once

#include "core/Type.h"
#include "platform/math/MathCodecs.h"
#include "platform/scene/Calls.h"
#include "platform/scene/Transform.h"

// How references between scene objects are written and read. Authoring.h includes this.
namespace Velmor {

/// Numbers the components that the fields of a template or of a copied object refer to. A reference to an object is one
/// to its transform.
class ReferenceTable : public Object {
public:
    virtual int NumberOf(Component& component) = 0;
    virtual Component& At(int number) = 0;
    /// Told of the component that a reference has turned out to mean.
    virtual void NoteUse(Component&) {}
};

namespace Detail {

void WriteReference(Writer& writer, Component& component);
/// The component that the node numbers or, for a template's key, the transform of that template's original.
Component& ReadReference(Reader& reader, Node node);
/// That component if it passes the test, or else the first of its object's that does.
Component& ReadReference(Reader& reader, Node node, bool (*test)(Component&), const std::type_info& wanted);

} // namespace Detail

template <class T>
struct Codec<Handle<T>> {
    using Held = Component;

    static bool IsNull(const Handle<T>& value) { return !value; }
    static void Write(Writer& writer, const Handle<T>& value) { Detail::WriteReference(writer, *value); }
    static void Read(Reader& reader, Node node, Handle<T>& value) {
        const auto isWanted = [](Component& component) { return dynamic_cast<T*>(&component) != nullptr; };
        value = dynamic_cast<T*>(&Detail::ReadReference(reader, node, isWanted, typeid(T)));
    }
};

template <>
struct Codec<Handle<SceneObject>> {
    using Held = Component;

    static bool IsNull(const Handle<SceneObject>& value) { return !value; }
    static void Write(Writer& writer, const Handle<SceneObject>& value) {
        Detail::WriteReference(writer, *value->GetTransform());
    }
    static void Read(Reader& reader, Node node, Handle<SceneObject>& value) {
        value = Detail::ReadReference(reader, node).Owner();
    }
};

template <>
struct Codec<Calls> {
    static void Write(Writer& writer, const Calls& value);
    static void Read(Reader& reader, Node node, Calls& value);
};

} // namespace Velmor
