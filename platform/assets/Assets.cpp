#include "platform/assets/Assets.h"

#include "platform/assets/AssetArchive.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace Platform::Assets {
namespace {

struct Store {
    std::vector<std::shared_ptr<const AssetArchive>> archives;
    std::map<std::string, std::shared_ptr<Asset>, std::less<>> loaded;
    std::vector<std::string> loading;  // each refers to the next
    Observer* observer = nullptr;
};

Store& store() {
    static auto& instance = *new Store;
    return instance;
}

const AssetArchive::Entry* findEntry(std::string_view path) {
    for (const auto& archive : store().archives) {
        if (const auto* entry = archive->find(path))
            return entry;
    }
    return nullptr;
}

std::shared_ptr<Asset> load(const AssetArchive::Entry& entry) {
    auto& loading = store().loading;
    if (const auto first = std::ranges::find(loading, entry.path); first != loading.end()) {
        throw ZuEngine::InvalidOperationException(fmt::format("assets refer to each other in a circle: {} -> {}",
                                                              fmt::join(first, loading.end(), " -> "), entry.path));
    }
    loading.emplace_back(entry.path);
    struct Leave {
        ~Leave() { store().loading.pop_back(); }
    } leave;

    const auto location = SourceLocation::of(std::string(entry.path));
    const auto* loader = AssetKind::loaderOf(entry.kind);
    if (!loader)
        location.fail(fmt::format("nothing can load an asset of the kind \"{}\"", entry.kind));
    std::shared_ptr<Asset> asset;
    location.blame([&] { asset = (*loader)({entry.path, entry.bytes}); });
    return asset;
}

}  // namespace

bool exists(std::string_view path) {
    return store().loaded.contains(path) || findEntry(path);
}

std::vector<std::string> paths() {
    std::vector<std::string> all;
    for (const auto& archive : store().archives) {
        for (const auto& [path, entry] : archive->entries())
            all.emplace_back(path);
    }
    return all;
}

std::shared_ptr<Asset> find(std::string_view path) {
    if (!exists(path))
        return nullptr;
    if (store().observer && !store().loading.empty())
        store().observer->onReference(store().loading.back(), path);
    if (const auto known = store().loaded.find(path); known != store().loaded.end())
        return known->second;
    auto asset = load(*findEntry(path));
    provide(std::string(path), asset);
    return asset;
}

void failMissing(std::string_view path, const std::type_info& type) {
    throw ZuEngine::KeyNotFoundException(fmt::format("there is no {} \"{}\"", ZuEngine::typeName(type), path));
}

void provide(std::string path, std::shared_ptr<Asset> asset) {
    asset->setName(path.substr(path.rfind('/') + 1));
    store().loaded.insert_or_assign(std::move(path), std::move(asset));
}

std::shared_ptr<AsyncOperation> unloadUnused() {
    return runInLaterFrames([] {
        return std::erase_if(store().loaded, [](const auto& entry) { return entry.second.use_count() == 1; }) == 0;
    });
}

void mount(std::shared_ptr<const AssetArchive> archive) {
    store().archives.push_back(std::move(archive));
}

void unmount(const AssetArchive& archive) {
    std::erase_if(store().archives, [&](const auto& mounted) { return mounted.get() == &archive; });
}

Observer* observer() {
    return store().observer;
}

void setObserver(Observer* observer) {
    store().loaded.clear();
    store().observer = observer;
}

}  // namespace Platform::Assets
