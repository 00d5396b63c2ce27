#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/Enums.h"
#include "core/Object.h"

namespace Velmor {

class Alliance;

/// How a request went. Only `OK` is a success. The numbers are on the wire.
enum class ResponseStatus {
    /// Nobody set an outcome.
    UNKNOWN_UNHANDLEDERROR = 0,
    UNHANDLEDERROR = 1,
    OK = 2,
    /// The rules refused the action.
    VALIDATIONERROR = 3,
    MULTIREQUESTERROR_SAVEVERSION_OUTOFSYNC = 4,
    NOTIMPLEMENTEDERROR = 5,
    /// The server could not read the request, or the client the answer.
    JSONERROR = 6,
    NOTLOGGEDINERROR = 7,
    SAVE_ROWVERSIONOUTOFSYNC = 8,
    ALLIANCE_ROWVERSIONOUTOFSYNC = 9,
    // The client's connection sets these two itself.
    HTTPERROR = 10,
    HTTPERROR_MAINTENANCE = 11,
    ENGINEVERSIONOUTOFSYNC = 12,
    ALLIANCE_ALREADY_UPDATED = 13,
};
BOOST_DESCRIBE_ENUM(ResponseStatus, UNKNOWN_UNHANDLEDERROR, UNHANDLEDERROR, OK, VALIDATIONERROR,
                    MULTIREQUESTERROR_SAVEVERSION_OUTOFSYNC, NOTIMPLEMENTEDERROR, JSONERROR, NOTLOGGEDINERROR,
                    SAVE_ROWVERSIONOUTOFSYNC, ALLIANCE_ROWVERSIONOUTOFSYNC, HTTPERROR, HTTPERROR_MAINTENANCE,
                    ENGINEVERSIONOUTOFSYNC, ALLIANCE_ALREADY_UPDATED)

/// The envelope of every answer of the game server, and the whole of one that has nothing to tell but its status. The
/// answers derived from it take over its constructors, for refusals.
struct BaseResponse : Object {
    static void Describe(Type<BaseResponse>& type);

    BaseResponse() = default;
    explicit BaseResponse(ResponseStatus responseStatus) : status(responseStatus) {}
    BaseResponse(ResponseStatus responseStatus, std::string debugMessage)
        : status(responseStatus), DebugMessage(std::move(debugMessage)) {}

    /// The status and the message, on two lines.
    std::string ToString() const;

    ResponseStatus status = ResponseStatus::UNKNOWN_UNHANDLEDERROR;
    std::optional<std::string> DebugMessage;
    /// When present, it replaces the client's.
    Ref<Alliance> alliance;
    /// Of the server's save, after the request.
    std::optional<int64_t> rowVersion;

private:
    void CheckAfterRead();
};

} // namespace Velmor
