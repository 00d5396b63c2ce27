#pragma once

#include "core/serial/Codecs.h"
#include "engine/data/base/BaseData.h"

namespace Velmor {

/// A set of design objects as an array of their Ids. Unlike the usual form of a reference, it fails for an Id that is
/// not registered.
template <class T>
struct BaseDataHashSetConverter {
    static void Write(Writer& writer, const OrderedSet<Ptr<const T>>& set) {
        writer.BeginArray();
        for (const Ptr<const T> element : set) {
            writer.Integer(element->Id);
        }
        writer.End();
    }

    static void Read(Reader& reader, Node node, OrderedSet<Ptr<const T>>& set) {
        set.clear();
        for (const Node element : node.Elements()) {
            set.insert(T::instances[reader.Read<int>(element)]);
        }
    }
};

} // namespace Velmor
