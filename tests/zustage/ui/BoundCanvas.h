/*
 * Builds a canvas from XML, ties it to a UI element and records what comes back. A test calls bind
 * to create the nodes and hand the element's map to the scope, changes properties through set, and
 * reads the callbacks noted since listen. Lines of the engine log are gathered for as long as the
 * fixture lives.
 */
#pragma once

#include "platform/device/EngineLog.h"
#include "tests/platform/support/CanvasFixture.h"
#include "zustage/ui/core/UIElement.h"
#include "zustage/ui/core/ZuScope.h"

#include <string>
#include <vector>

namespace Testing {

/// A canvas that shows `element`, to be worked with real input events.
class BoundCanvas : public CanvasFixture {
protected:
    using Names = std::vector<std::string>;

    BoundCanvas() {
        // setSink hands back the sink it replaces, which the destructor must restore because this
        // one captures the fixture.
        outerSink = Platform::EngineLog::setSink([this](auto, const std::string& line) { engineLog.push_back(line); });
    }
    ~BoundCanvas() override {
        // The canvas goes first, while the element and the sink still exist; it is null if bind
        // was never called.
        if (canvas)
            canvas->destroyNow();
        Platform::EngineLog::setSink(outerSink);
    }

    void bind(const std::string& nodes) {
        canvas = make("<node name='canvas' size='540 960'><Canvas/><ZuScope/>" + nodes + "</node>");
        get<ZuStage::ZuScope>("canvas").setProperty(element.map());
        frame();
    }
    void set(std::string_view key, ZuEngine::Value value) { element.setProperty(key, std::move(value)); }

    /// Has each call of these callbacks noted in `calls`, as its name and arguments.
    void listen(const Names& keys) {
        for (const std::string& key : keys)
            element.setCallback(key, ZuStage::OnElementCallback([this, key](const auto&, auto arguments) {
                                    // A key "buy" called with 3 is noted as "buy 3".
                                    std::string call = key;
                                    for (const ZuEngine::Value& argument : arguments)
                                        call += " " + argument.toString();
                                    calls.push_back(call);
                                }));
    }
    // The exchange empties the list, so the next check sees only newer calls.
    Names takeCalls() { return std::exchange(calls, {}); }

    Names activeChildren(std::string_view parent) const {
        Names names;
        for (const Platform::Transform* child : node(parent).transform().children())
            if (child->sceneObject().activeSelf())
                names.push_back(child->name());
        return names;
    }

    ZuStage::UIElement element;
    Names calls, engineLog;

private:
    Platform::EngineLog::Sink outerSink;
};

}  // namespace Testing
