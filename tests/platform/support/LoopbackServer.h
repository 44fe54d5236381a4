#pragma once

#include "platform/device/BackgroundWork.h"
#include "platform/scene/FrameLoop.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace Testing {

/// Runs frames until the condition holds, and fails the test if ten real seconds pass first.
template <class Condition>
void runFramesUntil(Condition holds) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!holds()) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline);
        Platform::FrameLoop::runFrame();
        Platform::BackgroundWork::waitUntilFinished(5s);
        std::this_thread::sleep_for(1ms);
    }
}

/// The future, once it has completed.
template <class Future>
Future finished(Future future) {
    runFramesUntil([&] { return future.isCompleted(); });
    return future;
}

/// A real web server on this machine. The first part of a path chooses how it behaves:
///   /ok/NAME   answers NAME                         /error  answers 500
///   /echo      answers the request's body           /cut    hangs up in the middle of the body
///   /escape    redirects to a local file            /stall  sends half of the body and waits
class LoopbackServer {
public:
    /// Nothing listens there.
    static constexpr const char* refusingUrl = "http://127.0.0.1:1";

    LoopbackServer() {
        std::signal(SIGPIPE, SIG_IGN);
        ::setenv("no_proxy", "127.0.0.1", 1);
        const auto handler = [this](const httplib::Request& request, httplib::Response& reply) {
            answer(request, reply);
        };
        server.Get(".*", handler).Post(".*", handler).Put(".*", handler);
        server.set_keep_alive_max_count(1);
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running())
            std::this_thread::yield();
    }

    ~LoopbackServer() {
        stopping = true;
        server.stop();
        thread.join();
    }

    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }
    int requestCount() const { return requests; }

    /// "METHOD|Content-Type|Authorization".
    std::string lastRequest() const {
        std::scoped_lock lock(mutex);
        return last;
    }

private:
    void answer(const httplib::Request& request, httplib::Response& reply) {
        ++requests;
        {
            std::scoped_lock lock(mutex);
            last = request.method + "|" + request.get_header_value("Content-Type") + "|" +
                   request.get_header_value("Authorization");
        }

        const std::string& path = request.path;
        if (path.starts_with("/ok/")) {
            reply.set_content(request.target.substr(4), "text/plain");
        } else if (path.starts_with("/echo")) {
            reply.set_content(request.body, "text/plain");
        } else if (path.starts_with("/error")) {
            reply.status = 500;
            reply.set_content(R"({"message":"Out of wicks"})", "application/json");
        } else if (path.starts_with("/escape")) {
            reply.set_redirect("file:///proc/version");
        } else {
            sendHalf(reply, path.starts_with("/stall"));
        }
    }

    void sendHalf(httplib::Response& reply, bool thenWait) {
        reply.set_content_provider(8, "text/plain",
                                   [this, thenWait](std::size_t, std::size_t, httplib::DataSink& sink) {
                                       sink.write("half", 4);
                                       while (thenWait && !stopping)
                                           std::this_thread::sleep_for(std::chrono::milliseconds(2));
                                       return false;
                                   });
    }

    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::atomic<int> requests = 0;
    std::atomic<bool> stopping = false;
    mutable std::mutex mutex;
    std::string last;
};

}  // namespace Testing
