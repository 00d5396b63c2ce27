/*
 * Runs calls in list order: each operation is looked up by name in the type of its target
 * component and invoked with the call's text argument. The codec reads and writes the bare list,
 * so Calls adds no level of its own to the data.
 */
#include "platform/scene/Calls.h"

#include "platform/scene/SceneCodecs.h"

namespace Velmor {

void Call::Describe(Type<Call>& type) {
    type.Field("target", &Call::target).Field("operation", &Call::operation).Field("argument", &Call::argument);
}

void Calls::Invoke() const {
    // Over a copy, since an operation may rewire its own button.
    for (const Call& call : std::vector(list)) {
        if (call.target) {
            call.target->GetType().FindOperation(call.operation)->invoke(*call.target, call.argument);
        }
    }
}

void Codec<Calls>::Write(Writer& writer, const Calls& value) {
    writer.Write(value.list);
}

void Codec<Calls>::Read(Reader& reader, Node node, Calls& value) {
    reader.Read(node, value.list);
}

} // namespace Velmor
