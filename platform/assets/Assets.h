#pragma once

#include "platform/assets/Asset.h"
#include "platform/assets/Markup.h"
#include "platform/assets/Request.h"

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Platform {
class AssetArchive;
}

/// The assets within reach: those already loaded, those of the loaded bundles and the built-in resources. A path has
/// no extension and stands for one object for as long as that is loaded. Main thread only.
namespace Platform::Assets {

/// The atlases in this folder are loaded by the game, not with whatever uses them. Content may leave the folder out
/// when it names one of their sprites.
inline constexpr std::string_view atlasFolder = "Atlas/";
inline constexpr std::string_view sceneFolder = "Scenes/";

bool exists(std::string_view path);
std::vector<std::string> paths();

/// Null if there is no such asset. Throws ContentException, which names the file, if it is broken.
std::shared_ptr<Asset> find(std::string_view path);

[[noreturn]] void failMissing(std::string_view path, const std::type_info& type);

/// For loaders: the asset that another one refers to. Throws if it is missing or of another type.
template <class T>
std::shared_ptr<T> require(std::string_view path) {
    auto asset = std::dynamic_pointer_cast<T>(find(path));
    if (!asset)
        failMissing(path, typeid(T));
    return asset;
}

/// Gives a path to an asset that was made in code.
void provide(std::string path, std::shared_ptr<Asset> asset);

/// Loaded assets stay loaded until this finds that nothing else holds them. It takes a frame for each link in a chain
/// of references.
std::shared_ptr<AsyncOperation> unloadUnused();

void mount(std::shared_ptr<const AssetArchive> archive);
void unmount(const AssetArchive& archive);

/// How the packer learns what the content refers to: it loads every asset and listens.
class Observer {
public:
    virtual ~Observer() = default;

    virtual void onReference(std::string_view from, std::string_view to) = 0;
    virtual void onMention(std::string_view kind, std::string_view name, const SourceLocation& location) = 0;
};

Observer* observer();
/// Also forgets every loaded asset, so that the observer misses nothing.
void setObserver(Observer* observer);

}  // namespace Platform::Assets
