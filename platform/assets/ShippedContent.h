#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// The directory that the packer fills: the built-in resources, "AssetBundles", "ConfigData" and the list of them all.
namespace Platform::ShippedContent {

inline constexpr std::string_view listFile = "files.txt";
inline constexpr std::string_view resourcesFile = "Resources";
inline constexpr std::string_view bundleFolder = "AssetBundles";

/// "shipped", beside the running executable.
std::filesystem::path defaultDirectory();

/// Checks every listed file and makes the built-in resources available. Throws IOException, with a message for the
/// player that names what is missing or damaged.
void open(const std::filesystem::path& directory = defaultDirectory());

/// Throws InvalidOperationException if none is open.
const std::filesystem::path& directory();

/// One line of the list.
struct ListedFile {
    std::string path;
    std::size_t size = 0;
    std::uint32_t checksum = 0;

    static ListedFile of(std::string path, std::string_view contents);
    bool operator==(const ListedFile&) const = default;
};

std::string formatList(const std::vector<ListedFile>& files);
/// Throws FormatException, also for a list that is cut short or a path that leaves the directory.
std::vector<ListedFile> parseList(std::string_view text);

}  // namespace Platform::ShippedContent
