/*
 * Runs web requests through one curl multi handle without blocking. The constructor sets up an
 * easy handle and adds it to the shared one; each poll then drives all added transfers and files
 * every finished result with the exchange it belongs to. Once an exchange has an outcome, from a
 * failed setup or from such a poll, its own poll turns that into a response. The shared handle has
 * no lock, so all exchanges belong on one thread.
 */
#include "platform/net/CurlExchange.h"

#include <algorithm>
#include <new>
#include <utility>

namespace Platform {
namespace {

constexpr long maxRedirects = 16;

/// Shared by all exchanges, so that they reuse each other's connections.
CURLM* session() {
    // The comma puts curl's global setup before the creation of the handle, and the static makes
    // both happen once.
    static CURLM* const multi = (curl_global_init(CURL_GLOBAL_DEFAULT), curl_multi_init());
    return multi;
}

/// No host could be found or reached, or the connection went silent or broke in mid-transfer: what a device without
/// a network, or one that loses it, meets.
bool cameOfTheNetwork(CURLcode outcome) {
    switch (outcome) {
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR: return true;
    // A failed TLS handshake or a malformed address, for example, ends as a plain connection
    // error.
    default: return false;
    }
}

}  // namespace

CurlExchange::CurlExchange(const HttpRequest& request) {
    if (session())
        handle.reset(curl_easy_init());
    if (handle)
        configure(request);
    if (!handle || curl_multi_add_handle(session(), handle.get()) != CURLM_OK)
        outcome = CURLE_FAILED_INIT;
}

CurlExchange::~CurlExchange() {
    // Curl wants a handle removed from the multi handle before its cleanup, which follows as the
    // members are destroyed. The header list is declared before the handle and so outlives it.
    if (handle)
        curl_multi_remove_handle(session(), handle.get());
}

void CurlExchange::configure(const HttpRequest& request) {
    // curl_easy_setopt is variadic and converts nothing, so each value must already have the exact
    // type its option expects: hence 1L and the casts.
    const auto set = [this](CURLoption option, auto value) { curl_easy_setopt(handle.get(), option, value); };

    set(CURLOPT_PRIVATE, this);
    set(CURLOPT_WRITEFUNCTION, &receive);
    set(CURLOPT_WRITEDATA, this);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_URL, request.url.c_str());
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    set(CURLOPT_ACCEPT_ENCODING, "");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, maxRedirects);
    set(CURLOPT_PROTOCOLS_STR, "http,https");  // also bars a redirect to a local file

    // A GET without a body needs no option. The post fields turn any other request into a POST, so
    // a PUT, or a GET with a body, gets its name back through CURLOPT_CUSTOMREQUEST. The size has
    // to be set before the fields are copied, or curl would measure the body up to its first zero
    // byte.
    if (request.method == "HEAD") {
        set(CURLOPT_NOBODY, 1L);
    } else if (request.body || request.method != "GET") {
        // Even without a body these methods must state a length.
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body ? request.body->size() : 0));
        set(CURLOPT_COPYPOSTFIELDS, request.body ? request.body->data() : "");
        if (request.method != "POST")
            set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }

    for (const auto& [name, value] : request.headers)
        addHeader(name + ": " + value);
    // A header without a value keeps curl from adding its own.
    addHeader("Content-Type:");
    addHeader("Expect:");
    set(CURLOPT_HTTPHEADER, headers.get());
}

void CurlExchange::addHeader(const std::string& line) {
    // Appending returns the head of the list, which changes only for the first line, so ownership
    // is taken just then. On failure it returns null and leaves the old list intact.
    curl_slist* first = curl_slist_append(headers.get(), line.c_str());
    if (!first)
        outcome = CURLE_OUT_OF_MEMORY;
    else if (!headers)
        headers.reset(first);
}

std::size_t CurlExchange::receive(char* bytes, std::size_t size, std::size_t count, void* exchange) noexcept {
    try {
        static_cast<CurlExchange*>(exchange)->body.append(bytes, size * count);
        return size * count;
    } catch (const std::bad_alloc&) {
        // Taking fewer bytes than were offered makes curl end the transfer with an error. The
        // exception itself must not pass through curl's C code.
        return 0;
    }
}

HttpResponse CurlExchange::poll() {
    int remaining = 0;
    curl_multi_perform(session(), &remaining);
    // The message may concern another exchange: if B ends while A is polled, B's outcome is stored
    // now and B reports it at its own next poll.
    while (const CURLMsg* message = curl_multi_info_read(session(), &remaining)) {
        void* ended = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &ended);
        static_cast<CurlExchange*>(ended)->outcome = message->data.result;
    }
    if (!outcome)
        return {};

    // Read for failures too, since a transfer can break after its status has arrived.
    long status = 0;
    curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &status);
    if (*outcome != CURLE_OK)
        return cameOfTheNetwork(*outcome) ? HttpResponse::withoutNetwork(curl_easy_strerror(*outcome), status)
                                          : HttpResponse::connectionError(curl_easy_strerror(*outcome), status);
    return HttpResponse::withStatus(status, std::move(body));
}

float CurlExchange::progress() const {
    curl_off_t received = 0;
    curl_off_t length = 0;
    curl_easy_getinfo(handle.get(), CURLINFO_SIZE_DOWNLOAD_T, &received);
    curl_easy_getinfo(handle.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    // Curl gives -1 for an unknown length, which yields 0; 50 of 200 bytes yield 0.25.
    return length > 0 ? std::min(static_cast<float>(received) / static_cast<float>(length), 1.f) : 0.f;
}

}  // namespace Platform
