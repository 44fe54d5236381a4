/*
 * Turns drawings into texture pages, sprites and atlases. An atlas folder or a picture with named
 * parts goes through drawSprites into addAtlas, which lets layOut choose the places, pastes the
 * images into pages and adds the assets. A picture without parts skips the layout and ships as one
 * sprite or one texture. SVG files of the art folder add no assets but can be used by every
 * drawing.
 */
#include "platform/assets/Assets.h"
#include "platform/assets/Bytes.h"
#include "platform/render/PackedArt.h"
#include "tools/pack/cookers/art/Drawing.h"
#include "tools/pack/core/Cooker.h"

#include <fmt/format.h>

#include <bit>

// SVG files become sprites, textures and atlases.
namespace Pack {
namespace {

using namespace Platform;

constexpr int version = 2;
constexpr int bleed = 4;  // pixels; enough for the first mipmaps
// Every desktop GPU takes textures of this side. The pages are large so that the parts of all the rigs share one: a
// figure whose parts lie on several pages costs a draw call at every change of page, and a crowd of them, such as
// the carters passing each other, a number that changes from frame to frame.
constexpr int pageSide = 4096;

// The pointers lead into the vector given to layOut, which must stay alive and unmoved while the
// pages are in use.
struct Page {
    int width = 0;
    int height = 0;
    std::vector<Drawing*> drawings;
};

/// Puts the drawings on shelves, tallest first, and sets their regions.
std::vector<Page> layOut(std::vector<Drawing>& drawings) {
    // The first drawing on a shelf sets its height, so the order guarantees that later ones fit.
    // Equal heights keep their order, which makes the layout repeatable. Sort before taking
    // pointers to the drawings.
    std::ranges::stable_sort(drawings, std::greater(), [](const Drawing& drawing) { return drawing.image.height(); });
    double area = 0;
    for (const auto& drawing : drawings)
        area += (drawing.image.width() + 2.0 * bleed) * (drawing.image.height() + 2.0 * bleed);
    // Aims at a square page with a side that is a power of two. One drawing of 100 x 50 takes 108
    // x 58 = 6264 pixels with its bleed; the root is 79, so shelves are 128 wide.
    const int shelfWidth = std::min(pageSide, static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::sqrt(area)))));

    struct Shelf {
        std::size_t page;
        int top;
        int used;
    };
    std::vector<Page> pages;
    std::vector<Shelf> shelves;
    for (auto& drawing : drawings) {
        const int width = drawing.image.width() + 2 * bleed;
        const int height = drawing.image.height() + 2 * bleed;
        // Takes the first shelf with room, even on an earlier page. A drawing wider than
        // shelfWidth finds none, gets a new shelf and widens its page.
        auto shelf = std::ranges::find_if(shelves, [&](const Shelf& open) { return open.used + width <= shelfWidth; });
        if (shelf == shelves.end()) {
            if (pages.empty() || pages.back().height + height > pageSide)
                pages.emplace_back();
            shelf = shelves.insert(shelves.end(), {pages.size() - 1, pages.back().height, 0});
            pages.back().height += height;
        }
        // The region leaves out the bleed, which paste fills around it.
        drawing.shape.region.x = shelf->used + bleed;
        drawing.shape.region.y = shelf->top + bleed;
        shelf->used += width;
        Page& page = pages[shelf->page];
        page.width = std::max(page.width, shelf->used);
        page.drawings.push_back(&drawing);
    }
    return pages;
}

std::string pagePath(const CookJob& job, std::size_t page) {
    return fmt::format("{}#{}", job.assetPath(), page);
}

PackedArt::Page pageOf(const Bitmap& image) {
    return {image.width(), image.height(), compressBytes(image.bytes())};
}

// Owns the drawings, because layOut reorders them and its pages point to them. Names must differ
// since each becomes an asset path beneath that of the atlas.
void addAtlas(CookJob& job, std::vector<Drawing> drawings) {
    std::set<std::string> names;
    for (const auto& drawing : drawings) {
        if (!names.insert(drawing.name).second)
            drawing.location.fail(fmt::format("the atlas has a sprite \"{}\" already", drawing.name));
    }

    PackedArt::Atlas atlas{.spriteNames = {names.begin(), names.end()}};
    for (const Page& page : layOut(drawings)) {
        // The count of pages so far is the index of this one, so read it before emplace_back: the
        // first is "#0".
        const auto path = pagePath(job, atlas.pages.size());
        Bitmap image(page.width, page.height);
        for (const Drawing* drawing : page.drawings) {
            image.paste(drawing->image, drawing->shape.region.x, drawing->shape.region.y, bleed);
            job.addAsset(job.assetPath() + '/' + drawing->name, "sprite",
                         PackedArt::encodeSprite(path, drawing->shape));
        }
        auto packed = pageOf(image);
        auto& kept = atlas.pages.emplace_back(path, "");
        // Here the atlas asset carries the pixels, and the texture keeps its size and the path of
        // the atlas to wait for. This must happen before packed.encode().
        if (job.assetPath().starts_with(Assets::atlasFolder)) {
            packed.awaitedAtlas = job.assetPath();
            kept.second = std::exchange(packed.compressedPixels, {});
        }
        job.addAsset(path, "texture", packed.encode());
    }
    job.addAsset(job.assetPath(), "atlas", atlas.encode());
}

std::vector<Markup> readSharedArt(CookJob& job) {
    std::vector<Markup> shared;
    for (const auto& file : job.list("art", ".svg"))
        shared.push_back(job.readMarkup(file));
    return shared;
}

void cookAtlasFolder(CookJob& job) {
    auto files = job.list(job.source(), ".svg");
    const auto stemOf = [](const std::string& file) { return std::filesystem::path(file).stem().string(); };
    const auto isShared = [&](const std::string& file) { return stemOf(file).starts_with('_'); };
    auto shared = readSharedArt(job);
    // The folder's own underscored files go in front of the common art, so on a clash of ids
    // theirs win. The filter reads `files` lazily, so erase them only afterwards.
    for (const auto& file : files | std::views::filter(isShared))
        shared.insert(shared.begin(), job.readMarkup(file));
    std::erase_if(files, isShared);

    std::vector<Drawing> drawings;
    for (const auto& file : files) {
        for (auto& drawing : drawSprites(job.readMarkup(file), shared)) {
            if (drawing.name.empty())
                drawing.name = stemOf(file);
            drawings.push_back(std::move(drawing));
        }
    }
    addAtlas(job, std::move(drawings));
}

void cookPicture(CookJob& job) {
    const auto svg = job.readMarkup(job.source());
    auto drawings = drawSprites(svg, readSharedArt(job));
    // drawSprites returns at least one drawing, so front() exists. It leaves the name empty only
    // for a picture without parts.
    const Drawing& whole = drawings.front();
    if (!whole.name.empty())
        return addAtlas(job, std::move(drawings));

    const auto kind = svg.attributeOr("data-asset", "sprite");
    if (kind != "sprite" && kind != "texture")
        svg.fail("data-asset is \"sprite\" or \"texture\"");
    // A texture takes the picture's own path. A sprite needs that path for itself, so its texture
    // moves to "#0".
    job.addAsset(kind == "texture" ? job.assetPath() : pagePath(job, 0), "texture", pageOf(whole.image).encode());
    if (kind == "sprite")
        job.addAsset(job.assetPath(), "sprite", PackedArt::encodeSprite(pagePath(job, 0), whole.shape));
}

void checkSharedArt(CookJob& job) {
    job.readMarkup(job.source());
}

[[maybe_unused]] const bool added =
    Cooker::add({.folder = "assets", .suffix = ".atlas", .cook = cookAtlasFolder, .version = version}) &&
    Cooker::add({.folder = "assets", .suffix = ".svg", .cook = cookPicture, .version = version}) &&
    Cooker::add({.folder = "art", .suffix = ".svg", .cook = checkSharedArt});

}  // namespace
}  // namespace Pack
