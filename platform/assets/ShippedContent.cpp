/*
 * Checks a content directory against its list of sizes and checksums, then opens the resources in
 * it. The same record type serves both ends: one function writes the list as text, and another
 * reads it back for the check. The opened directory is kept in one shared path, which stays empty
 * until open has succeeded once.
 */
#include "platform/assets/ShippedContent.h"

#include "platform/assets/AssetArchive.h"
#include "platform/assets/Bytes.h"
#include "platform/assets/Resources.h"
#include "platform/device/Files.h"

#include <fmt/format.h>

#include <sstream>

namespace Platform::ShippedContent {
namespace {

constexpr std::string_view lastLine = "end";

std::filesystem::path& opened() {
    static auto& directory = *new std::filesystem::path;
    return directory;
}

// Collects every problem instead of stopping at the first. Without a readable list there is
// nothing to compare, so that problem is returned alone.
std::vector<std::string> findProblems(const std::filesystem::path& directory) {
    std::vector<ListedFile> files;
    try {
        files = parseList(Files::read(directory / listFile));
    } catch (const ZuEngine::Exception&) {
        return {fmt::format("{} is missing or damaged", listFile)};
    }
    std::vector<std::string> problems;
    for (const auto& file : files) {
        try {
            if (ListedFile::of(file.path, Files::read(directory / file.path)) != file)
                problems.push_back(file.path + " is damaged");
        } catch (const ZuEngine::IOException&) {
            problems.push_back(file.path + " is missing");
        }
    }
    return problems;
}

}  // namespace

std::filesystem::path defaultDirectory() {
    // On Linux this link leads to the running executable, so the result does not depend on the
    // working directory.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "shipped";
}

void open(const std::filesystem::path& directory) {
    if (auto problems = findProblems(directory); !problems.empty()) {
        constexpr std::size_t mostNamed = 5;
        // Seven problems become five names and "and 2 more". Six are all named, since "and 1 more"
        // would take the place of the one name it hides.
        if (problems.size() > mostNamed + 1) {
            problems[mostNamed] = fmt::format("and {} more", problems.size() - mostNamed);
            problems.resize(mostNamed + 1);
        }
        throw ZuEngine::IOException(
            fmt::format("The game's content in {} is incomplete: {}. Build or install it again.", directory.string(),
                        fmt::join(problems, ", ")));
    }
    const auto resources = directory / resourcesFile;
    SourceLocation::of(resources.string()).blame([&] {
        Resources::use(std::make_shared<AssetArchive>(Files::read(resources)));
    });
    // Set last, so a failure above leaves the earlier value. The absolute path still holds if the
    // working directory changes later.
    opened() = std::filesystem::absolute(directory);
}

const std::filesystem::path& directory() {
    if (opened().empty())
        throw ZuEngine::InvalidOperationException("The shipped content has not been opened.");
    return opened();
}

ListedFile ListedFile::of(std::string path, std::string_view contents) {
    return {std::move(path), contents.size(), checksumOf(contents)};
}

std::string formatList(const std::vector<ListedFile>& files) {
    std::string text;
    for (const auto& file : files)
        text += fmt::format("{:08x} {} {}\n", file.checksum, file.size, file.path);
    return fmt::format("{}{}\n", text, lastLine);
}

// Only the "end" line leads to a normal return, which is how a list that was cut short is noticed.
// Lines after it are not read.
std::vector<ListedFile> parseList(std::string_view text) {
    std::vector<ListedFile> files;
    for (const auto line : splitAt(text, '\n')) {
        if (line == lastLine)
            return files;
        ListedFile& file = files.emplace_back();
        std::istringstream in{std::string(line)};
        // Reads a line such as "0000002a 5 a b.txt": checksum 42, size 5, and the rest as the
        // path, so a path may contain spaces. An empty path makes getline fail.
        std::getline(in >> std::hex >> file.checksum >> std::dec >> file.size >> std::ws, file.path);
        if (!in || file.path.starts_with('/') || std::ranges::count(splitAt(file.path, '/'), "..") > 0)
            break;
    }
    throw ZuEngine::FormatException("The list of files is damaged.");
}

}  // namespace Platform::ShippedContent
