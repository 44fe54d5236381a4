/*
 * Answers a request from a local file, a handler in this process or a web server, and keeps the
 * reply in an HttpTransfer. send checks the texts and queues a step for later frames; each step
 * lets advance choose the source and passes the result to finish, which stores the first reply
 * that is no longer in progress. Routes are kept in one table for the whole process and are
 * consulted when the transfer advances, not when it is sent.
 */
#include "platform/net/Http.h"

#include "platform/assets/Request.h"
#include "platform/device/Application.h"
#include "platform/device/Files.h"
#include "platform/net/CurlExchange.h"
#include "zuengine/foundation/core/Exceptions.h"
#include "zuengine/foundation/logging/LogUtil.h"

#include <filesystem>
#include <map>
#include <ranges>
#include <string_view>
#include <utility>

namespace Platform {
namespace {

using namespace std::string_view_literals;

// Never destroyed, so it stays usable while other static objects are torn down.
std::map<std::string, Http::Handler>& routes() {
    static auto& table = *new std::map<std::string, Http::Handler>;
    return table;
}

bool liesBeneath(std::string_view url, std::string_view prefix) {
    if (!url.starts_with(prefix))
        return false;
    url.remove_prefix(prefix.size());
    return url.empty() || prefix.ends_with('/') || url.starts_with('/') || url.starts_with('?');
}

// Returns a copy, so a handler may replace or end its own route while it runs.
Http::Handler findRoute(std::string_view url) {
    // Of two matching prefixes the longer sorts later.
    for (const auto& [prefix, handler] : routes() | std::views::reverse) {
        if (liesBeneath(url, prefix))
            return handler;
    }
    return {};
}

HttpResponse ask(const Http::Handler& handler, const HttpRequest& request) {
    try {
        return handler(request);
    } catch (...) {
        ZuEngine::LogUtil::logException(std::current_exception());
        return HttpResponse::withStatus(500);
    }
}

std::optional<std::filesystem::path> localFileOf(std::string_view url) {
    constexpr std::string_view scheme = "file://";
    if (url.starts_with(scheme))
        return url.substr(scheme.size());
    if (url.starts_with('/'))
        return url;
    return std::nullopt;
}

HttpResponse serveFile(const std::filesystem::path& file, std::string_view method) {
    if (method != "GET" && method != "HEAD")
        return HttpResponse::withStatus(405);
    // With the error code, a path that cannot be examined counts as absent instead of throwing.
    if (std::error_code ignored; !std::filesystem::is_regular_file(file, ignored))
        return HttpResponse::withStatus(404);
    try {
        // HEAD gets its status without the file being read.
        return HttpResponse::withStatus(200, method == "GET" ? Files::read(file) : "");
    } catch (const ZuEngine::IOException& failure) {
        return HttpResponse::connectionError(failure.message());
    }
}

/// A line break would let the text pass for further headers, or for another request.
void requireOneLine(std::string_view text) {
    // The sv suffix keeps the zero byte in the set; as a plain C string the set would end before
    // it.
    if (text.find_first_of("\r\n\0"sv) != std::string_view::npos)
        throw ZuEngine::ArgumentException("The method and the headers of a web request must not hold line breaks.");
}

}  // namespace

std::shared_ptr<HttpTransfer> Http::send(HttpRequest request) {
    requireOneLine(request.method);
    for (const auto& [name, value] : request.headers) {
        requireOneLine(name);
        requireOneLine(value);
    }

    // The constructor is private, which rules out make_shared.
    const std::shared_ptr<HttpTransfer> transfer(new HttpTransfer(std::move(request)));
    runInLaterFrames([transfer] {
        // The transfer may have been aborted since the last step, and must then not be advanced
        // again.
        if (!transfer->isDone())
            transfer->finish(transfer->advance());
        return transfer->isDone();
    });
    return transfer;
}

void Http::route(std::string prefix, Handler handler) {
    if (handler)
        routes().insert_or_assign(std::move(prefix), std::move(handler));
    else
        routes().erase(prefix);
}

HttpTransfer::HttpTransfer(HttpRequest request) : request_(std::move(request)) {}

// Defined here because the header only declares CurlExchange, and unique_ptr needs the whole type
// to delete it.
HttpTransfer::~HttpTransfer() = default;

float HttpTransfer::progress() const {
    return exchange ? exchange->progress() : AsyncOperation::progress();
}

std::string HttpTransfer::takeBody() {
    return std::exchange(response_.body, {});
}

void HttpTransfer::abort() {
    finish(HttpResponse::connectionError("Request aborted"));
}

HttpResponse HttpTransfer::advance() {
    if (const auto file = localFileOf(request_.url))
        return serveFile(*file, request_.method);
    // Comes after the local files but before the routes, so handlers too are out of reach without
    // a network.
    if (!Application::isNetworkReachable())
        return HttpResponse::withoutNetwork("Network is unreachable");

    if (!exchange) {
        // A handler that returns a response still in progress is asked again at the next step, as
        // no exchange has been created.
        if (const Http::Handler handler = findRoute(request_.url))
            return ask(handler, request_);
        exchange = std::make_unique<CurlExchange>(request_);
    }
    return exchange->poll();
}

void HttpTransfer::finish(HttpResponse response) {
    // The first final reply stays: a late result cannot replace an abort, nor an abort a reply.
    if (isDone() || response.result == HttpResult::InProgress)
        return;
    response_ = std::move(response);
    // Destroys the exchange, which takes an unfinished request off the network.
    exchange.reset();
}

}  // namespace Platform
