#include "platform/device/Files.h"

#include "zuengine/foundation/core/Exceptions.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace Platform::Files {
namespace {

class Descriptor {
public:
    explicit Descriptor(int number) : number(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (number >= 0)
            ::close(number);
    }

    operator int() const { return number; }

private:
    int number;
};

ZuEngine::IOException failure(std::string_view action, const std::filesystem::path& file, int error = errno) {
    return ZuEngine::IOException(
        fmt::format("Cannot {} {}: {}", action, file.string(), std::generic_category().message(error)));
}

bool writeAll(int descriptor, std::string_view contents) {
    while (!contents.empty()) {
        ssize_t written = ::write(descriptor, contents.data(), contents.size());
        if (written >= 0)
            contents.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            return false;
    }
    return true;
}

}  // namespace

std::string read(const std::filesystem::path& file) {
    Descriptor source(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (source < 0)
        throw failure("read", file);

    std::string contents;
    char buffer[1 << 16];
    while (ssize_t count = ::read(source, buffer, sizeof buffer)) {
        if (count > 0)
            contents.append(buffer, static_cast<std::size_t>(count));
        else if (errno != EINTR)
            throw failure("read", file);
    }
    return contents;
}

void writeAtomically(const std::filesystem::path& file, std::string_view contents) {
    std::string draft = file.string() + ".XXXXXX";
    Descriptor target(::mkostemp(draft.data(), O_CLOEXEC));
    if (target < 0)
        throw failure("write", file);
    if (!writeAll(target, contents) || ::fsync(target) != 0 || ::rename(draft.c_str(), file.c_str()) != 0) {
        int error = errno;
        ::unlink(draft.c_str());
        throw failure("write", file, error);
    }

    // The new name is on the disk only once its directory is. Not every file system can be asked for that.
    Descriptor directory(::open(std::filesystem::absolute(file).parent_path().c_str(), O_RDONLY | O_CLOEXEC));
    if (directory >= 0)
        ::fsync(directory);
}

}  // namespace Platform::Files
