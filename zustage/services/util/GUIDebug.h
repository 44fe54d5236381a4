#pragma once

#include "platform/render/GuiOverlay.h"
#include "zuengine/foundation/core/Text.h"

#include <deque>
#include <initializer_list>
#include <string>

namespace ZuStage {

/// Shows the latest log lines over the game, for reading errors where there is no console. Main thread only.
class GUIDebug final : public Platform::GuiOverlay {
public:
    /// One line of the values' texts, joined by ", ".
    template <class... Ts>
    static void Log(const Ts&... values) {
        LogString({ZuEngine::toText(values)...});
    }
    static void Clear();

    /// Oldest first.
    static const std::deque<std::string>& lines();

    /// Makes the component that draws the lines, unless it exists.
    static void CreateInstance();

    /// Outlines a box for this frame, in red, in the plane of its centre.
    static void DrawBounds(Platform::Vector3 center, Platform::Vector3 size);

private:
    static void LogString(std::initializer_list<std::string> parts);

    void onGui() override;
};

}  // namespace ZuStage
