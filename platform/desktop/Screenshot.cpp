#include "platform/desktop/Screenshot.h"

#include "platform/desktop/SdlRenderDevice.h"
#include "platform/render/DrawList.h"
#include "platform/render/DrawPass.h"
#include "zuengine/foundation/core/Exceptions.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

namespace Platform::Screenshot {
namespace {

/// It is kept, with its textures, until the screen changes its size.
SdlRenderDevice& offscreenDevice() {
    static auto& device = *new std::unique_ptr<SdlRenderDevice>;
    if (!device || device->outputSize() != glm::ivec2(Screen::width(), Screen::height())) {
        device.reset();
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        device = std::make_unique<SdlRenderDevice>("Screenshot", Screen::width(), Screen::height(), SDL_WINDOW_HIDDEN);
    }
    return *device;
}

}  // namespace

Texture capture() {
    DrawList list;
    DrawPass::collect(list);
    SdlRenderDevice& device = offscreenDevice();
    device.render(list);
    return device.readBack();
}

void savePng(const Texture& picture, const std::filesystem::path& file) {
    std::error_code reportedBelow;
    std::filesystem::create_directories(file.parent_path(), reportedBelow);

    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Pixel*>(picture.pixels().data()), picture.width(), picture.height(), 32,
        picture.width() * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32);
    bool saved = surface && IMG_SavePNG(surface, file.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!saved)
        throw ZuEngine::IOException(fmt::format("Cannot write {}: {}", file.string(), SDL_GetError()));
}

}  // namespace Platform::Screenshot
