/*
 * Turns the numeric status of a server's answer into a short name for messages, through one fixed
 * table, with the number itself for codes that the table lacks.
 */
#include "platform/net/HttpMessage.h"

#include <map>

namespace Velmor {

// It reads nothing but the status code, so the method, path and body can't alter the result.
// Callers that compare the name with text depend on the spellings in the table.
std::string HttpResponse::StatusName() const {
    // Being static, the table is built once, on the first call, and C++ makes that step wait for
    // one thread if several arrive together. No successful code is listed, so 200 gives "200"
    // rather than a name.
    static const std::map<int, const char*> names = {{300, "MultipleChoices"},
                                                     {301, "MovedPermanently"},
                                                     {302, "Found"},
                                                     {303, "SeeOther"},
                                                     {304, "NotModified"},
                                                     {307, "TemporaryRedirect"},
                                                     {308, "PermanentRedirect"},
                                                     {400, "BadRequest"},
                                                     {401, "Unauthorized"},
                                                     {402, "PaymentRequired"},
                                                     {403, "Forbidden"},
                                                     {404, "NotFound"},
                                                     {405, "MethodNotAllowed"},
                                                     {406, "NotAcceptable"},
                                                     {407, "ProxyAuthenticationRequired"},
                                                     {408, "RequestTimeout"},
                                                     {409, "Conflict"},
                                                     {410, "Gone"},
                                                     {411, "LengthRequired"},
                                                     {412, "PreconditionFailed"},
                                                     {413, "RequestEntityTooLarge"},
                                                     {414, "RequestUriTooLong"},
                                                     {415, "UnsupportedMediaType"},
                                                     {422, "UnprocessableEntity"},
                                                     {426, "UpgradeRequired"},
                                                     {429, "TooManyRequests"},
                                                     {500, "InternalServerError"},
                                                     {501, "NotImplemented"},
                                                     {502, "BadGateway"},
                                                     {503, "ServiceUnavailable"},
                                                     {504, "GatewayTimeout"},
                                                     {505, "HttpVersionNotSupported"}};
    // A find, unlike operator[], adds no entry for an unknown code, and the const table would not
    // allow one.
    const auto found = names.find(statusCode);
    // Both branches become a std::string: 404 gives "NotFound", 418 gives "418", and an answer
    // whose code was not set gives "0".
    return found != names.end() ? found->second : std::to_string(statusCode);
}

} // namespace Velmor
