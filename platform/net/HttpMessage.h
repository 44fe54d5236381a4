#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>

// What goes out to a web server and what comes back.
namespace Platform {

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::map<std::string, std::string> headers;
    std::optional<std::string> body;
    std::chrono::milliseconds timeout{0};  // of real time, for the whole exchange; zero means none
};

enum class HttpResult {
    InProgress,
    Success,
    ConnectionError,  // no whole reply came: offline, refused, timed out, cut short or aborted
    ProtocolError,    // the reply has a status of 400 or more
};

struct HttpResponse {
    /// A whole reply: a success or a protocol error, by its status.
    static HttpResponse withStatus(long responseCode, std::string body = {});
    static HttpResponse connectionError(std::string error, long responseCode = 0);
    /// A connection error because no network, or no service, could be reached, or the network went in mid-transfer.
    static HttpResponse withoutNetwork(std::string error, long responseCode = 0);

    HttpResult result = HttpResult::InProgress;
    long responseCode = 0;  // 0 if no reply came
    std::string error;
    std::string body;
    /// Of a connection error: it is the network's, which a game expects and tells its player of, and not a fault of
    /// the request or of this device.
    bool noNetwork = false;
};

}  // namespace Platform
