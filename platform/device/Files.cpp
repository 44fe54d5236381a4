/*
 * Reads and replaces whole files with POSIX calls, and turns their errno into exceptions. A
 * replacement goes to a draft, which is synced and renamed over the file before the directory is
 * flushed.
 */
#include "platform/device/Files.h"

#include "platform/device/Descriptor.h"
#include "zuengine/foundation/core/Exceptions.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace Platform::Files {
namespace {

ZuEngine::IOException failure(std::string_view action, const std::filesystem::path& file, int error = errno) {
    return ZuEngine::IOException(
        fmt::format("Cannot {} {}: {}", action, file.string(), std::generic_category().message(error)));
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
    // The draft lies beside the file because a rename cannot cross file systems.
    std::string draft = file.string() + ".XXXXXX";
    Descriptor target(::mkostemp(draft.data(), O_CLOEXEC));
    if (target < 0)
        throw failure("write", file);
    // Synced before the rename, or a power cut could leave the new name with missing contents.
    if (!target.writeAll(contents) || ::fsync(target) != 0 || ::rename(draft.c_str(), file.c_str()) != 0) {
        // Kept because `unlink` may overwrite errno.
        int error = errno;
        ::unlink(draft.c_str());
        throw failure("write", file, error);
    }
    // A bare name such as "a.json" has an empty parent path until it is made absolute.
    flushDirectory(std::filesystem::absolute(file).parent_path());
}

void flushDirectory(const std::filesystem::path& directory) {
    if (Descriptor opened; opened.open(directory, O_RDONLY))
        ::fsync(opened);
}

}  // namespace Platform::Files
