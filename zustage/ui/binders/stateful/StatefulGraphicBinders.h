/*
 * Maps state names to colours or materials and applies the match to a graphic. The rows come from
 * the template, generateStateDict turns them into the lookup table, and doChangeState looks the
 * state up and sets the result. The colour binders share that lookup in a base class and differ in
 * the _doChangeState they supply, while the material binders are one template over the graphic
 * type.
 */
#pragma once

#include "platform/canvas/graphics/Image.h"
#include "platform/canvas/graphics/RawImage.h"
#include "zustage/ui/binders/stateful/WidgetStatefulBase.h"

#include <memory>

namespace ZuStage {

// stateName may hold several names, as tableOf splits it into a list, so one row can serve several
// states.
struct ColorState {
    std::string stateName;
    Platform::Color color;

    DESCRIBE_FIELDS(ColorState, (), stateName, color)
};

/// Colours a graphic by state; white for a state that is not listed.
class WidgetStatefulColorBinderBase : public WidgetStatefulBase<Platform::Color> {
protected:
    // getStateDict keeps the result, so later changes to colors do not reach the table.
    StateDict generateStateDict() override { return tableOf(colors, &ColorState::color); }
    void doChangeState(const std::string& state) override;
    // Gets the colour already settled, so an implementation needs no lookup or default of its own.
    virtual void _doChangeState(Platform::Color color) = 0;

private:
    std::vector<ColorState> colors;

    // WidgetStatefulBase describes no fields, so the base named here is WidgetBinder.
    DESCRIBE_FIELDS(WidgetStatefulColorBinderBase, (WidgetBinder), colors)
};

class WidgetStatefulGraphicColorBinder : public WidgetStatefulColorBinderBase {
    void _doChangeState(Platform::Color color) override;

    Platform::Handle<Platform::Graphic> myGraphic;

    DESCRIBE_FIELDS(WidgetStatefulGraphicColorBinder, (WidgetStatefulColorBinderBase), myGraphic)
};

/// Works on the tint, and so leaves the colour to another binder.
class WidgetStatefulCanvasRendererColorBinder : public WidgetStatefulColorBinderBase {
    void _doChangeState(Platform::Color color) override;

    Platform::Handle<Platform::Graphic> myRenderer;

    DESCRIBE_FIELDS(WidgetStatefulCanvasRendererColorBinder, (WidgetStatefulColorBinderBase), myRenderer)
};

struct MaterialState {
    std::string stateName;
    std::shared_ptr<Platform::Material> material;

    DESCRIBE_FIELDS(MaterialState, (), stateName, material)
};

/// Gives a graphic of type G a material by state; none for a state that is not listed.
template <std::derived_from<Platform::Graphic> G>
class WidgetStatefulGraphicMaterialBinderBase : public WidgetStatefulBase<std::shared_ptr<Platform::Material>> {
    StateDict generateStateDict() override { return tableOf(materials, &MaterialState::material); }
    void doChangeState(const std::string& state) override {
        const auto* material = findState(state);
        if (G* graphic = require(myGraphic, "Graphic"))
            graphic->setMaterial(material ? *material : nullptr);
    }

    // If two rows name the same state the earlier one wins, as findState stops at the first match.
    std::vector<MaterialState> materials;
    Platform::Handle<G> myGraphic;

    DESCRIBE_FIELDS(WidgetStatefulGraphicMaterialBinderBase, (WidgetBinder), materials, myGraphic)
};

using WidgetStatefulImageMaterialBinder = WidgetStatefulGraphicMaterialBinderBase<Platform::Image>;
using WidgetStatefulRawImageMaterialBinder = WidgetStatefulGraphicMaterialBinderBase<Platform::RawImage>;

}  // namespace ZuStage
