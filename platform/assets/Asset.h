#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace Platform {

/// Something loaded from the packed content: a template, a sprite, a clip, a sound bank. Assets live in shared_ptr.
class Asset {
public:
    virtual ~Asset() = default;

    /// For a loaded asset, the last part of its path.
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

private:
    std::string name_;
};

/// A file that is shipped as it is.
class TextAsset : public Asset {
public:
    explicit TextAsset(std::string contents) : contents(std::move(contents)) {}

    const std::string& text() const { return contents; }
    std::span<const std::uint8_t> bytes() const {
        return {reinterpret_cast<const std::uint8_t*>(contents.data()), contents.size()};
    }

private:
    std::string contents;
};

/// What the packer made of one asset. The views last only as long as the loader runs.
struct AssetData {
    std::string_view path;  // such as "UI/Menu/menu_panel"
    std::string_view bytes;
};

/// Makes the asset or throws. It gets the assets that it refers to from Assets::require, which is also how the packer
/// learns what depends on what.
using AssetLoader = std::function<std::shared_ptr<Asset>(const AssetData&)>;

/// Says how to load what a cooker has written under this kind:
///     const AssetKind soundBankKind("soundBank", loadSoundBank);
/// An asset that is only fields needs neither cooker nor loader: see REGISTER_DATA_ASSET.
struct AssetKind {
    AssetKind(std::string name, AssetLoader loader);

    /// Null for a kind that nobody has registered.
    static const AssetLoader* loaderOf(std::string_view name);
};

}  // namespace Platform
