#pragma once

#include "core/serial/Serializer.h"
#include "engine/base/JsonDefaultSettings.h"
#include "engine/protocol/BaseResponse.h"
#include "platform/net/HttpMessage.h"
#include "platform/scene/Task.h"

/// From what the transport brings to what the dispatcher can route. Nothing here fails outward.
namespace Velmor::AnswerReading {

/// How to make and read one class of envelope.
struct EnvelopeClass {
    template <std::derived_from<BaseResponse> T>
    static EnvelopeClass Of() {
        return {[]() -> Ref<BaseResponse> { return MakeRef<T>(); },
                [](std::string_view json) -> Ref<BaseResponse> {
                    return FromJson<Ref<T>>(json, JsonDefaultSettings::GetDefaultSettings());
                }};
    }

    Ref<BaseResponse> (*create)();
    Ref<BaseResponse> (*parse)(std::string_view json);
};

/// The server's envelope, or one whose status tells why there is none.
Task<Ref<BaseResponse>> ReadEnvelope(Task<HttpResponse> request, EnvelopeClass envelope);
/// Hands the body of a successful answer to `parse`. Every failure, also one of `parse`, is only logged.
Task<> ReadPlainValue(Task<HttpResponse> request, std::function<void(std::string_view json)> parse);

/// The class and message of an error and of each that is nested in it.
std::string GetAllInnerExceptionMessages(const std::exception_ptr& ex);

} // namespace Velmor::AnswerReading
