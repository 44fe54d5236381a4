#include "tests/support/VirtualDisplay.h"

#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

namespace Testing {
namespace {

std::string startServer() {
    int ends[2];
    if (::pipe(ends) != 0)
        return "no pipe for Xvfb";
    if (::fork() == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        ::dup2(ends[1], STDOUT_FILENO);
        ::execlp("Xvfb", "Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset",
                 nullptr);
        ::_exit(127);
    }
    ::close(ends[1]);
    std::string display = ":";
    for (char digit; ::read(ends[0], &digit, 1) == 1 && digit != '\n';)
        display += digit;
    ::close(ends[0]);
    if (display == ":")
        return "Xvfb did not start";
    ::setenv("DISPLAY", display.c_str(), 1);
    ::setenv("SDL_VIDEODRIVER", "x11", 1);
    return {};
}

}  // namespace

std::string startVirtualDisplay() {
    // The video system, once started, stays on the display it found: a second server would only draw the windows of
    // later tests where nobody looks for them.
    static const std::string outcome = startServer();
    return outcome;
}

}  // namespace Testing
