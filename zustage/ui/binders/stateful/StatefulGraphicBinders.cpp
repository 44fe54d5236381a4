/*
 * Looks up the colour for a state and sets it as a graphic's own colour or as its tint.
 */
#include "zustage/ui/binders/stateful/StatefulGraphicBinders.h"

#include "platform/assets/ComponentRegistry.h"

using namespace Platform;

namespace ZuStage {

REGISTER_COMPONENT(WidgetStatefulGraphicColorBinder);
REGISTER_COMPONENT(WidgetStatefulCanvasRendererColorBinder);
// This name and the next are aliases for instances of one class template, one for each graphic
// type.
REGISTER_COMPONENT(WidgetStatefulImageMaterialBinder);
REGISTER_COMPONENT(WidgetStatefulRawImageMaterialBinder);

void WidgetStatefulColorBinderBase::doChangeState(const std::string& state) {
    const Color* color = findState(state);
    _doChangeState(color ? *color : Color::white());
}

void WidgetStatefulGraphicColorBinder::_doChangeState(Color color) {
    // Without a graphic the state change passes with no effect here.
    if (Graphic* graphic = require(myGraphic, "Graphic"))
        graphic->setColor(color);
}

void WidgetStatefulCanvasRendererColorBinder::_doChangeState(Color color) {
    if (Graphic* graphic = require(myRenderer, "Graphic"))
        graphic->setTint(color);
}

}  // namespace ZuStage
