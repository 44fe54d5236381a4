/*
 * Hosts Dear ImGui inside the renderer system. In each late update an overlay opens an ImGui frame
 * in its own context, lets the subclass describe its controls, and copies the resulting triangles
 * into a mesh; drawing later only submits that mesh. All overlays share one font atlas and its
 * texture. The current context is set only between the begin and end steps, and this is how calls
 * from elsewhere are detected. ImGui counts y downwards, so positions are flipped on the way in
 * and out.
 */
#include "platform/render/GuiOverlay.h"

#include "platform/device/Input.h"
#include "platform/device/Screen.h"
#include "platform/render/DrawList.h"
#include "platform/scene/Time.h"
#include "zuengine/foundation/core/Exceptions.h"

#include <imgui.h>

#include <limits>

namespace Platform {
namespace {

constexpr float bakedFontSize = 26;  // twice the pixel font's own, so that it can be scaled either way

/// The font that all overlays share.
struct GuiFont {
    GuiFont() {
        ImFontConfig config;
        config.SizePixels = bakedFontSize;
        atlas.AddFontDefault(&config);

        unsigned char* opacities = nullptr;
        int width = 0;
        int height = 0;
        atlas.GetTexDataAsAlpha8(&opacities, &width, &height);
        texture = std::make_unique<Texture>(width, height);
        // The atlas has one byte of opacity per pixel, so the pixel count is also the byte count.
        texture->setCoverage({0, 0, width, height}, {opacities, texture->pixels().size()});
    }

    ImFontAtlas atlas;
    std::unique_ptr<Texture> texture;
};

GuiFont& guiFont() {
    // Never destroyed, so the atlas outlives every context that borrows it, even those destroyed
    // at exit.
    static auto* font = new GuiFont;
    return *font;
}

void append(Mesh& mesh, const ImDrawList& source) {
    auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const ImDrawVert& vertex : source.VtxBuffer) {
        ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
        mesh.vertices.push_back({{vertex.pos.x, Screen::size().y - vertex.pos.y},
                                 {vertex.uv.x, vertex.uv.y},
                                 {color.x, color.y, color.z, color.w}});
    }
    for (const ImDrawCmd& command : source.CmdBuffer) {
        // Indices count from the command's own vertex offset, and the mesh may already hold
        // vertices of earlier lists, so both are added.
        for (unsigned index = 0; index < command.ElemCount; ++index)
            mesh.indices.push_back(first + command.VtxOffset + source.IdxBuffer.Data[command.IdxOffset + index]);
    }
}

}  // namespace

GuiOverlay::GuiOverlay() {
    setSortingOrder(std::numeric_limits<int>::max());
}

GuiOverlay::~GuiOverlay() {
    if (context)
        ImGui::DestroyContext(context);
}

void GuiOverlay::draw(DrawList& list) {
    // One texture is enough, because ImGui also draws its plain shapes from a white spot in the
    // font atlas.
    list.add(mesh, Matrix(1), {.texture = guiFont().texture.get()});
}

void GuiOverlay::label(const std::string& text, const GuiStyle& style) {
    applyStyle(style);
    // The text goes in as an argument, so that percent signs in it are not read as formats.
    ImGui::TextWrapped("%s", text.c_str());
}

bool GuiOverlay::button(const Rect& area, const std::string& text, const GuiStyle& style) {
    applyStyle(style);
    // The cursor is put back after the button, so labels go on stacking as if it were not there.
    ImVec2 nextLabel = ImGui::GetCursorScreenPos();
    ImGui::SetCursorScreenPos({area.x, area.y});
    // All buttons have an empty name, so their place in the call order tells them apart. A press
    // is tracked across frames by this number, so the order should stay the same while a button is
    // held.
    ImGui::PushID(buttonCount++);
    bool clicked = ImGui::Button("", {area.width, area.height});
    ImGui::PopID();
    ImGui::SetCursorScreenPos(nextLabel);

    // The caption is drawn apart, because the library's buttons do not wrap theirs.
    ImVec2 extent = ImGui::CalcTextSize(text.c_str(), nullptr, false, area.width);
    // Centres the text and rounds down to whole pixels: an area from x 10 with width 100 and text
    // 40 wide gives 60 - 20 = 40.
    Vector2 corner = glm::floor(area.center() - Vector2(extent.x, extent.y) / 2.f);
    ImGui::GetWindowDrawList()->AddText(nullptr, 0, {corner.x, corner.y}, ImGui::GetColorU32(ImGuiCol_Text),
                                        text.c_str(), nullptr, area.width);
    return clicked;
}

void GuiOverlay::applyStyle(const GuiStyle& style) {
    if (!context || ImGui::GetCurrentContext() != context)
        throw ZuEngine::InvalidOperationException("Controls can be described only within onGui.");
    // Size 13 gives a scale of 0.5; sizes below 1 count as 1, so the scale stays positive.
    ImGui::SetWindowFontScale(static_cast<float>(std::max(style.fontSize, 1)) / bakedFontSize);
    const Color& color = style.textColor;
    ImGui::GetStyle().Colors[ImGuiCol_Text] = {color.r, color.g, color.b, color.a};
}

void GuiOverlay::onLateUpdate() {
    beginControls();
    try {
        onGui();
    } catch (...) {
        // The ImGui frame must be closed even when onGui throws, or the next one would start
        // inside it.
        endControls();
        throw;
    }
    endControls();
}

void GuiOverlay::beginControls() {
    if (!context)
        context = ImGui::CreateContext(&guiFont().atlas);
    ImGui::SetCurrentContext(context);

    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    // Lets ImGui split big lists into commands with vertex offsets, which append honours.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    io.DisplaySize = {Screen::size().x, Screen::size().y};
    // ImGui demands a positive time step, but the game's may be zero.
    io.DeltaTime = std::max(Time::unscaledDeltaTime(), 1e-4f);
    io.MousePos = {Input::pointerPosition().x, Screen::size().y - Input::pointerPosition().y};
    io.MouseDown[0] = Input::pointerHeld() || Input::pointerWentDown();  // a click may fit into one frame
    ImGui::GetStyle().FrameBorderSize = 1;
    ImGui::GetStyle().Colors[ImGuiCol_Button] = {0.1f, 0.1f, 0.1f, 0.8f};

    ImGui::NewFrame();
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(io.DisplaySize);
    ImGui::Begin("overlay", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove);
    buttonCount = 0;
}

void GuiOverlay::endControls() {
    ImGui::End();
    ImGui::Render();
    mesh.clear();
    const ImDrawData& data = *ImGui::GetDrawData();
    // The draw data belongs to ImGui and lasts only until its next frame, so it is copied.
    for (const ImDrawList* source : std::span(data.CmdLists, data.CmdListsCount))
        append(mesh, *source);
    ImGui::SetCurrentContext(nullptr);
}

}  // namespace Platform
