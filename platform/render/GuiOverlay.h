#pragma once

#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

#include <string>

struct ImGuiContext;

namespace Platform {

struct GuiStyle {
    int fontSize = 13;  // pixels
    Color textColor;
};

/// The base of developer aids that describe their few controls anew in every frame, and are drawn over everything.
class GuiOverlay : public Renderer {
public:
    ~GuiOverlay() override;

    bool isOverlay() const final { return true; }
    void draw(DrawList& list) final;

protected:
    GuiOverlay();

    /// Once a frame, drawn or not. Only this may call `label` and `button`.
    virtual void onGui() = 0;

    /// Labels stack from the top left corner of the screen, and wrap at its right edge.
    void label(const std::string& text, const GuiStyle& style = {});

    /// True in the frame in which it is clicked. The area is in pixels from the screen's top left corner, y down.
    bool button(const Rect& area, const std::string& text, const GuiStyle& style = {});

private:
    void onLateUpdate() final;
    void beginControls();
    void endControls();
    void applyStyle(const GuiStyle& style);

    ImGuiContext* context = nullptr;  // made in the first frame
    int buttonCount = 0;
    Mesh mesh;

    DESCRIBE_FIELDS(GuiOverlay, (Renderer))
};

}  // namespace Platform
