#include "platform/desktop/CrashReport.h"

#include "platform/device/Application.h"

#include <execinfo.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstring>
#include <string_view>

namespace Platform {
namespace {

// The handler may not allocate, so all that it needs is made ready beforehand.
std::array<struct sigaction, NSIG> previousActions;
std::array<char, 64 * 1024> handlerStack;  // the crash may be an overflow of the ordinary one
std::array<void*, 64> frames;
const std::string* headline = nullptr;

void print(std::initializer_list<std::string_view> parts) {
    for (std::string_view part : parts) {
        if (::write(STDERR_FILENO, part.data(), part.size()) < 0)
            return;
    }
}

void report(int signal) {
    sigaction(signal, &previousActions[signal], nullptr);
    print({*headline, sigdescr_np(signal), "\n"});
    for (const auto& [key, value] : Application::crashMetadata())
        print({"  ", key, ": ", value, "\n"});
    backtrace_symbols_fd(frames.data(), backtrace(frames.data(), frames.size()), STDERR_FILENO);
    std::raise(signal);
}

}  // namespace

void installCrashReport() {
    // A second installation would keep its own handler as the one to hand the signal on to, and report for ever.
    if (headline)
        return;
    headline = new std::string("Glimmerwick " + Application::version() + " has crashed: ");
    Application::crashMetadata();
    backtrace(frames.data(), 1);  // its first call loads a library

    if (stack_t present{}; sigaltstack(nullptr, &present) == 0 && (present.ss_flags & SS_DISABLE)) {
        stack_t stack{.ss_sp = handlerStack.data(), .ss_size = handlerStack.size()};
        sigaltstack(&stack, nullptr);
    }
    struct sigaction action {};
    action.sa_handler = report;
    action.sa_flags = SA_ONSTACK;
    for (int signal : {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT})
        sigaction(signal, &action, &previousActions[signal]);
}

}  // namespace Platform
