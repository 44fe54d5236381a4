/*
 * Creates a uniquely named directory under the system's temporary path, and deletes the whole tree
 * on destruction.
 */
#include "platform/device/TemporaryDirectory.h"

#include "zuengine/foundation/core/Exceptions.h"

#include <cstdlib>

namespace Platform {

TemporaryDirectory::TemporaryDirectory() {
    std::string pattern = std::filesystem::temp_directory_path() / "glimmerwick-XXXXXX";
    // mkdtemp overwrites the X's in place, so `pattern` is the real path afterwards.
    if (!::mkdtemp(pattern.data()))
        throw ZuEngine::IOException("Cannot create the directory " + pattern);
    directory = pattern;
}

TemporaryDirectory::~TemporaryDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(directory, ignored);
}

}  // namespace Platform
