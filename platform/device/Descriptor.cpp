/*
 * Opens, writes and closes a POSIX file descriptor; `open` first closes whatever is held, so one
 * Descriptor can serve several files in turn.
 */
#include "platform/device/Descriptor.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace Platform {

bool Descriptor::open(const std::filesystem::path& file, int flags) {
    close();
    number = ::open(file.c_str(), flags | O_CLOEXEC, 0600);
    return number >= 0;
}

bool Descriptor::writeAll(std::string_view contents) const {
    while (!contents.empty()) {
        ssize_t written = ::write(number, contents.data(), contents.size());
        if (written >= 0)
            contents.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            return false;
    }
    return true;
}

bool Descriptor::close() {
    // The number is forgotten before the result is known, so a second close, as by the destructor,
    // does nothing and succeeds.
    return number < 0 || ::close(std::exchange(number, -1)) == 0;
}

}  // namespace Platform
