#pragma once

#include "platform/assets/Markup.h"
#include "tools/pack/core/Cooked.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Pack {

class SourceTree;

/// The cooking of one source. It reads only through this object, which is how the packer knows when to cook it again.
/// Paths are relative to the content folder. Failures are thrown, best as ContentExceptions with a line.
class CookJob {
public:
    CookJob(const SourceTree& tree, std::string source, std::string assetPath, Cooked& result);

    /// Such as "assets/UI/Menu/menu_panel.xml".
    const std::string& source() const { return source_; }
    /// The source less its suffix and "assets/", or else the cooker's folder: "UI/Menu/menu_panel".
    const std::string& assetPath() const { return assetPath_; }

    bool exists(const std::string& file);
    std::string read(const std::string& file);
    Platform::Markup readMarkup(const std::string& file);
    /// The files beneath a folder whose names end in the suffix, sorted.
    std::vector<std::string> list(const std::string& folder, std::string_view suffix);
    Platform::SourceLocation locate(const std::string& file, int line = 0) const;

    /// The kind chooses the loader: see AssetKind. The assets of one source go into the same bundle.
    void addAsset(std::string path, std::string kind, std::string bytes);
    /// A file of its own, such as "ConfigData/WorldInfo.bytes".
    void addFile(std::string path, std::string bytes);

    /// Names that tie sources together, such as those of the kind "text key". The packer refuses a mention of a name
    /// that nothing declares. Templates mention names through Field::mention.
    void declare(std::string kind, std::string name);
    void mention(std::string kind, std::string name, const Platform::SourceLocation& location);

private:
    void noteInput(const std::string& path);

    const SourceTree& tree;
    std::string source_;
    std::string assetPath_;
    Cooked& result;
};

/// Turns one kind of source into assets or files. Each lives in a file of its own:
///     const bool added = Cooker::add({.folder = "assets", .suffix = ".score", .cook = cookScore});
/// Cookers run on several threads at once.
struct Cooker {
    std::string folder;  // takes what lies beneath it; empty for anywhere
    /// Of a file, or of a folder that is one source; the longest match wins. Without one, `folder` is one source.
    std::string suffix;
    std::function<void(CookJob&)> cook;
    /// With 0, sources are cooked again whenever the packer has been rebuilt. A slow cooker gives a number instead,
    /// and raises it when its output changes.
    int version = 0;

    static bool add(Cooker cooker);
    /// Null if no cooker takes the file or folder.
    static const Cooker* of(std::string_view path);

    std::string assetPathOf(std::string_view source) const;
};

}  // namespace Pack
