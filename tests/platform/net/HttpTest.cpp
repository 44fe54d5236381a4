/*
 * Sends requests to a loopback server, to local files and to handlers within the process, and
 * checks what each transfer reports. Sending returns at once and the transfer advances with the
 * frames, so a test either lets fetch run frames until it is done or runs them itself to look at a
 * transfer under way. Whether the network is reachable is a switch of the whole process, which the
 * fixture puts back.
 */
#include "platform/net/Http.h"

#include "platform/device/Application.h"
#include "platform/device/Files.h"
#include "platform/device/TemporaryDirectory.h"
#include "tests/platform/support/LoopbackServer.h"
#include "tests/support/LogCapture.h"
#include "zuengine/foundation/core/Exceptions.h"

using namespace Platform;
using namespace std::literals;
using enum HttpResult;
using Testing::LoopbackServer;
using Testing::runFramesUntil;

namespace {

/// The network's state and the routes outlive a test: each test puts back what it changed.
class HttpTest : public testing::Test {
protected:
    ~HttpTest() override {
        Application::setNetworkReachable(reachable);
        // An empty handler takes the route away.
        for (const std::string& prefix : prefixes)
            Http::route(prefix, {});
    }

    /// A route that ends with the test.
    void route(const std::string& prefix, Http::Handler handler) {
        prefixes.push_back(prefix);
        Http::route(prefix, std::move(handler));
    }

private:
    // Read when the fixture is built, before a test can switch it.
    bool reachable = Application::isNetworkReachable();
    std::vector<std::string> prefixes;
};

// Serves tests that want the end result; one that aborts a transfer or watches its progress has to
// keep the transfer itself.
HttpResponse fetch(HttpRequest request) {
    const auto transfer = Http::send(std::move(request));
    runFramesUntil([&] { return transfer->isDone(); });
    return transfer->response();
}

}  // namespace

// A connection error tells whether it is the network's, which a player meets, or a fault of the request or the server.
TEST_F(HttpTest, OnlyAWholeReplyIsDelivered) {
    LoopbackServer server;
    // A failed transfer keeps the status it had received but gives up its partial body: "/cut" and
    // "/stall" report 200 with an empty text. A server's error reply is whole, so its body is
    // delivered. A refused connection and a timeout count as the network's fault; a cut reply and
    // a redirect that is not followed do not. The zero byte in the PUT shows that bodies are not
    // treated as C strings.
    const struct {
        HttpRequest request;
        HttpResult result;
        long code;
        std::string body;
        bool noNetwork = false;
    } cases[] = {
        {{.url = server.url("/ok/lamp")}, Success, 200, "lamp"},
        {{.method = "HEAD", .url = server.url("/ok/lamp")}, Success, 200, ""},
        {{.method = "POST", .url = server.url("/echo")}, Success, 200, ""},
        {{.method = "PUT", .url = server.url("/echo"), .body = "a\0b"s}, Success, 200, "a\0b"s},
        {{.url = server.url("/error")}, ProtocolError, 500, R"({"message":"Out of wicks"})"},
        {{.url = LoopbackServer::refusingUrl}, ConnectionError, 0, "", true},
        {{.url = server.url("/cut")}, ConnectionError, 200, ""},
        {{.url = server.url("/stall"), .timeout = 1500ms}, ConnectionError, 200, "", true},
        {{.url = server.url("/escape")}, ConnectionError, 302, ""},
    };
    for (const auto& [request, result, code, body, noNetwork] : cases) {
        SCOPED_TRACE(request.method + " " + request.url);
        const HttpResponse response = fetch(request);
        EXPECT_EQ(response.result, result);
        EXPECT_EQ(response.responseCode, code);
        EXPECT_EQ(response.body, body);
        EXPECT_EQ(response.error.empty(), result == Success);
        EXPECT_EQ(response.noNetwork, noNetwork);
    }
}

TEST_F(HttpTest, SendsTheGivenHeadersAndNoContentTypeOfItsOwn) {
    LoopbackServer server;
    fetch({.method = "PUT", .url = server.url("/echo"), .headers = {{"Authorization", "key"}}, .body = "x"});
    // The gap between the bars is the content type: a body alone must not bring one along.
    EXPECT_EQ(server.lastRequest(), "PUT||key");
    // The line break would start a second header within the value, so the request is refused
    // before a transfer exists.
    EXPECT_THROW(Http::send({.headers = {{"Authorization", "key\r\nHost: elsewhere"}}}), ZuEngine::ArgumentException);
}

TEST_F(HttpTest, ShowsProgressAndStopsOnAbortOrWhenTheNetworkGoes) {
    LoopbackServer server;
    const auto aborted = Http::send({.url = server.url("/stall")});
    const auto cutOff = Http::send({.url = server.url("/stall")});
    // The server halts halfway, so at this point both transfers have begun and neither can finish
    // by itself.
    runFramesUntil([&] { return aborted->progress() == 0.5f && cutOff->progress() == 0.5f; });

    aborted->abort();
    // The result is there without another frame, and an abort is not blamed on the network.
    EXPECT_EQ(aborted->response().result, ConnectionError);
    EXPECT_FALSE(aborted->response().noNetwork);
    FrameLoop::runFrame();
    // Aborting one transfer leaves its neighbour running.
    EXPECT_FALSE(cutOff->isDone());

    Application::setNetworkReachable(false);
    FrameLoop::runFrame();
    EXPECT_EQ(cutOff->response().result, ConnectionError);
    EXPECT_TRUE(cutOff->response().noNetwork);
}

TEST_F(HttpTest, ReadsLocalFilesInTheNextFrameEvenOffline) {
    TemporaryDirectory directory;
    // The name holds characters that mean something in an address, such as a percent sign and a
    // hash; they have to be taken as they stand, with the scheme and without it.
    const std::string file = directory.path() / "100% wax #1";
    Files::writeAtomically(file, "wick");
    Application::setNetworkReachable(false);

    const auto plain = Http::send({.url = file});
    const auto withScheme = Http::send({.url = "file://" + file});
    // The question mark is part of the name too and does not begin a query, so no such file is
    // found.
    const auto missing = Http::send({.url = file + "?"});
    // Even a file at hand is delivered a frame later, as a reply from the network would be.
    EXPECT_FALSE(plain->isDone());
    FrameLoop::runFrame();
    EXPECT_EQ(plain->response().body, "wick");
    EXPECT_EQ(withScheme->response().body, "wick");
    EXPECT_EQ(missing->response().responseCode, 404);
}

TEST_F(HttpTest, ARouteTakesOverItsOwnAddressesOnly) {
    Testing::LogCapture log;
    // The handler throws when the request has no body, which serves below as a failing handler.
    const auto answering = [](std::string body) {
        return
            [body](const HttpRequest& request) { return HttpResponse::withStatus(200, body + request.body.value()); };
    };
    route("local://", answering("scheme"));
    route("local://shop", answering("shop"));

    EXPECT_EQ(fetch({.url = "local://shop/buy", .body = "!"}).body, "shop!");
    // The address begins with the same letters as the shop's route but is not below it, so the
    // wider route answers.
    EXPECT_EQ(fetch({.url = "local://shopping/buy", .body = "!"}).body, "scheme!");
    // The handler's exception does not reach the caller: it becomes a 500 and one line in the log.
    EXPECT_EQ(fetch({.url = "local://shop"}).responseCode, 500);
    EXPECT_EQ(log.exceptions().size(), 1);

    Application::setNetworkReachable(false);
    // Unlike local files, routes are cut off with the network.
    EXPECT_EQ(fetch({.url = "local://shop/buy", .body = "!"}).result, ConnectionError);
}
