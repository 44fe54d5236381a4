#include "tools/pack/core/Bundler.h"

#include "platform/assets/AssetBundle.h"
#include "platform/assets/Bytes.h"
#include "platform/assets/Hash128.h"
#include "platform/assets/ShippedContent.h"
#include "zuengine/foundation/core/Text.h"

#include <fmt/format.h>

namespace Pack {
namespace {

using namespace Platform;
using Names = std::set<std::string>;
using Graph = std::map<std::string, Names>;

/// Everything that can be reached in one step or more.
Names reachedFrom(const std::string& start, const std::function<const Names&(const std::string&)>& next) {
    Names reached;
    for (std::vector<std::string> open{start}; !open.empty();) {
        const auto current = std::move(open.back());
        open.pop_back();
        for (const auto& name : next(current)) {
            if (reached.insert(name).second)
                open.push_back(name);
        }
    }
    return reached;
}

std::string bundleName(std::string_view folder) {
    std::string name;
    for (const char letter : folder)
        name += letter == '/' || letter == '.' || letter == ' ' ? '_' : ZuEngine::toLowerAscii(letter);
    return name;
}

/// Each atlas of the game's atlas folder has its own bundle; other assets share one with their second-level folder.
std::string defaultBundle(std::string_view path) {
    const auto first = path.find('/');
    if (first == path.npos)
        return "main";
    const auto second = path.find('/', first + 1);
    return bundleName(path.substr(0, second != path.npos || path.starts_with(Assets::atlasFolder) ? second : first));
}

class Bundler {
public:
    Bundler(const PackedAssets& assets, const std::optional<Markup>& rules) : assets(assets) {
        if (rules)
            readRules(*rules);
        for (const auto& [path, asset] : assets) {
            const bool isBuiltIn = !rules || ruleFor(builtInPaths, asset.group);
            if (isBuiltIn)
                builtIn.insert(path);
            if (const auto* named = ruleFor(bundlePaths, asset.group); named || !isBuiltIn)
                homes[path] = named ? *named : defaultBundle(asset.group);
        }
        // The resources must load before any bundle, so they get a copy of whatever they refer to.
        for (const auto& path : Names(builtIn))
            builtIn.merge(reachedFrom(
                path, [&](const auto& from) -> auto& { return assets.at(from).references; }));
        mergeCircles();
    }

    void write(OutputFiles& files) const {
        files[std::string(ShippedContent::resourcesFile)] =
            AssetArchive::encode(ShippedContent::resourcesFile, entriesOf(builtIn));

        const auto fileOf = [](std::string_view name) {
            return fmt::format("{}/{}", ShippedContent::bundleFolder, name);
        };
        const auto graph = dependencies();
        AssetBundleManifest::Dependencies everyDependency;
        for (const auto& [bundle, direct] : graph) {
            Names paths;
            for (const auto& [path, home] : homes) {
                if (home == bundle)
                    paths.insert(path);
            }
            const auto entries = entriesOf(paths);
            const auto& bytes = files[fileOf(bundle)] = AssetArchive::encode(bundle, entries);
            files[fileOf(bundle + ".manifest")] = textManifest(bytes, entries, direct);
            const auto all = allDependencies(graph, bundle);
            everyDependency[bundle].assign(all.begin(), all.end());
        }

        using Main = AssetBundleManifest;
        const auto manifest = Main(std::move(everyDependency)).encode();
        files[fileOf(Main::bundleName)] =
            AssetArchive::encode(Main::bundleName, {{Main::assetName, Main::kind, manifest}});
    }

private:
    using Rules = std::map<std::string, std::string, std::less<>>;  // from a path or a folder to a bundle

    void readRules(const Markup& rules) {
        for (const auto& rule : rules.children) {
            if (rule.name != "builtIn" && rule.name != "bundle")
                rule.fail("expected <builtIn> or <bundle>");
            std::string name;
            if (rule.name == "bundle") {
                name = rule.requiredAttribute("name");
                if (name.empty() || name != bundleName(name))
                    rule.fail("a bundle's name is in lower case, without dots, slashes or blanks");
                namedBundles.emplace(name, rule.location);
            }
            for (const auto path : splitWords(rule.requiredAttribute("paths"))) {
                if (!(name.empty() ? builtInPaths : bundlePaths).emplace(path, name).second)
                    rule.fail(fmt::format("\"{}\" is listed twice", path));
            }
        }
    }

    /// The rule of the path itself, or else of the nearest folder above it.
    static const std::string* ruleFor(const Rules& rules, std::string_view path) {
        for (auto end = path.size(); end != path.npos; end = path.rfind('/')) {
            path = path.substr(0, end);
            if (const auto found = rules.find(path); found != rules.end())
                return &found->second;
        }
        return nullptr;
    }

    Graph dependencies() const {
        Graph graph;
        for (const auto& [name, location] : namedBundles)
            graph[name];
        for (const auto& [path, home] : homes) {
            auto& needed = graph[home];
            for (const auto& reference : assets.at(path).references) {
                if (const auto other = homes.find(reference); other != homes.end() && other->second != home)
                    needed.insert(other->second);
            }
        }
        return graph;
    }

    static Names allDependencies(const Graph& graph, const std::string& bundle) {
        return reachedFrom(
            bundle, [&](const auto& from) -> auto& { return graph.at(from); });
    }

    /// The game's reference counts cannot handle bundles that need each other, so those become one.
    void mergeCircles() {
        const auto graph = dependencies();
        Graph reach;
        for (const auto& [bundle, direct] : graph)
            reach[bundle] = allDependencies(graph, bundle);

        std::map<std::string, std::string> merged;
        for (const auto& [bundle, reached] : reach) {
            std::vector<std::string> circle;
            std::ranges::copy_if(reached, std::back_inserter(circle),
                                 [&](const auto& other) { return reach.at(other).contains(bundle); });
            const auto unnamed =
                std::ranges::stable_partition(circle, [&](const auto& name) { return namedBundles.contains(name); });
            if (unnamed.begin() - circle.begin() > 1)
                namedBundles.at(circle.front())
                    .fail(fmt::format("these bundles need each other: {}", fmt::join(circle, ", ")));
            merged[bundle] = circle.empty() ? bundle : circle.front();
        }
        for (auto& [path, home] : homes)
            home = merged.at(home);
    }

    std::vector<AssetArchive::Entry> entriesOf(const Names& paths) const {
        std::vector<AssetArchive::Entry> entries;
        for (const auto& path : paths)
            entries.push_back(assets.at(path).entry);
        return entries;
    }

    static std::string textManifest(std::string_view bundle, const std::vector<AssetArchive::Entry>& entries,
                                    const Names& needed) {
        std::set<std::string_view> kinds;
        std::vector<std::string> paths;
        for (const auto& entry : entries) {
            kinds.insert(entry.kind);
            paths.push_back(AssetBundle::projectPath(entry.path, entry.kind));
        }
        const auto list = [](const auto& items) {
            return items.empty() ? " []" : fmt::format("\n- {}", fmt::join(items, "\n- "));
        };
        return fmt::format("ManifestFileVersion: 0\n"
                           "CRC: {}\n"
                           "Hashes:\n"
                           "  AssetFileHash:\n    Bits: 128\n    Hash: {}\n"
                           "  TypeTreeHash:\n    Bits: 128\n    Hash: {}\n"
                           "Assets:{}\n"
                           "Dependencies:{}\n",
                           checksumOf(bundle), Hash128::of(bundle).toString(),
                           Hash128::of(fmt::to_string(fmt::join(kinds, " "))).toString(), list(paths), list(needed));
    }

    const PackedAssets& assets;
    Rules builtInPaths;
    Rules bundlePaths;
    std::map<std::string, SourceLocation> namedBundles;
    Names builtIn;
    std::map<std::string, std::string> homes;  // from an asset to its bundle
};

}  // namespace

void bundleAssets(const PackedAssets& assets, const std::optional<Markup>& rules, OutputFiles& files) {
    Bundler(assets, rules).write(files);
}

}  // namespace Pack
