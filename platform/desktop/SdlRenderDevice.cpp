#include "platform/desktop/SdlRenderDevice.h"

#include "platform/render/DrawList.h"
#include "platform/render/Texture.h"
#include "zuengine/foundation/core/Exceptions.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <fmt/format.h>

namespace Platform {
namespace {

[[noreturn]] void fail(std::string_view action) {
    throw ZuEngine::NotSupportedException(fmt::format("Cannot {}: {}", action, SDL_GetError()));
}

template <class Function>
Function* glFunction(const char* name) {
    return reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
}

SDL_BlendMode premultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

struct SdlTexture final : Texture::DeviceCopy {
    ~SdlTexture() override {
        if (!owner.expired())
            SDL_DestroyTexture(handle);
    }

    std::weak_ptr<SDL_Renderer> owner;
    SDL_Texture* handle = nullptr;
};

/// Filtering straight alpha would blend the colour of invisible pixels into the edges.
void copyPremultiplied(const Texture& source, PixelRect region, SDL_Texture* target) {
    std::vector<Pixel> pixels(static_cast<std::size_t>(region.width) * region.height);
    Pixel* out = pixels.data();
    for (int y = region.y; y < region.y + region.height; ++y) {
        const Pixel* in = source.pixels().data() + static_cast<std::size_t>(y) * source.width() + region.x;
        for (const Pixel* end = in + region.width; in != end; ++in, ++out) {
            if (in->a == 0)
                continue;
            *out = {static_cast<Uint8>((in->r * in->a + 127) / 255), static_cast<Uint8>((in->g * in->a + 127) / 255),
                    static_cast<Uint8>((in->b * in->a + 127) / 255), in->a};
        }
    }
    SDL_Rect area{region.x, region.y, region.width, region.height};
    SDL_UpdateTexture(target, &area, pixels.data(), region.width * static_cast<int>(sizeof(Pixel)));
}

/// Linear filtering alone is sharp down to half size and jagged below it, so smaller copies take over from there.
/// SDL knows nothing of them. There are only two, or the sprites of an atlas would bleed into each other.
void addMipmap(SDL_Texture* texture) {
    auto generate = glFunction<void(GLenum)>("glGenerateMipmap");
    auto setParameter = glFunction<void(GLenum, GLenum, GLfloat)>("glTexParameterf");
    if (!generate || !setParameter || SDL_GL_BindTexture(texture, nullptr, nullptr) != 0)
        return;
    setParameter(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 2);
    setParameter(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, -1);
    generate(GL_TEXTURE_2D);
    setParameter(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    SDL_GL_UnbindTexture(texture);
}

void fill(SDL_Texture* target, const Texture& source, PixelRect region, bool withMipmap) {
    copyPremultiplied(source, region, target);
    SDL_SetTextureScaleMode(target, SDL_ScaleModeLinear);  // also puts an earlier mipmap out of use
    if (withMipmap)
        addMipmap(target);
}

}  // namespace

SdlRenderDevice::SdlRenderDevice(const std::string& title, int width, int height, unsigned windowFlags)
    : viewport{0, 0, width, height} {
    connectToDisplay();
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");

    // The version that SDL's renderer asks for. With any other it would make the window again.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    SDL_Window* newWindow = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                             height, windowFlags | SDL_WINDOW_OPENGL);
    if (!newWindow)
        fail("open a window");
    window_.reset(newWindow, SDL_DestroyWindow);

    SDL_Renderer* newRenderer = SDL_CreateRenderer(newWindow, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!newRenderer)
        fail("draw with OpenGL");
    renderer.reset(newRenderer, SDL_DestroyRenderer);
    if (SDL_SetRenderDrawBlendMode(newRenderer, premultipliedBlend()) != 0)
        fail("blend colours");
}

void SdlRenderDevice::connectToDisplay() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        fail("reach a display");
}

glm::ivec2 SdlRenderDevice::outputSize() const {
    glm::ivec2 size(0);
    SDL_GetRendererOutputSize(renderer.get(), &size.x, &size.y);
    return size;
}

void SdlRenderDevice::render(const DrawList& list) {
    SDL_Renderer* target = renderer.get();
    glm::ivec2 output = outputSize();
    SDL_Rect area{viewport.x, output.y - viewport.y - viewport.height, viewport.width, viewport.height};
    SDL_RenderSetViewport(target, &area);

    Color background = list.background();
    glm::u8vec3 ground(glm::clamp(Vector3(background.r, background.g, background.b), 0.f, 1.f) * 255.f + 0.5f);
    bool hasBars = output != glm::ivec2(viewport.width, viewport.height);
    if (hasBars) {
        SDL_SetRenderDrawColor(target, 0, 0, 0, 255);
        SDL_RenderClear(target);
    }
    SDL_SetRenderDrawColor(target, ground.r, ground.g, ground.b, 255);
    hasBars ? SDL_RenderFillRect(target, nullptr) : SDL_RenderClear(target);

    for (const DrawList::Batch& batch : list.batches()) {
        positions.clear();
        for (const DrawList::ScreenVertex& vertex : batch.vertices)
            positions.emplace_back(vertex.position.x, static_cast<float>(viewport.height) - vertex.position.y);

        const DrawList::ScreenVertex& first = batch.vertices.front();
        if (SDL_RenderGeometryRaw(target, batch.texture ? upload(*batch.texture) : nullptr, &positions.front().x,
                                  sizeof(glm::vec2), reinterpret_cast<const SDL_Color*>(&first.color), sizeof first,
                                  &first.uv.x, sizeof first, static_cast<int>(positions.size()), batch.indices.data(),
                                  static_cast<int>(batch.indices.size()), sizeof(std::uint32_t)) != 0)
            fail("draw");
    }
}

void SdlRenderDevice::present() {
    SDL_RenderPresent(renderer.get());
}

Texture SdlRenderDevice::readBack() const {
    std::vector<Pixel> pixels(static_cast<std::size_t>(viewport.width) * viewport.height);
    if (SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(),
                             viewport.width * static_cast<int>(sizeof(Pixel))) != 0)
        fail("read the screen");
    return {viewport.width, viewport.height, std::move(pixels)};
}

SDL_Texture* SdlRenderDevice::upload(const Texture& texture) {
    texture.pixels();  // a packed texture expands now, which counts as a change
    const PixelRect whole{0, 0, texture.width(), texture.height()};
    const PixelRect changed = texture.takeChangedRegion();
    // What is written piece by piece is a page of glyphs: drawn at its own size, and changed too often for a mipmap.
    const bool wantsMipmap = changed == PixelRect{} || changed == whole;

    auto* existing = dynamic_cast<SdlTexture*>(texture.deviceCopy().get());
    if (existing && existing->owner.lock() == renderer) {
        if (changed != PixelRect{})
            fill(existing->handle, texture, changed, wantsMipmap);
        return existing->handle;
    }

    auto copy = std::make_unique<SdlTexture>();
    SDL_Texture* handle = SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                            texture.width(), texture.height());
    if (!handle)
        fail(fmt::format("hold the texture {}", texture.name()));
    copy->owner = renderer;
    copy->handle = handle;
    texture.deviceCopy() = std::move(copy);

    SDL_SetTextureBlendMode(handle, premultipliedBlend());
    fill(handle, texture, whole, wantsMipmap);
    return handle;
}

}  // namespace Platform

#ifdef __SANITIZE_ADDRESS__
// SDL's attempt to reach the desktop's message bus leaks a buffer inside that library, and SDL, GLib, OpenSSL and the
// loader keep small blocks of their own that only their thread-local storage points to.
extern "C" [[gnu::weak]] const char* __lsan_default_suppressions() {
    return "leak:libdbus-1\n"
           "leak:libSDL2-2.0\n"
           "leak:libglib-2.0\n"
           "leak:libcrypto.so\n"
           "leak:add_to_global_resize\n"
           "leak:_dl_map_object_deps\n";
}
// The leak checker cannot walk the thread-local storage of the OpenGL driver that SDL loads, and crashes at exit when
// it tries. The game keeps nothing on the heap behind a thread_local, so that storage is left out of the search.
extern "C" [[gnu::weak]] const char* __lsan_default_options() {
    return "use_tls=0:print_suppressions=0";
}
#endif
