/*
 * Drives the web clients against a loopback server, so that replies, refusals, time-outs and cut
 * connections really happen. A request yields a future, finished runs it to its end, and keyOf
 * reduces a failure to its localization key. The captured log and the server's record of requests
 * then show what was reported and what was really sent. One test also checks how queued requests
 * are ordered and dropped.
 */
#include "zustage/services/web/WebRequestClient.h"

#include "platform/device/Application.h"
#include "tests/platform/support/LoopbackServer.h"
#include "tests/support/LogCapture.h"
#include "zuengine/concurrent/Futures.h"
#include "zustage/concurrent/executor/MainThreadExecutor.h"
#include "zustage/services/language/LocalizedException.h"
#include "zustage/services/web/QueuableJsonWebRequestClient.h"
#include "zustage/services/web/WebRequestException.h"

#include <gmock/gmock.h>

using namespace Platform;
using namespace ZuEngine;
using namespace ZuStage;
using namespace std::literals;
using enum HTTPRequest;
using testing::Contains;
using testing::ElementsAre;
using Testing::finished;

namespace {

struct Coupon {
    std::string code;
};
BOOST_DESCRIBE_STRUCT(Coupon, (), (code))

struct ImpatientClient : WebRequestClient {
    HttpRequest createHttpRequest(HTTPRequest method, const std::string& endpoint,
                                  const std::optional<Bytes>& payload) override {
        HttpRequest request = WebRequestClient::createHttpRequest(method, endpoint, payload);
        // The base's limit is checked on every request before the stalled one is shortened to 200
        // ms, which spares the test a wait of 30 seconds.
        EXPECT_EQ(request.timeout, 30s);
        if (endpoint.ends_with("/stall"))
            request.timeout = 200ms;
        return request;
    }
};

/// Each test begins on the network with no sign-in, and leaves it so.
struct WebRequestClientTest : testing::Test {
    WebRequestClientTest() { MainThreadExecutor::create(); }
    ~WebRequestClientTest() override {
        // The destructor runs even when an assertion ends the body early, so these shared settings
        // do not leak into the next test.
        Application::setNetworkReachable(true);
        ZuServerRequestClient::instance().setAuthorizationToken({});
    }

    Testing::LogCapture log;
    // Members are destroyed in reverse order, so the server goes while the log is still being
    // captured.
    Testing::LoopbackServer server;
};

std::string keyOf(const Future<>& future) {
    const std::exception_ptr failure = future.exception();
    const auto* localized = exceptionAs<LocalizedException>(failure);
    // A failure of another type gives an empty text, which matches none of the expected keys.
    return localized ? localized->key() : "";
}

}  // namespace

TEST_F(WebRequestClientTest, TheGameServiceNeedsItsTokenAndSpeaksJson) {
    auto& client = ZuServerRequestClient::instance();
    const auto redeem = [&] { return client.makeRequest<Coupon>(POST, server.url("/echo"), Coupon{"GLOW"}); };
    // Without a token the call itself throws, before there is a future. The lambda is passed
    // uncalled because the matcher calls it.
    EXPECT_THAT(redeem, testing::ThrowsMessage<Exception>("NO_AUTHORIZATION_TOKEN"s));

    client.setAuthorizationToken("secret");
    EXPECT_EQ(finished(redeem()).value().code, "GLOW");
    // The record holds the method, the content type and the token, in that order.
    EXPECT_EQ(server.lastRequest(), "POST|application/json; charset=UTF-8|secret");
    EXPECT_THAT(log.messages(), Not(Contains(testing::HasSubstr("secret"))));
}

TEST_F(WebRequestClientTest, EachWayOfFailingGivesItsException) {
    ImpatientClient client;
    const auto get = [&](const std::string& url) { return finished(client.makeRequest<Coupon>(GET, url)); };

    // A reply with status 500 is an HTTP error, and its body is logged right after the status.
    EXPECT_EQ(keyOf(get(server.url("/error"))), "Exception_WebRequest_HttpError");
    EXPECT_THAT(log.errors(), ElementsAre(R"(HTTP status 500{"message":"Out of wicks"})"));
    // A refused connection, a time-out and a connection cut short share one key.
    for (const std::string& url : {std::string(server.refusingUrl), server.url("/stall"), server.url("/cut")})
        EXPECT_EQ(keyOf(get(url)), "Exception_WebRequest_NetworkError") << url;
    // The exchange succeeds here and only the body cannot be parsed, so the failure is a
    // JsonException.
    EXPECT_THROW(get(server.url("/ok/garbage")).value(), JsonException);

    // Clearing drops what the failures above logged, so the last check sees the offline request
    // alone.
    log.clear();
    Application::setNetworkReachable(false);
    // The future is not passed through finished: offline, it must have failed by the time the call
    // returns.
    EXPECT_EQ(keyOf(client.makeRequest<Coupon>(GET, server.url("/echo"))), "Exception_WebRequest_NetworkError");
    EXPECT_TRUE(log.exceptions().empty());
}

TEST_F(WebRequestClientTest, ASubclassCanRecoverAndARequestCanOutliveItsClient) {
    struct Forgiving : StageWebRequestClient {
        // What this hook returns takes the place of the failed result, so the caller sees a
        // success that carries the failure's message.
        Future<Bytes> recoverFailedRequest(const std::exception_ptr& failure, HTTPRequest, const std::string&,
                                           const std::optional<Bytes>&) override {
            return Futures::success(messageOf(failure));
        }
    };
    const std::string url = server.url("/error");
    auto client = std::make_unique<Forgiving>();
    EXPECT_EQ(finished(client->makeRequest(GET, url)).value(),
              "responseCode: 500, url: " + url + ", error: HTTP status 500");

    // The client is destroyed while its request is under way. The future still completes, but
    // without the recovery above, so the original failure comes out.
    const auto orphan = client->makeRequest(GET, url);
    client.reset();
    EXPECT_THROW(finished(orphan).value(), WebRequestException);
}

TEST_F(WebRequestClientTest, QueuedRequestsGoOneAtATimeAndOnlyWaitingOnesAreCleared) {
    QueuableJsonWebRequestClient client;
    const auto queue = [&](int number) { return client.makeQueuedRequest(PUT, server.url("/echo"), number); };
    // This request starts at once, so it is not among the pending ones.
    const auto failing = client.makeQueuedRequest(GET, server.url("/error"));
    const auto second = queue(2);
    const auto third = queue(3);
    EXPECT_THAT(client.pendingRequestFutures(), ElementsAre(second, third));

    // A failure does not hold up the queue: the second request has started by now, which leaves
    // only the third waiting.
    EXPECT_TRUE(finished(failing).isFailure());
    EXPECT_EQ(client.pendingRequestCount(), 1);
    client.clearQueuedRequests();
    // The third is aborted at once, while the second, already sent, still gets its reply.
    EXPECT_THROW(third.value(), WebRequestAbortedException);
    EXPECT_EQ(finished(second).value(), "2");
    EXPECT_EQ(finished(queue(4)).value(), "4");
    // The error, 2 and 4 reached the server; 3 never did.
    EXPECT_EQ(server.requestCount(), 3);
}

TEST(ZuServerException, TakesItsMessageFromTheReply) {
    Testing::LogCapture log;
    // The message field is used when there is one, a reply that is not JSON is taken whole, and an
    // object without the field gives UNKNOWN_ERROR.
    const std::pair<const char*, std::string> cases[] = {
        {R"({"message":"Used up"})", "Used up"}, {"<html>", "<html>"}, {"{}", "UNKNOWN_ERROR"}, {"", "UNKNOWN_ERROR"}};
    for (const auto& [reply, message] : cases)
        EXPECT_EQ(ZuServerException("here", reply).message(), "url: here, serverMessage: " + message);
}
