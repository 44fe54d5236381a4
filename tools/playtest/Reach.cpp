#include "tools/playtest/Reach.h"

#include "game/flow/states/GameStateMachine.h"
#include "platform/device/Files.h"
#include "platform/scene/SceneObject.h"
#include "zuengine/foundation/core/Enums.h"
#include "zuengine/observable/core/Map.h"
#include "zustage/ui/core/OnElementCallback.h"
#include "zustage/ui/core/UIRouter.h"
#include "zustage/ui/core/WidgetBinder.h"
#include "zustage/ui/core/ZuScope.h"
#include "zustage/ui/core/panels/UIRoot.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

namespace Playtest::Reach {
namespace {

using Kestin::Orvale::GameState;
using Kestin::Orvale::GameStateMachine;

std::set<GameState>& entered() {
    static auto& states = *new std::set<GameState>;
    return states;
}

/// By "screen/rows/path/name": whether a binder watched it at some look.
std::map<std::string, bool>& properties() {
    static auto& seen = *new std::map<std::string, bool>;
    return seen;
}

/// The scope's object with the objects above it up to the outermost scope, the screen: "screen/list/row".
std::string describe(const ZuStage::ZuScope& scope) {
    const Platform::SceneObject* top = &scope.sceneObject();
    for (const Platform::SceneObject* object = top; object; object = object->parentObject())
        if (object->getComponent<ZuStage::ZuScope>())
            top = object;
    std::string path = scope.sceneObject().name();
    for (const Platform::SceneObject* object = scope.sceneObject().parentObject();
         object && top != &scope.sceneObject(); object = object->parentObject()) {
        path = object->name() + '/' + path;
        if (object == top)
            break;
    }
    return path;
}

void lookAt(const ZuStage::ZuScope& scope) {
    using ZuStage::RouteKey;
    const std::vector<RouteKey> keys = scope.map()->Keys().toList();
    const std::vector<RouteKey> watched = scope.watchedKeys();
    const auto isWatched = [&](RouteKey key) { return std::ranges::find(watched, key) != watched.end(); };
    // A button's binder reads its callback at the click, and need not watch anything: it is there when a binder
    // beneath the scope speaks for the callback's element.
    std::set<ZuStage::RouteCode> spoken;
    for (ZuStage::WidgetBinder* binder : scope.sceneObject().getComponentsInChildren<ZuStage::WidgetBinder>(true))
        if (binder->myScope)
            spoken.insert(binder->myScope->getRoute());
    const std::string screen = describe(scope);
    for (const RouteKey key : keys) {
        const ZuStage::Value value = scope.getProperty(key);
        const std::string name = ZuStage::UIRouter::describe(key);
        // An element given no action for a callback writes an empty value there: there is nothing to call, and so
        // nothing for a binder to speak for.
        if (value.empty() && name.ends_with("Callback"))
            continue;
        const bool isCallback = value.is<ZuStage::OnElementCallback>();
        const bool bound = isWatched(key) || (isCallback && spoken.contains(key.routeCode));
        bool& seen = properties()[screen + '/' + name];
        seen = seen || bound;
    }
}

}  // namespace

void listen() {
    GameStateMachine::instance().onChangedStateFromTo().addListener(
        [](GameState, GameState to) { entered().insert(to); });
}

void look() {
    const auto& root = ZuStage::UIRoot::instance().uiRoot();
    if (!root)
        return;
    for (const ZuStage::ZuScope* scope : root->getComponentsInChildren<ZuStage::ZuScope>())
        if (scope->map())
            lookAt(*scope);
}

void write(const std::filesystem::path& file) {
    const GameStateMachine& machine = GameStateMachine::instance();
    std::string lines;
    for (GameState state : ZuEngine::enumValues<GameState>()) {
        if (machine.tryGetState(state))
            lines += fmt::format("state {} {}\n", ZuEngine::enumName(state), entered().contains(state) ? "yes" : "no");
    }
    const ZuStage::UIRoot& root = ZuStage::UIRoot::instance();
    for (const std::string& path : root.panelPaths())
        lines += fmt::format("template {} {}\n", path, root.wasCreated(path) ? "yes" : "no");
    for (const auto& [property, bound] : properties())
        lines += fmt::format("property {} {}\n", property, bound ? "yes" : "no");
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path());
    Platform::Files::writeAtomically(file, lines);
}

}  // namespace Playtest::Reach
