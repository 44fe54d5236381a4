#include "tools/pack/core/Packer.h"

#include "platform/assets/Assets.h"
#include "platform/assets/ShippedContent.h"
#include "platform/device/Files.h"
#include "tools/pack/core/Bundler.h"
#include "tools/pack/core/Cooker.h"
#include "tools/pack/core/SourceTree.h"

#include <fmt/format.h>

#include <atomic>
#include <fstream>
#include <thread>

namespace Pack {
namespace {

using namespace Platform;
namespace fs = std::filesystem;

const std::string rulesFile = "bundles.xml";

struct Source {
    std::string path;
    const Cooker* cooker;
    std::string assetPath;
    Cooked cooked;
    bool wasCached = false;
    std::string error;
};

/// Written under another name first, so that a run that is cut short leaves no half of a file.
void replaceFile(const fs::path& file, std::string_view contents) {
    fs::create_directories(file.parent_path());
    const fs::path partial = file.string() + ".partial";
    if (!std::ofstream(partial, std::ios::binary).write(contents.data(), std::ssize(contents)).flush())
        throw ZuEngine::IOException("Cannot write " + file.string());
    fs::rename(partial, file);
}

/// A file that is there only for other sources to include, or for people to read.
bool isSupportFile(const fs::path& file) {
    return file == rulesFile || file.filename().string().starts_with('_') || file.extension() == ".md";
}

class Packer final : Assets::Observer {
public:
    Packer(const fs::path& content, fs::path output, fs::path cache)
        : tree(content), output(std::move(output)), cache(std::move(cache)) {}

    Report run() {
        // Each stage would only repeat the errors of the one before in other words.
        for (const auto stage : {&Packer::cookSources, &Packer::gatherOutputs, &Packer::loadAssets, &Packer::checkNames,
                                 &Packer::makeBundles, &Packer::writeFiles}) {
            if (report.errors.empty())
                attempt([&] { (this->*stage)(); });
        }
        return report;
    }

private:
    void findSources() {
        for (const auto& file : tree.filesIn("")) {
            std::string path;
            const Cooker* cooker = nullptr;
            for (std::size_t end = 0; !cooker && end != std::string::npos;) {
                end = file.find('/', end + 1);
                path = file.substr(0, end);
                cooker = Cooker::of(path);
            }
            if (isSupportFile(path))
                continue;
            if (!cooker)
                addError(tree.displayName(file) + ": the packer does not know this kind of file");
            else if (sources.empty() || sources.back().path != path)
                sources.push_back({path, cooker, cooker->assetPathOf(path)});
        }
    }

    void cookSources() {
        findSources();
        std::atomic<std::size_t> next = 0;
        const auto work = [&] {
            for (auto index = next++; index < sources.size(); index = next++)
                cook(sources[index]);
        };
        {
            std::vector<std::jthread> helpers;
            while (helpers.size() + 1 < std::min<std::size_t>(std::thread::hardware_concurrency(), sources.size()))
                helpers.emplace_back(work);
            work();
        }
        for (const auto& source : sources) {
            if (!source.wasCached)
                report.cooked.push_back(source.path);
            if (!source.error.empty())
                addError(source.error);
        }
    }

    void cook(Source& source) const {
        const auto version = source.cooker->version != 0 ? std::to_string(source.cooker->version) : packerVersion;
        const auto record = cache / Hash128::of(source.path).toString();
        if (auto cached = readIfCurrent(record, version)) {
            source.cooked = std::move(*cached);
            source.wasCached = true;
            return;
        }
        try {
            source.cooked.cookerVersion = version;
            CookJob job(tree, source.path, source.assetPath, source.cooked);
            job.locate(source.path).blame([&] { source.cooker->cook(job); });
            replaceFile(record, source.cooked.encode());
        } catch (const std::exception& failure) {
            source.error = failure.what();
        }
    }

    std::optional<Cooked> readIfCurrent(const fs::path& record, const std::string& version) const {
        try {
            auto cooked = Cooked::decode(Files::read(record));
            const auto isUnchanged = [&](const auto& input) { return tree.stateOf(input.first) == input.second; };
            if (cooked.cookerVersion == version && std::ranges::all_of(cooked.inputs, isUnchanged))
                return cooked;
        } catch (const ZuEngine::Exception&) {
            // A record that is missing or unreadable only means more work.
        }
        return std::nullopt;
    }

    void gatherOutputs() {
        for (const auto& source : sources) {
            const auto clash = [&](const std::string& path) {
                addError(fmt::format("{}: there is another \"{}\" already", tree.displayName(source.path), path));
            };
            for (const auto& [path, kind, bytes] : source.cooked.assets) {
                if (!assets.try_emplace(path, PackedAsset{{path, kind, bytes}, source.assetPath}).second)
                    clash(path);
            }
            for (const auto& file : source.cooked.files) {
                if (!files.try_emplace(file.path, file.bytes).second)
                    clash(file.path);
            }
            mentions.insert(mentions.end(), source.cooked.mentions.begin(), source.cooked.mentions.end());
        }
    }

    /// The game's own loaders are the judges of the content, and what they ask for are its dependencies.
    void loadAssets() {
        std::vector<AssetArchive::Entry> entries;
        for (const auto& [path, asset] : assets)
            entries.push_back(asset.entry);
        const auto everything = std::make_shared<AssetArchive>(AssetArchive::encode("everything", entries));
        Assets::mount(everything);
        Assets::setObserver(this);
        for (const auto& entry : entries)
            attempt([&] { Assets::find(entry.path); });
        Assets::setObserver(nullptr);
        Assets::unmount(*everything);
    }

    void onReference(std::string_view from, std::string_view to) override {
        assets.at(std::string(from)).references.emplace(to);
    }

    void onMention(std::string_view kind, std::string_view name, const SourceLocation& location) override {
        mentions.push_back(Cooked::Name::mentionedAt(std::string(kind), std::string(name), location));
    }

    /// A kind of which nothing is declared goes unchecked: a test's content has no string tables.
    void checkNames() {
        std::map<std::string, std::set<std::string>> declared;
        for (const auto& source : sources) {
            for (const auto& declaration : source.cooked.declarations)
                declared[declaration.kind].insert(declaration.name);
        }
        for (const auto& mention : mentions) {
            if (declared.contains(mention.kind) && !declared[mention.kind].contains(mention.name))
                addError(mention.complaint);
        }
    }

    void makeBundles() {
        std::optional<Markup> rules;
        if (tree.hasFile(rulesFile))
            rules = Markup::parse(tree.read(rulesFile), tree.displayName(rulesFile));
        bundleAssets(assets, rules, files);
    }

    void writeFiles() {
        const auto listFile = output / ShippedContent::listFile;
        for (const auto& old : listedBefore(listFile)) {
            if (!files.contains(old.path))
                fs::remove(output / old.path);
        }
        std::vector<ShippedContent::ListedFile> list;
        for (const auto& [path, contents] : files) {
            list.push_back(ShippedContent::ListedFile::of(path, contents));
            if (fs::exists(output / path) && Files::read(output / path) == contents)
                continue;
            replaceFile(output / path, contents);
            report.written.push_back(path);
        }
        replaceFile(listFile, ShippedContent::formatList(list));  // always: its date tells the build that all is done
    }

    static std::vector<ShippedContent::ListedFile> listedBefore(const fs::path& listFile) {
        try {
            return ShippedContent::parseList(Files::read(listFile));
        } catch (const ZuEngine::Exception&) {
            return {};
        }
    }

    void attempt(const std::function<void()>& work) {
        try {
            work();
        } catch (const ZuEngine::Exception& failure) {
            addError(failure.message());
        }
    }

    /// A fault in a shared file is met by everything that uses it, and reported once.
    void addError(const std::string& error) {
        if (reportedFaults.insert(error.substr(0, error.find('\n'))).second)
            report.errors.push_back(error);
    }

    const SourceTree tree;
    const fs::path output;
    const fs::path cache;
    const std::string packerVersion =
        fmt::format("built {}", fs::last_write_time("/proc/self/exe").time_since_epoch().count());

    std::vector<Source> sources;
    PackedAssets assets;  // views into the sources
    OutputFiles files;
    std::vector<Cooked::Name> mentions;
    std::set<std::string> reportedFaults;
    Report report;
};

}  // namespace

Report pack(const fs::path& content, const fs::path& output, const fs::path& cache) {
    return Packer(content, output, cache).run();
}

}  // namespace Pack
