/*
 * Reads a whole folder into memory in the constructor and answers later questions from that copy
 * alone. Paths are kept relative to the folder, with forward slashes, in a sorted map on which the
 * prefix search relies.
 */
#include "tools/pack/core/SourceTree.h"

#include "platform/device/Files.h"

namespace Pack {

SourceTree::SourceTree(const std::filesystem::path& folder)
    : folderName(std::filesystem::canonical(folder).filename().string()) {
    constexpr auto followLinks = std::filesystem::directory_options::follow_directory_symlink;
    for (std::filesystem::recursive_directory_iterator entry(folder, followLinks), end; entry != end; ++entry) {
        if (entry->path().filename().string().starts_with('.')) {
            // Keeps the walk out of a folder whose own name begins with a dot.
            entry.disable_recursion_pending();
        } else if (entry->is_regular_file()) {
            File& file = files[entry->path().lexically_relative(folder).generic_string()];
            file.contents = Platform::Files::read(entry->path());
            file.hash = Platform::Hash128::of(file.contents);
        }
    }
}

std::vector<std::string> SourceTree::filesIn(const std::string& prefix) const {
    std::vector<std::string> found;
    // Sorting puts names with a common prefix side by side, so the first that differs ends the
    // search.
    for (auto file = files.lower_bound(prefix); file != files.end() && file->first.starts_with(prefix); ++file)
        found.push_back(file->first);
    return found;
}

Platform::Hash128 SourceTree::stateOf(const std::string& path) const {
    if (!path.ends_with('/'))
        return hasFile(path) ? files.at(path).hash : Platform::Hash128{};
    // The line break keeps neighbouring names apart in the hash.
    std::string names;
    for (const auto& file : filesIn(path))
        names += file + '\n';
    return Platform::Hash128::of(names);
}

}  // namespace Pack
