#pragma once

#include <filesystem>
#include <string_view>

namespace Platform {

/// Owns an open file. What fails returns false and leaves the reason in errno.
class Descriptor {
public:
    explicit Descriptor(int number = -1) : number(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { close(); }

    operator int() const { return number; }

    /// Only its owner may read a file that this creates.
    bool open(const std::filesystem::path& file, int flags);
    bool writeAll(std::string_view contents) const;
    /// Some file systems report a failed write only here.
    bool close();

private:
    int number;
};

}  // namespace Platform
