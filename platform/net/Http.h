#pragma once

#include "platform/net/HttpMessage.h"
#include "platform/scene/AsyncOperation.h"

#include <functional>
#include <memory>
#include <string>

namespace Platform {

class CurlExchange;
class HttpTransfer;

/// The HTTP client. Besides web servers it reaches local files and services that run inside this process; those two
/// always answer at the start of the next frame, so a replay sees them at the same moment. Main thread only.
namespace Http {

/// An absolute path, with or without "file://" before it, reads that file, also while the network is unreachable.
/// Any other address then ends in a connection error. Dropping the transfer does not stop it.
/// Throws ArgumentException if the method or a header holds a line break.
std::shared_ptr<HttpTransfer> send(HttpRequest request);

/// What it throws is logged and answered with the status 500.
using Handler = std::function<HttpResponse(const HttpRequest&)>;

/// Hands `handler` all requests to a scheme ("local://"), a host ("https://shop.example") or a path beneath one, in
/// place of the network. The longest match wins; an empty handler ends the route.
void route(std::string prefix, Handler handler);

}  // namespace Http

/// One request on its way, and then its response.
class HttpTransfer final : public AsyncOperation {
public:
    ~HttpTransfer() override;

    bool isDone() const override { return response_.result != HttpResult::InProgress; }
    /// The share of the reply that has arrived; 0 while its length is unknown.
    float progress() const override;

    const HttpRequest& request() const { return request_; }
    const HttpResponse& response() const { return response_; }
    /// Moves the body out of the response.
    std::string takeBody();

    /// Ends the transfer at once with a connection error, unless it is done.
    void abort();

private:
    friend std::shared_ptr<HttpTransfer> Http::send(HttpRequest request);

    explicit HttpTransfer(HttpRequest request);

    HttpResponse advance();
    void finish(HttpResponse response);

    HttpRequest request_;
    HttpResponse response_;
    std::unique_ptr<CurlExchange> exchange;  // only while talking to a web server
};

}  // namespace Platform
