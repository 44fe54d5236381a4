#pragma once

#include "platform/device/Screen.h"
#include "platform/render/RenderDevice.h"

#include <memory>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace Platform {

class Texture;

/// Owns an SDL window and draws into it with OpenGL. What it has drawn shows on `present`, or can be read back.
class SdlRenderDevice final : public RenderDevice {
public:
    /// `windowFlags` are SDL's. Throws NotSupportedException, with SDL's reason, if there is no display or no OpenGL.
    SdlRenderDevice(const std::string& title, int width, int height, unsigned windowFlags);

    /// The constructor does this too; call it first to ask SDL about the display.
    static void connectToDisplay();

    SDL_Window* window() const { return window_.get(); }
    /// In real pixels, which on a dense display are more than the window's points.
    glm::ivec2 outputSize() const;

    /// The part of the window that shows the screen. The rest stays black.
    void setViewport(Screen::Area area) { viewport = area; }

    void render(const DrawList& list) override;
    void present();
    /// The viewport's pixels, before they are presented.
    Texture readBack() const;

private:
    SDL_Texture* upload(const Texture& texture);

    std::shared_ptr<SDL_Window> window_;
    std::shared_ptr<SDL_Renderer> renderer;  // textures watch it weakly: they may outlive it
    Screen::Area viewport;
    std::vector<glm::vec2> positions;  // a batch's, with y down
};

}  // namespace Platform
