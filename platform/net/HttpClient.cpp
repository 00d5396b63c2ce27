/*
 * Sends HTTP requests through libcurl without holding up the frame. Send resolves the address and
 * refuses plain http to another machine, then HttpTransfers makes a Transfer and adds it to the
 * multi handle of its World. In each Input phase the transfers are moved on, and a finished one
 * settles the task that Send awaits, with a response or with an HttpRequestException. A status
 * such as 404 is still a response; only a failed transfer is an error.
 */
#include "platform/net/HttpClient.h"

#include <algorithm>
#include <array>
#include <list>

#include <curl/curl.h>

#include "core/Format.h"
#include "core/Text.h"
#include "platform/net/HttpAddress.h"
#include "platform/scene/World.h"

namespace Velmor {
namespace {

// Makes a deleter type of a C release function, so that a unique_ptr need not store a function
// pointer.
template <auto Release>
struct ReleaseWith {
    void operator()(auto* resource) const { Release(resource); }
};

/// One request and as much of its answer as has come. libcurl points into it, so it never moves.
class Transfer {
public:
    Transfer(const HttpAddress& address, const HttpRequest& request, TimeSpan timeout, size_t maxBodyBytes)
        : m_maxBodyBytes(maxBodyBytes) {
        m_response.method = request.method;
        m_response.path = request.path;
        // Should curl_easy_init have given null, the first Set in here throws, as libcurl refuses
        // to set an option on a null handle.
        SetDestination(address, timeout);
        // A length that is announced is refused before the body comes; the body itself is counted as it comes.
        Set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBodyBytes));
        SetContent(request);
        Set(CURLOPT_HEADERFUNCTION, &OnHeaderLine);
        Set(CURLOPT_HEADERDATA, &m_response);
        Set(CURLOPT_WRITEFUNCTION, &OnBodyPiece);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_ERRORBUFFER, m_errorDetail.data());
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    CURL* Easy() const { return m_easy.get(); }
    Task<HttpResponse> Outcome() const { return m_outcome.GetTask(); }

    // Settles the task and moves the response out, so it may run only once for a transfer.
    void Finish(CURLcode result) {
        // This comes first because a transfer that OnBodyPiece has stopped ends with a general
        // write error, which would otherwise be reported as "UnknownError".
        if (m_tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
            const std::string message = Format("The answer is longer than {0} bytes", m_maxBodyBytes);
            m_outcome.SetError(HttpRequestException(message, {"MessageLengthLimitExceeded", message}));
            return;
        }
        if (result != CURLE_OK) {
            // libcurl does not fill the error buffer for every failure; where it is empty, the
            // general text for the code stands in.
            const std::string detail = m_errorDetail.data();
            m_outcome.SetError(HttpRequestException(
                curl_easy_strerror(result), {StatusOf(result), detail.empty() ? curl_easy_strerror(result) : detail}));
            return;
        }
        long statusCode = 0;
        curl_easy_getinfo(Easy(), CURLINFO_RESPONSE_CODE, &statusCode);
        m_response.statusCode = static_cast<int>(statusCode);
        m_outcome.SetResult(std::move(m_response));
    }

private:
    static std::string StatusOf(CURLcode result) {
        switch (result) {
            case CURLE_OPERATION_TIMEDOUT: return "Timeout";
            case CURLE_COULDNT_RESOLVE_HOST:
            case CURLE_COULDNT_RESOLVE_PROXY: return "NameResolutionFailure";
            case CURLE_COULDNT_CONNECT: return "ConnectFailure";
            case CURLE_SEND_ERROR: return "SendFailure";
            case CURLE_RECV_ERROR:
            case CURLE_PARTIAL_FILE:
            case CURLE_GOT_NOTHING: return "ReceiveFailure";
            case CURLE_PEER_FAILED_VERIFICATION:
            case CURLE_SSL_CONNECT_ERROR:
            case CURLE_SSL_CERTPROBLEM:
            case CURLE_SSL_CACERT_BADFILE: return "TrustFailure";
            default: return "UnknownError";
        }
    }

    // curl_easy_setopt is variadic and reads the value as the type the option calls for. Callers
    // must pass exactly that type, such as 1L and not 1, since nothing converts it.
    template <class Value>
    void Set(CURLoption option, Value value) {
        if (const CURLcode result = curl_easy_setopt(Easy(), option, value); result != CURLE_OK) {
            throw HttpRequestException(curl_easy_strerror(result));
        }
    }

    void SetDestination(const HttpAddress& address, TimeSpan timeout) {
        // libcurl copies this string, so the address need not outlive the constructor.
        Set(CURLOPT_URL, address.text.c_str());
        // Later versions have no reason phrase.
        Set(CURLOPT_HTTP_VERSION, long{CURL_HTTP_VERSION_1_1});
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        // A redirect comes back as the answer itself. The request thus goes only to the address
        // whose scheme and host Send has checked.
        Set(CURLOPT_FOLLOWLOCATION, 0L);
        // A proxy taken from the environment would look for a loopback address on its own machine;
        // "*" turns proxies off for this transfer.
        if (address.IsLoopback()) {
            Set(CURLOPT_NOPROXY, "*");
        }
        // To libcurl 0 means no limit at all, so a time-out that comes to 0 ms is raised to 1.
        Set(CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(timeout.TotalMilliseconds())));
        // Keeps libcurl from using signals for time-outs, which would affect the whole process.
        Set(CURLOPT_NOSIGNAL, 1L);
        // Or a time-out would hold up the frame until a slow name look-up is over.
        Set(CURLOPT_QUICK_EXIT, 1L);
    }

    void SetContent(const HttpRequest& request) {
        if (request.method == HttpMethod::POST) {
            const std::string body = request.json.value_or("");
            // The size has to be set before the body: libcurl then copies that many bytes, where
            // it would otherwise stop at the first zero byte. The copy is needed because `body`
            // ends with this block.
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
            Set(CURLOPT_COPYPOSTFIELDS, body.c_str());
        }
        // A name without a value keeps libcurl from sending its own.
        AddHeader("Accept:");
        AddHeader("Expect:");
        AddHeader(request.json ? "Content-Type: application/json; charset=utf-8" : "Content-Type:");
        if (request.bearerToken) {
            AddHeader("Authorization: bearer " + *request.bearerToken);
        }
        // libcurl keeps the pointer and does not copy the list, so m_headers has to live as long
        // as the transfer.
        Set(CURLOPT_HTTPHEADER, m_headers.get());
    }

    void AddHeader(const std::string& line) {
        // A line break inside a token would begin another header, and a zero byte would cut the
        // line short at c_str. The length 3 is given because the view would otherwise end before
        // the zero.
        if (line.find_first_of(std::string_view("\r\n\0", 3)) != line.npos) {
            throw HttpRequestException("A header must be a single line");
        }
        m_headers.reset(curl_slist_append(m_headers.release(), line.c_str()));
    }

    // The unnamed size is 1 in every call from libcurl, so `length` counts bytes.
    static size_t OnHeaderLine(const char* text, size_t, size_t length, HttpResponse* response) {
        const std::string_view line(text, length);
        if (line.starts_with("HTTP/")) {
            // In "HTTP/1.1 404 Not Found" the spaces are at 8 and 12, and what follows the second
            // is trimmed to "Not Found". An answer may have several status lines, such as a 100
            // before the 200; the last one stays.
            const size_t afterCode = line.find(' ', line.find(' ') + 1);
            response->reasonPhrase = afterCode == line.npos ? "" : Trim(line.substr(afterCode));
        }
        return length;
    }

    /// Less than `length` ends the transfer.
    static size_t OnBodyPiece(const char* text, size_t, size_t length, Transfer* transfer) {
        std::string& body = transfer->m_response.body;
        // The body never grows past the limit, so the subtraction cannot wrap. With a limit of 10
        // and 8 bytes held, a piece of 2 still fits and one of 3 ends the transfer.
        if (length > transfer->m_maxBodyBytes - body.size()) {
            transfer->m_tooLarge = true;
            return 0;
        }
        body.append(text, length);
        return length;
    }

    // Declared before m_easy and so destroyed after it: the handle still points to this list until
    // it is cleaned up.
    std::unique_ptr<curl_slist, ReleaseWith<curl_slist_free_all>> m_headers;
    std::unique_ptr<CURL, ReleaseWith<curl_easy_cleanup>> m_easy{curl_easy_init()};
    HttpResponse m_response;
    TaskSource<HttpResponse> m_outcome;
    std::array<char, CURL_ERROR_SIZE> m_errorDetail{};
    size_t m_maxBodyBytes;
    bool m_tooLarge = false;
};

/// Moves every transfer on at the start of each frame. A run that sends nothing never has one.
class HttpTransfers final : public WorldSystem {
public:
    // The members go in reverse order, the transfers before the multi handle, so each easy handle
    // has to be taken out here before its own cleanup.
    ~HttpTransfers() override {
        for (const Transfer& transfer : m_transfers) {
            curl_multi_remove_handle(m_multi.get(), transfer.Easy());
        }
    }

    Task<HttpResponse> Start(const HttpAddress& address, const HttpRequest& request, TimeSpan timeout,
                             size_t maxBodyBytes) {
        // A list builds the Transfer in place and never moves it, which the pointers held by
        // libcurl rely on.
        const Transfer& transfer = m_transfers.emplace_back(address, request, timeout, maxBodyBytes);
        if (const CURLMcode result = curl_multi_add_handle(m_multi.get(), transfer.Easy()); result != CURLM_OK) {
            m_transfers.pop_back();
            throw HttpRequestException(curl_multi_strerror(result));
        }
        return transfer.Outcome();
    }

    void OnPhase(FramePhase phase) override {
        if (phase != FramePhase::Input || m_transfers.empty()) {
            return;
        }
        int remaining = 0;
        // Does what can be done at once and returns without waiting for the network.
        curl_multi_perform(m_multi.get(), &remaining);
        while (const CURLMsg* message = curl_multi_info_read(m_multi.get(), &remaining)) {
            // The message does not survive the removal of its handle, so the handle and the result
            // are handed on as copies.
            Finish(message->easy_handle, message->data.result);
        }
    }

private:
    static CURLM* StartLibrary() {
        // A static local runs the global set-up once for the process, however many Worlds come and
        // go, and before the first multi handle is made.
        [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
        return curl_multi_init();
    }

    void Finish(CURL* easy, CURLcode result) {
        const auto transfer = std::ranges::find(m_transfers, easy, &Transfer::Easy);
        // The handle leaves the multi handle before the erase below cleans it up. Should settling
        // the task start another transfer, the iterator stays valid, since adding to a list does
        // not disturb it.
        curl_multi_remove_handle(m_multi.get(), easy);
        transfer->Finish(result);
        m_transfers.erase(transfer);
    }

    std::unique_ptr<CURLM, ReleaseWith<curl_multi_cleanup>> m_multi{StartLibrary()};
    std::list<Transfer> m_transfers;
};

} // namespace

bool HttpClient::IsWellFormedAddress(const std::string& address) {
    return HttpAddress::Resolve(address).has_value();
}

Task<HttpResponse> HttpClient::Send(HttpRequest request) const {
    // An empty path leaves the base address itself as the destination.
    const std::optional<HttpAddress> address = HttpAddress::Resolve(BaseAddress, request.path);
    if (!address) {
        throw HttpRequestException("The server's address is not well formed");
    }
    if (!address->secure && !address->IsLoopback()) {
        throw HttpRequestException("A server on another machine must be reached through https");
    }
    co_return co_await World::System<HttpTransfers>().Start(*address, request, Timeout, MaxBodyBytes);
}

} // namespace Velmor
