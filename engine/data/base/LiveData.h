#pragma once

#include "core/serial/Codecs.h"
#include "engine/data/base/BaseData.h"

namespace Velmor {

/// Marks a class as live data.
struct ILiveData {};

/// Design data that the server delivers while the game runs. A registry may be replaced under those who hold one of its
/// objects, and an answer brings objects that are never registered: so hold it as `Ref<const T>` and compare by Id.
template <class T>
class LiveData : public BaseData<T>, public ILiveData {
public:
    /// A higher one marks a changed object with the same Id.
    int Version = 1;
};

/// Live data travels whole, and the player's save holds its bare Id, which reads as none once it is no longer
/// registered.
template <class T>
struct LiveDataCompressedJsonConverter : WholeObjectCodec<const T> {
    static void Write(Writer& writer, const Ref<const T>& value) {
        if (writer.Settings().sharedById) {
            writer.Integer(value->Id);
        } else {
            WholeObjectCodec<const T>::Write(writer, value);
        }
    }

    static void Read(Reader& reader, Node node, Ref<const T>& value) {
        if (reader.Settings().sharedById) {
            value = Keep(T::GetInstanceOrDefault(reader.Read<int>(node)));
        } else {
            WholeObjectCodec<const T>::Read(reader, node, value);
        }
    }
};

template <std::derived_from<ILiveData> T>
struct Codec<Ref<const T>> : LiveDataCompressedJsonConverter<T> {};

} // namespace Velmor
