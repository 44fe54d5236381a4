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
#include <optional>
#include <set>
#include <unordered_map>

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

/// Routes are interned for the run, so a key's name is worked out once: it is most of the cost of a look.
const std::string& named(ZuStage::RouteKey key) {
    static auto& names = *new std::unordered_map<ZuStage::RouteKey, std::string>;
    auto [at, added] = names.try_emplace(key);
    if (added)
        at->second = ZuStage::UIRouter::describe(key);
    return at->second;
}

/// Numbered clones, "floor1" to "floor30", share one row: each run of digits in a name becomes '*'.
std::string merged(const std::string& path) {
    std::string out;
    out.reserve(path.size());
    for (const char c : path) {
        const bool digit = c >= '0' && c <= '9';
        if (!digit)
            out += c;
        else if (out.empty() || out.back() != '*')
            out += '*';
    }
    return out;
}

void lookAt(const ZuStage::ZuScope& scope, const std::string& screen) {
    using ZuStage::RouteKey;
    const std::vector<RouteKey> keys = scope.map()->Keys().toList();
    const std::vector<RouteKey> watched = scope.watchedKeys();
    const auto isWatched = [&](RouteKey key) { return std::ranges::find(watched, key) != watched.end(); };
    // A button's binder reads its callback at the click, and need not watch anything: it is there when a binder
    // beneath the scope speaks for the callback's element.
    // Walking the binders beneath is costly at every look, so it waits for a callback that needs it.
    std::optional<std::set<ZuStage::RouteCode>> spoken;
    const auto isSpoken = [&](ZuStage::RouteCode route) {
        if (!spoken) {
            spoken.emplace();
            for (ZuStage::WidgetBinder* binder :
                 scope.sceneObject().getComponentsInChildren<ZuStage::WidgetBinder>(true))
                if (binder->myScope)
                    spoken->insert(binder->myScope->getRoute());
        }
        return spoken->contains(route);
    };
    for (const RouteKey key : keys) {
        const ZuStage::Value value = scope.getProperty(key);
        const std::string& name = named(key);
        // An element given no action for a callback writes an empty value there: there is nothing to call, and so
        // nothing for a binder to speak for.
        if (value.empty() && name.ends_with("Callback"))
            continue;
        const bool isCallback = value.is<ZuStage::OnElementCallback>();
        const bool bound = isWatched(key) || (isCallback && isSpoken(key.routeCode));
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
            lookAt(*scope, describe(*scope));
    // The overlays of the world scene (floors, hosts, vehicles, enemies) hang under roots of their own; their rows
    // begin with the root's name.
    for (const Platform::SceneObject* world : Platform::SceneObject::roots()) {
        if (world == root.get())
            continue;
        for (const ZuStage::ZuScope* scope : world->getComponentsInChildren<ZuStage::ZuScope>())
            if (scope->map())
                lookAt(*scope, merged(world->name() + '/' + describe(*scope)));
    }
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
