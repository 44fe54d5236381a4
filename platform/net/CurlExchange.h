#pragma once

#include "platform/net/HttpMessage.h"

#include <curl/curl.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace Platform {

/// One request to a web server. It never blocks and has no thread: it moves on whenever any exchange is polled.
/// Destroying it hangs up.
class CurlExchange {
public:
    explicit CurlExchange(const HttpRequest& request);
    CurlExchange(const CurlExchange&) = delete;
    CurlExchange& operator=(const CurlExchange&) = delete;
    ~CurlExchange();

    /// In progress until the exchange has ended. The body is handed out once.
    HttpResponse poll();
    float progress() const;

private:
    static std::size_t receive(char* bytes, std::size_t size, std::size_t count, void* exchange) noexcept;

    void configure(const HttpRequest& request);
    void addHeader(const std::string& line);

    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{nullptr, curl_easy_cleanup};
    std::optional<CURLcode> outcome;
    std::string body;
};

}  // namespace Platform
