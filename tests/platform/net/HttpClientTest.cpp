/*
 * Sends requests through HttpClient to a listener on the loopback address and checks both what
 * arrived there and what came back. A test sets the answer, sends, and lets Finish run frames and
 * poll the listener in turn until the task completes; the listener's callback notes the request in
 * received before it returns the answer. Requests that must fail go through FailureOf, which hands
 * back the error's message.
 */
#include <chrono>
#include <thread>

#include "platform/net/HttpAddress.h"
#include "platform/net/HttpClient.h"
#include "platform/scene/Log.h"
#include "tests/support/net/LoopbackListener.h"
#include "tests/support/platform/WorldTest.h"

namespace Velmor {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Key;

class HttpClientTest : public WorldTest {
protected:
    // Frames and polls alternate on the test's own thread, as frames alone would leave the
    // listener's side waiting. A failed task is returned too, and throws only when the caller asks
    // for its Result.
    Task<HttpResponse> Finish(Task<HttpResponse> task) {
        while (!task.IsCompleted()) {
            RunFrames();
            server.Poll();
            std::this_thread::sleep_for(200us);
        }
        return task;
    }

    std::string FailureOf(HttpRequest request) {
        const Task<HttpResponse> task = Finish(client.Send(std::move(request)));
        EXPECT_THROW(task.Result(), HttpRequestException);
        // An unexpected success gives an empty text, so a HasSubstr check fails along with the
        // EXPECT_THROW.
        return task.Error() ? MessageOf(task.Error()) : "";
    }

    // The listener's callback uses these two fields and the client takes its address from the
    // listener, so the order of declaration matters.
    WireAnswer answer;
    std::vector<ReceivedRequest> received;
    LoopbackListener server{[this](const ReceivedRequest& request) {
        received.push_back(request);
        return answer;
    }};
    HttpClient client{server.Address() + "api/", TimeSpan::FromSeconds(20)};
};

TEST_F(HttpClientTest, LargeBodiesTravelWholeInBothDirections) {
    // In UTF-8 the é takes two bytes, so the body is 2,000,004 bytes long, and a length counted in
    // characters would cut it short.
    const std::string sent = '"' + std::string(2'000'000, 'a') + "é\"";
    answer = {.code = 404, .reason = "Gone Fishing", .body = std::string(3'000'000, 'b')};

    const HttpResponse response = Finish(client.Send({HttpMethod::POST, "Pond/Fish", sent, "key"})).Result();

    EXPECT_EQ(response.StatusName(), "NotFound");
    EXPECT_EQ(response.reasonPhrase, "Gone Fishing");
    EXPECT_TRUE(response.body == answer.body);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].path, "api/Pond/Fish");
    EXPECT_TRUE(received[0].body == sent);
    EXPECT_THAT(received[0].headers,
                ElementsAre(Key("authorization"), Key("content-length"), Key("content-type"), Key("host")));
    EXPECT_EQ(received[0].Header("authorization"), "bearer key");
    EXPECT_THAT(received[0].Header("content-type"), testing::StartsWith("application/json"));
}

TEST_F(HttpClientTest, AnAnswerLongerThanTheBoundFailsWhetherItsLengthIsToldOrNot) {
    client.MaxBodyBytes = 1000;
    for (const WireAnswer::Delivery delivery : {WireAnswer::Delivery::Whole, WireAnswer::Delivery::Unannounced}) {
        SCOPED_TRACE(static_cast<int>(delivery));
        answer = {.body = std::string(1000, 'a'), .delivery = delivery};
        // The bound is inclusive: 1000 bytes pass, and the one added below makes 1001, which
        // fails.
        EXPECT_EQ(Finish(client.Send({})).Result().body, answer.body);

        answer.body += 'a';
        EXPECT_THAT(FailureOf({}), HasSubstr("longer than 1000 bytes"));
    }
}

TEST_F(HttpClientTest, FramesGoOnWhileASilentServerRunsOutOfTime) {
    answer.delivery = WireAnswer::Delivery::Never;
    client.Timeout = TimeSpan::FromSeconds(1);
    const Task<HttpResponse> task = client.Send({});

    RunFrames(5);
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_THROW(Finish(task).Result(), HttpRequestException);
}

TEST_F(HttpClientTest, ATokenIsNotCarriedAcrossARedirect) {
    answer = {.code = 307, .reason = "Temporary Redirect", .headers = "Location: /elsewhere\r\n"};

    EXPECT_FALSE(Finish(client.Send({HttpMethod::GET, "Time", {}, "key"})).Result().IsSuccess());
    // The redirect leads back to this listener, so a client that followed it would leave a second
    // entry here.
    EXPECT_EQ(received.size(), 1u);
}

TEST_F(HttpClientTest, ATokenCannotAddHeaders) {
    for (const char* token : {"key\r\nAdmin: yes", "key\nAdmin: yes", "key\r"}) {
        EXPECT_THAT(FailureOf({HttpMethod::GET, "Time", {}, token}), testing::Not(HasSubstr("key")));
    }
    EXPECT_THAT(received, IsEmpty());
}

TEST_F(HttpClientTest, PlainHttpGoesOnlyToTheLoopbackAddress) {
    for (const char* address :
         {"http://example.invalid/", "http://127.0.0.1.example.invalid/", "http://127.0.0.1@192.0.2.1/",
          "http://localhost.example.invalid/", "http://[2001:db8::1]/"}) {
        client.BaseAddress = address;
        EXPECT_THAT(FailureOf({}), HasSubstr("https")) << address;
    }
    for (const char* address : {"http://localhost:5000", "http://127.8.0.1/", "http://[::1]:80/"}) {
        EXPECT_TRUE(HttpAddress::Resolve(address).value().IsLoopback()) << address;
    }
}

TEST_F(HttpClientTest, AnAddressThatIsNotWellFormedFailsEachRequest) {
    for (const char* address : {"", "NULL", "127.0.0.1/", "file:///etc/passwd", "ftp://127.0.0.1/"}) {
        EXPECT_FALSE(HttpClient::IsWellFormedAddress(address)) << address;
        client.BaseAddress = address;
        EXPECT_THAT(FailureOf({HttpMethod::GET, "Time", {}, {}}), HasSubstr("well formed")) << address;
    }
}

TEST_F(HttpClientTest, ARunCanEndInTheMiddleOfATransfer) {
    // The listener is not polled before the restart, so the transfer is still open then. The same
    // client must serve the next request.
    const Task<HttpResponse> abandoned = client.Send({});
    RunFrames(2);
    Restart();

    EXPECT_TRUE(Finish(client.Send({})).Result().IsSuccess());
    EXPECT_FALSE(abandoned.IsSucceeded());
}

} // namespace
} // namespace Velmor
