#include "tools/pack/core/Cooker.h"

#include "tools/pack/core/SourceTree.h"

#include <fmt/format.h>

#include <deque>

namespace Pack {
namespace {

std::deque<Cooker>& cookers() {
    static auto& all = *new std::deque<Cooker>;
    return all;
}

}  // namespace

CookJob::CookJob(const SourceTree& tree, std::string source, std::string assetPath, Cooked& result)
    : tree(tree), source_(std::move(source)), assetPath_(std::move(assetPath)), result(result) {}

bool CookJob::exists(const std::string& file) {
    noteInput(file);
    return tree.hasFile(file);
}

std::string CookJob::read(const std::string& file) {
    if (!exists(file))
        locate(source_).fail(fmt::format("there is no file \"{}\"", file));
    return tree.read(file);
}

Platform::Markup CookJob::readMarkup(const std::string& file) {
    return Platform::Markup::parse(read(file), tree.displayName(file));
}

std::vector<std::string> CookJob::list(const std::string& folder, std::string_view suffix) {
    noteInput(folder + '/');
    auto files = tree.filesIn(folder + '/');
    std::erase_if(files, [&](const std::string& file) { return !file.ends_with(suffix); });
    return files;
}

Platform::SourceLocation CookJob::locate(const std::string& file, int line) const {
    return Platform::SourceLocation::of(tree.displayName(file), line);
}

void CookJob::addAsset(std::string path, std::string kind, std::string bytes) {
    result.assets.push_back({std::move(path), std::move(kind), std::move(bytes)});
}

void CookJob::addFile(std::string path, std::string bytes) {
    result.files.push_back({std::move(path), "file", std::move(bytes)});
}

void CookJob::declare(std::string kind, std::string name) {
    result.declarations.push_back({std::move(kind), std::move(name)});
}

void CookJob::mention(std::string kind, std::string name, const Platform::SourceLocation& location) {
    result.mentions.push_back(Cooked::Name::mentionedAt(std::move(kind), std::move(name), location));
}

void CookJob::noteInput(const std::string& path) {
    result.inputs.try_emplace(path, tree.stateOf(path));
}

bool Cooker::add(Cooker cooker) {
    if (!cooker.folder.empty())
        cooker.folder += '/';
    cookers().push_back(std::move(cooker));
    return true;
}

const Cooker* Cooker::of(std::string_view path) {
    const auto fit = [](const Cooker& cooker) { return std::pair(cooker.suffix.size(), cooker.folder.size()); };
    const Cooker* best = nullptr;
    for (const auto& cooker : cookers()) {
        const bool takes = cooker.suffix.empty() ? std::string(path) + '/' == cooker.folder
                                                 : path.starts_with(cooker.folder) && path.ends_with(cooker.suffix);
        if (takes && (!best || fit(cooker) > fit(*best)))
            best = &cooker;
    }
    return best;
}

std::string Cooker::assetPathOf(std::string_view source) const {
    source.remove_suffix(suffix.size());
    for (const std::string_view root : {std::string_view("assets/"), std::string_view(folder)}) {
        if (source.starts_with(root))
            return std::string(source.substr(root.size()));
    }
    return std::string(source);
}

}  // namespace Pack
