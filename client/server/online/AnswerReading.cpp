/*
 * Turns a pending HTTP request into an answer that callers can use without handling transport or
 * JSON errors themselves. ReadEnvelope awaits the request, then lets ParseEnvelope read a
 * successful body or ReportHttpError pick a status for an unsuccessful one. Its failures come back
 * as envelopes made through the same EnvelopeClass, so the caller still finds the class it asked
 * for. ReadPlainValue has no result of its own: the value leaves through the `parse` callback. The
 * remaining functions put together the texts for the log, the tooltip and DebugMessage.
 */
#include "client/server/online/AnswerReading.h"

#include "client/ui/text/StringUtility.h"
#include "client/ui/tooltips/TooltipManager.h"
#include "core/Format.h"
#include "platform/scene/Log.h"

namespace Velmor::AnswerReading {
namespace {

// The cast succeeds just for errors that also derive from std::nested_exception, as
// std::throw_with_nested makes them. Even then the pointer is null if no exception was being
// handled at that moment, so callers test the result.
std::exception_ptr InnerOf(const std::exception& error) {
    const auto* nested = dynamic_cast<const std::nested_exception*>(&error);
    return nested ? nested->nested_ptr() : nullptr;
}

/// The message, a blank, and that of the error inside it.
std::string MessagesOf(const std::exception& error) {
    const std::exception_ptr inner = InnerOf(error);
    // Without an inner error the text still ends in the blank: "bad" becomes "bad ".
    return Format("{0} {1}", error.what(), inner ? MessageOf(inner) : "");
}

/// A line for the error, or for each one in a bundle.
void LogFailure(std::string_view heading, const std::exception_ptr& failure, bool bundled = false) {
    try {
        // An exception_ptr cannot be looked into directly; rethrowing it lets the handlers sort it
        // by class. They are tried in order, so the one for bundles has to stay first.
        std::rethrow_exception(failure);
    } catch (const AggregateException& bundle) {
        // Recursion also splits a bundle inside a bundle. An empty bundle logs nothing.
        for (const std::exception_ptr& inner : bundle.InnerExceptions()) {
            LogFailure(heading, inner, true);
        }
    } catch (const std::exception& error) {
        Log::Error(Format("{0}: {1} {2}", heading, SimpleName(typeid(error)),
                          bundled ? GetAllInnerExceptionMessages(failure) : MessagesOf(error)));
    }
}

/// A failed transfer also tells what the network said beneath it, where it said anything.
void LogTransferFailure(const HttpRequestException& error) {
    if (!error.Cause()) {
        // std::current_exception finds the error because the caller is still inside its catch
        // block; called from elsewhere it would give null.
        LogFailure("http request failed", std::current_exception());
        return;
    }
    Log::Error(Format("http request failed: {0} {1} {2} {3}", error.Cause()->status, SimpleName(typeid(error)),
                      error.what(), error.Cause()->message));
}

/// The reader's errors never quote the text, which can hold tokens and codes.
std::string ReportUnreadable(const std::exception& error) {
    const std::string message = "deserialization failed: " + MessagesOf(error);
    Log::Error(message);
    return message;
}

// Status and message are both overwritten, so without a `debugMessage` the new envelope ends up
// with none, whatever `create` put there.
Ref<BaseResponse> Failure(EnvelopeClass envelope, ResponseStatus status, std::optional<std::string> debugMessage = {}) {
    const Ref<BaseResponse> answer = envelope.create();
    answer->status = status;
    answer->DebugMessage = std::move(debugMessage);
    return answer;
}

/// What the server said of itself in an answer that cannot be read as the envelope that was asked for.
std::optional<std::string> ServerMessage(std::string_view body) {
    try {
        // Read as the base class, a body may still succeed where the fuller class failed, for
        // example over a member that the base does not have.
        const Ref<BaseResponse> plain = FromJson<Ref<BaseResponse>>(body, JsonDefaultSettings::GetDefaultSettings());
        if (plain && plain->DebugMessage) {
            return Format("server message: {0} {1}", plain->status, *plain->DebugMessage);
        }
    } catch (const std::exception&) {
        // Not even the envelope: there is nothing more to tell.
    }
    return std::nullopt;
}

/// The first of `required` that an object does not have, or has as null.
std::optional<std::string_view> Missing(std::string_view body, const std::vector<std::string_view>& required) {
    // Spares requests without required members a second parse of the body.
    if (required.empty()) {
        return std::nullopt;
    }
    // The check goes by the JSON itself, because a member that was absent cannot be told from a
    // default value once it is in the envelope.
    const Document document = ParseJson(body);
    for (const std::string_view member : required) {
        const std::optional<Node> found = document.Root().Find(member);
        if (!found || found->IsNull()) {
            // The view points to the characters behind `required`, not into `document`, so it
            // stays valid after the document is gone.
            return member;
        }
    }
    return std::nullopt;
}

Ref<BaseResponse> ParseEnvelope(EnvelopeClass envelope, std::string_view body,
                                const std::vector<std::string_view>& required) {
    try {
        const Ref<BaseResponse> answer = envelope.parse(body);
        if (!answer) {
            // Thrown so that the handler below treats a JSON null like unreadable text.
            throw FormatException("The answer is null");
        }
        // A refusal is passed on before the check for required members. In the reverse order, a
        // refusal without those members would become VALIDATIONERROR and the server's own status
        // would be lost.
        if (answer->status != ResponseStatus::OK) {
            return answer;
        }
        // With `required` {"a", "b"} and the body {"status": ..., "a": 1, "b": null}, `missing` is
        // "b"; the envelope already read is dropped for a fresh one that holds the message.
        if (const std::optional<std::string_view> missing = Missing(body, required)) {
            const std::string message = Format("The answer has no {0}, which the request needs", *missing);
            Log::Error(message);
            return Failure(envelope, ResponseStatus::VALIDATIONERROR, message);
        }
        return answer;
    } catch (const std::exception& error) {
        std::string message = "deserialization failed: " + MessagesOf(error);
        // The server's own words, if there are any, go on a second line of both the log entry and
        // the DebugMessage.
        if (const std::optional<std::string> server = ServerMessage(body)) {
            message += "\n" + *server;
        }
        Log::Error(message);
        TooltipManager::GlobalMessage("error parsing json from server");
        return Failure(envelope, ResponseStatus::JSONERROR, message);
    }
}

ResponseStatus ReportHttpError(const HttpResponse& response) {
    const std::string what =
        Format("{0} {1} reason: {2}", response.statusCode, response.StatusName(), response.reasonPhrase);
    Log::Error(Format("http {0} failcode: {1}", response.path, what));
    // Both parts must match. A 403 with another reason gets the general message and HTTPERROR.
    if (response.statusCode == 403 && response.reasonPhrase == "Site Disabled") {
        TooltipManager::GlobalMessage("Server under maintenance, please standby");
        return ResponseStatus::HTTPERROR_MAINTENANCE;
    }
    // The reason phrase comes from the response, so its tags are escaped before the tooltip shows
    // it; the log above gets the raw text.
    TooltipManager::GlobalMessage("error " + StringUtility::EscapeTags(what));
    return ResponseStatus::HTTPERROR;
}

} // namespace

// The parameters are taken by value because a coroutine keeps its own copies across a suspension,
// while references could dangle.
Task<Ref<BaseResponse>> ReadEnvelope(Task<HttpResponse> request, EnvelopeClass envelope,
                                     std::vector<std::string_view> required) {
    try {
        // `response` lives in the coroutine's frame, which keeps the view of its body valid
        // throughout ParseEnvelope.
        const HttpResponse response = co_await request;
        co_return response.IsSuccess() ? ParseEnvelope(envelope, response.body, required)
                                       : Failure(envelope, ReportHttpError(response));
    } catch (const HttpRequestException& error) {
        LogTransferFailure(error);
        co_return Failure(envelope, ResponseStatus::HTTPERROR, error.what());
    } catch (const std::exception&) {
        LogFailure("http request exception", std::current_exception());
        // Here the envelope stays as `create` makes it; the error is told in the log alone.
        co_return envelope.create();
    }
}

Task<> ReadPlainValue(Task<HttpResponse> request, std::function<void(std::string_view json)> parse) {
    // Declared outside the try block, so that transfer errors and errors of `parse` are caught
    // apart and logged under different headings.
    HttpResponse response;
    try {
        response = co_await request;
    } catch (const std::exception&) {
        LogFailure("http request failed", std::current_exception());
        co_return;
    }
    // The body of an unsuccessful answer never reaches `parse`, so an error page is not mistaken
    // for a value.
    if (!response.IsSuccess()) {
        Log::Error(Format("http {0} {1} failed: {2} {3}", response.method, response.path, response.StatusName(),
                          response.reasonPhrase));
        co_return;
    }
    try {
        // `parse` gets a view into the local response and must not keep it after returning.
        parse(response.body);
    } catch (const std::exception& error) {
        ReportUnreadable(error);
    }
}

// Walks from the outermost error inwards and ends at the first one with nothing nested. A null
// pointer is refused, which is why callers test theirs first.
std::string GetAllInnerExceptionMessages(const std::exception_ptr& ex) {
    if (!ex) {
        throw ArgumentNullException("ex");
    }
    try {
        std::rethrow_exception(ex);
    } catch (const std::exception& error) {
        const std::string message = error.what();
        const std::exception_ptr inner = InnerOf(error);
        // For a class Outer with the message "x" around an Inner with "y" this gives "Outer
        // xInner  y". An empty message leaves the class name and one blank.
        return Format("{0} {1}{2}", SimpleName(typeid(error)), message.empty() ? "" : " " + message,
                      inner ? GetAllInnerExceptionMessages(inner) : "");
    }
}

} // namespace Velmor::AnswerReading
