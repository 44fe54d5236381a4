#pragma once

#include "platform/assets/Hash128.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Pack {

/// The content folder as it was when the packer started, read once. Any thread may ask.
class SourceTree {
public:
    /// Hidden files are left out.
    explicit SourceTree(const std::filesystem::path& folder);

    bool hasFile(const std::string& file) const { return files.contains(file); }
    const std::string& read(const std::string& file) const { return files.at(file).contents; }
    /// Every file whose path begins with the prefix, sorted.
    std::vector<std::string> filesIn(const std::string& prefix) const;

    /// Changes with the contents of a file, or with the names in a folder, which is written with a slash at its end.
    Platform::Hash128 stateOf(const std::string& path) const;

    /// For messages: "content/assets/...".
    std::string displayName(const std::string& file) const { return folderName + '/' + file; }

private:
    struct File {
        std::string contents;
        Platform::Hash128 hash;
    };

    std::string folderName;
    std::map<std::string, File> files;
};

}  // namespace Pack
