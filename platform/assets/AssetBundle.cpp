#include "platform/assets/AssetBundle.h"

#include "platform/assets/AssetArchive.h"
#include "platform/assets/Bytes.h"

#include <fmt/format.h>

#include <ranges>

namespace Platform {
namespace {

constexpr std::string_view projectRoot = "Assets/";
constexpr std::string_view resourceRoot = "Assets/Resources/";

std::string assetPathOf(std::string_view path) {
    if (!path.starts_with(projectRoot))
        return std::string(path);
    path = path.substr(0, path.rfind('.'));
    if (path.starts_with(resourceRoot))
        return std::string(path.substr(resourceRoot.size()));
    return fmt::format("{}{}", Assets::sceneFolder, path.substr(projectRoot.size()));
}

std::shared_ptr<Asset> loadManifest(const AssetData& data) {
    ByteReader in(data.bytes);
    AssetBundleManifest::Dependencies dependencies;
    for (auto bundles = in.readCount(); bundles > 0; --bundles) {
        auto& needed = dependencies[std::string(in.readText())];
        for (auto count = in.readCount(); count > 0; --count)
            needed.emplace_back(in.readText());
    }
    return std::make_shared<AssetBundleManifest>(std::move(dependencies));
}

const AssetKind manifestKind(std::string(AssetBundleManifest::kind), loadManifest);

}  // namespace

std::shared_ptr<Request<AssetBundle>> AssetBundle::loadFromMemoryAsync(std::string bytes, std::string file) {
    return std::make_shared<Request<AssetBundle>>([bytes = std::move(bytes), file = std::move(file)]() mutable {
        std::shared_ptr<AssetBundle> bundle;
        SourceLocation::of(file).blame([&] { bundle = std::make_shared<AssetBundle>(std::move(bytes)); });
        return bundle;
    });
}

AssetBundle::AssetBundle(std::string bytes)
    : archive(std::make_shared<AssetArchive>(std::move(bytes))), name_(archive->name()) {
    Assets::mount(archive);
}

AssetBundle::~AssetBundle() {
    unload();
}

std::string AssetBundle::projectPath(std::string_view path, std::string_view kind) {
    if (path.starts_with(Assets::sceneFolder))
        return fmt::format("{}{}.{}", projectRoot, path.substr(Assets::sceneFolder.size()), kind);
    return fmt::format("{}{}.{}", resourceRoot, path, kind);
}

std::shared_ptr<Asset> AssetBundle::loadAsset(std::string_view path) const {
    requireLoaded();
    const auto assetPath = assetPathOf(path);
    return archive->find(assetPath) ? Assets::find(assetPath) : nullptr;
}

std::shared_ptr<AssetRequest> AssetBundle::loadAssetAsync(std::string path) const {
    requireLoaded();
    return std::make_shared<AssetRequest>(
        [self = shared_from_this(), path = std::move(path)] { return self->loadAsset(path); });
}

void AssetBundle::unload() {
    if (archive)
        Assets::unmount(*archive);
    archive = nullptr;
}

std::shared_ptr<AsyncOperation> AssetBundle::unloadAsync() {
    return runInLaterFrames([self = shared_from_this()] {
        self->unload();
        return true;
    });
}

void AssetBundle::requireLoaded() const {
    if (!archive)
        throw ZuEngine::InvalidOperationException(fmt::format("The bundle {} has been unloaded.", name_));
}

std::vector<std::string> AssetBundleManifest::getAllAssetBundles() const {
    const auto names = dependencies | std::views::keys;
    return {names.begin(), names.end()};
}

std::vector<std::string> AssetBundleManifest::getAllDependencies(std::string_view bundle) const {
    const auto found = dependencies.find(bundle);
    return found == dependencies.end() ? std::vector<std::string>() : found->second;
}

std::string AssetBundleManifest::encode() const {
    ByteWriter out;
    out.writeCount(dependencies.size());
    for (const auto& [bundle, needed] : dependencies) {
        out.writeText(bundle);
        out.writeCount(needed.size());
        for (const auto& name : needed)
            out.writeText(name);
    }
    return out.take();
}

}  // namespace Platform
