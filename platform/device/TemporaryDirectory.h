#pragma once

#include <filesystem>

namespace Platform {

/// A new, empty directory that is removed with its contents when this object dies.
class TemporaryDirectory {
public:
    TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
    ~TemporaryDirectory();

    const std::filesystem::path& path() const { return directory; }

private:
    std::filesystem::path directory;
};

}  // namespace Platform
