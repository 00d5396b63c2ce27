#pragma once

#include "client/server/clients/EnvelopeClass.h"
#include "platform/net/HttpMessage.h"
#include "platform/scene/Task.h"

/// From what the transport brings to what the dispatcher can route. Nothing here fails outward.
namespace Velmor::AnswerReading {

/// The server's envelope, or one whose status tells why there is none. An OK answer that lacks a `required` member is
/// a refusal.
Task<Ref<BaseResponse>> ReadEnvelope(Task<HttpResponse> request, EnvelopeClass envelope,
                                     std::vector<std::string_view> required = {});
/// Hands the body of a successful answer to `parse`. Every failure, also one of `parse`, is only logged.
Task<> ReadPlainValue(Task<HttpResponse> request, std::function<void(std::string_view json)> parse);

/// The class and message of an error and of each that is nested in it.
std::string GetAllInnerExceptionMessages(const std::exception_ptr& ex);

} // namespace Velmor::AnswerReading
