#pragma once

#include "client/server/clients/ServiceClient.h"
#include "core/serial/Serializer.h"
#include "engine/base/JsonDefaultSettings.h"

// The body of `EnvelopeClass::Of`, for the few files that compile the operations of an interface: the one that defines
// its destructor, and so holds its table of operations, which is the source file of its online client.
namespace Velmor {

template <std::derived_from<BaseResponse> T>
EnvelopeClass EnvelopeClass::Of() {
    return {[]() -> Ref<BaseResponse> { return MakeRef<T>(); },
            [](std::string_view json) -> Ref<BaseResponse> {
                return FromJson<Ref<T>>(json, JsonDefaultSettings::GetDefaultSettings());
            }};
}

} // namespace Velmor
