#include "platform/desktop/Screenshot.h"

#include "platform/desktop/SdlRenderDevice.h"
#include "platform/render/DrawList.h"
#include "platform/render/DrawPass.h"
#include "zuengine/foundation/core/Exceptions.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <map>

namespace Platform::Screenshot {
namespace {

/// One for each size that the screen has had, each kept with its textures: a device that closed would take the
/// graphics driver down with it, and the driver keeps blocks of its own that nothing frees.
SdlRenderDevice& offscreenDevice() {
    static auto& devices = *new std::map<std::pair<int, int>, std::unique_ptr<SdlRenderDevice>>;
    std::unique_ptr<SdlRenderDevice>& device = devices[{Screen::width(), Screen::height()}];
    if (!device) {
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
