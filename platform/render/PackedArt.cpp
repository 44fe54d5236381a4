/*
 * Writes textures, sprites and atlases as byte strings and turns such strings back into assets.
 * The encode functions and the loaders mirror each other field by field, so a change to one needs
 * the same change in the other. A page texture keeps its compressed pixels until something reads
 * it, or names an atlas that will bring them. Loading that atlas hands each page its pixels
 * through receive, which may come before or after the first read.
 */
#include "platform/render/PackedArt.h"

#include "platform/assets/Bytes.h"
#include "platform/assets/Resources.h"
#include "platform/render/AtlasRequests.h"
#include "zuengine/foundation/logging/LogUtil.h"

#include <fmt/format.h>

namespace Platform::PackedArt {
namespace {

constexpr std::size_t longestSide = 4096;

/// A texture that stays compressed until it is first drawn.
class PageTexture final : public Texture {
public:
    PageTexture(std::string_view path, Page page)
        : Texture(page.width, page.height, Deferred{}), path(path), page(std::move(page)) {}

    void receive(std::string_view compressedPixels) {
        // Clearing the atlas path marks the pixels as arrived. A page that awaits nothing ignores
        // the call, so a second delivery changes nothing.
        if (std::exchange(page.awaitedAtlas, {}).empty())
            return;
        page.compressedPixels = compressedPixels;
        // The buffer already exists if someone read the texture while it was waiting, and
        // supplyPixels will not run again, so the pixels must be expanded here. Otherwise the
        // first read does it.
        if (hasPixels())
            expand();
    }

private:
    void supplyPixels() override {
        try {
            // The path is copied because loading the atlas can call receive, which empties the
            // field. If the load gives nothing, the atlas is requested by the last part of its
            // path, "a/b" as "b", and the texture stays transparent meanwhile.
            if (page.awaitedAtlas.empty())
                expand();
            else if (const auto atlas = page.awaitedAtlas; !Resources::load(atlas))
                AtlasRequests::request(atlas.substr(atlas.rfind('/') + 1));
        } catch (...) {
            ZuEngine::LogUtil::logException(std::current_exception());
        }
    }

    void expand() {
        // Both callers come here with the buffer already sized. Otherwise rewriteAll, which reads
        // pixels(), would run supplyPixels again.
        const auto target = rewriteAll();
        SourceLocation::of(path).blame(
            [&] { expandBytes(std::exchange(page.compressedPixels, {}), target.data(), target.size_bytes()); });
    }

    std::string path;
    Page page;
};

std::shared_ptr<Asset> loadPage(const AssetData& data) {
    ByteReader in(data.bytes);
    const auto readSide = [&] {
        const auto side = in.readCount();
        // Checked before the cast to int: 4096 passes and 4097 throws. Zero passes here but is
        // refused by the constructor of Texture.
        if (side > longestSide)
            throw ZuEngine::FormatException("the texture is too large");
        return static_cast<int>(side);
    };
    // The braces matter: they evaluate the reads from left to right, in the order that
    // Page::encode wrote them.
    return std::make_shared<PageTexture>(
        data.path, Page{readSide(), readSide(), std::string(in.readText()), std::string(in.readText())});
}

std::shared_ptr<Asset> loadSprite(const AssetData& data) {
    ByteReader in(data.bytes);
    // Read in a statement of its own, since function arguments have no fixed order and the path
    // precedes the shape in the data.
    auto page = Assets::require<Texture>(in.readText());
    return std::make_shared<Sprite>(std::move(page), in.read<Sprite::Shape>());
}

std::shared_ptr<Asset> loadAtlas(const AssetData& data) {
    ByteReader in(data.bytes);
    SpriteAtlas::Sprites sprites;
    for (auto count = in.readCount(); count > 0; --count) {
        const auto name = in.readText();
        // A sprite "gem" of the atlas "ui" is the asset "ui/gem". If a name occurs twice, the
        // first entry stays.
        sprites.emplace(name, Assets::require<Sprite>(fmt::format("{}/{}", data.path, name)));
    }
    for (auto count = in.readCount(); count > 0; --count) {
        const auto page = Assets::require<PageTexture>(in.readText());
        page->receive(in.readText());
    }
    return std::make_shared<SpriteAtlas>(std::move(sprites));
}

const AssetKind kinds[] = {{"texture", loadPage}, {"sprite", loadSprite}, {"atlas", loadAtlas}};

}  // namespace

std::string Page::encode() const {
    ByteWriter out;
    out.writeCount(static_cast<std::size_t>(width));
    out.writeCount(static_cast<std::size_t>(height));
    out.writeText(compressedPixels);
    out.writeText(awaitedAtlas);
    return out.take();
}

std::string Atlas::encode() const {
    ByteWriter out;
    out.writeCount(spriteNames.size());
    for (const auto& name : spriteNames)
        out.writeText(name);
    out.writeCount(pages.size());
    for (const auto& [path, compressedPixels] : pages) {
        out.writeText(path);
        out.writeText(compressedPixels);
    }
    return out.take();
}

std::string encodeSprite(std::string_view pagePath, const Sprite::Shape& shape) {
    ByteWriter out;
    out.writeText(pagePath);
    out.write(shape);
    return out.take();
}

}  // namespace Platform::PackedArt
