#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

/// One file of packed assets: a bundle, or the built-in resources.
class AssetArchive {
public:
    struct Entry {
        std::string_view path;
        std::string_view kind;
        std::string_view bytes;
    };

    /// Throws FormatException if the bytes are not a whole, undamaged archive.
    explicit AssetArchive(std::string bytes);
    AssetArchive(const AssetArchive&) = delete;
    AssetArchive& operator=(const AssetArchive&) = delete;

    static std::string encode(std::string_view name, const std::vector<Entry>& entries);

    std::string_view name() const { return name_; }
    const std::map<std::string_view, Entry>& entries() const { return entries_; }
    const Entry* find(std::string_view path) const;

private:
    std::string storage;  // everything else is a view into this
    std::string_view name_;
    std::map<std::string_view, Entry> entries_;
};

}  // namespace Platform
