/*
 * Keeps one slot per template path, where a panel's instance and its element meet in either order.
 * loadPanel fetches the template, createPanel instantiates it beneath the root, and
 * claimPanelNamespace resolves the slot's scope promise, which runs the binding that attachUI has
 * queued. removeUI destroys the instance and puts in a fresh promise, so that the path can be
 * loaded again. loadRoot has to complete before a template arrives, because createPanel
 * dereferences the root.
 */
#include "zustage/ui/core/panels/UIRoot.h"

#include "platform/assets/SceneTemplate.h"
#include "zuengine/foundation/logging/LogUtil.h"
#include "zustage/concurrent/executor/ThreadUtil.h"
#include "zustage/services/assets/AssetManager.h"
#include "zustage/ui/core/WidgetBinder.h"
#include "zustage/ui/core/ZuScope.h"
#include "zustage/ui/core/panels/UIPanelElement.h"

#include <algorithm>

using namespace Platform;
using namespace ZuEngine;

namespace ZuStage {
namespace {

using TemplatePtr = std::shared_ptr<SceneTemplate>;

/// The instance must be active for its binders to start. The one on its root hides it again before it is drawn.
void bindPanel(ZuScope& scope, PropertyMapPtr properties) {
    scope.sceneObject().setActive(true);
    scope.setProperty(std::move(properties));
}

}  // namespace

UIRoot& UIRoot::instance() {
    static auto& root = *new UIRoot;
    return root;
}

Future<bool> UIRoot::loadRoot(const std::string& path) {
    return AssetManager::instance()
        .loadAssetAsync<SceneTemplate>(path, AssetLoadOption::ForceLoadLocal)
        .map([this](const TemplatePtr& rootTemplate) {
            uiRoot_ = rootTemplate->instantiate();
            uiRoot_->keepAcrossScenes();
            return true;
        });
}

void UIRoot::attachUI(const std::string& path, UIPanelElement& uiPanel) {
    uiPanel.initialize(path);
    // The handler below may hold this reference: rehashing leaves the elements of an unordered_map
    // where they are, and no slot is erased.
    Slot& slot = panels[path];
    slot.scope.future().onSuccess(uiPanel.whileAlive([&slot, &uiPanel](const Handle<ZuScope>& scope) {
        // This handler hears only the promise of the current instance. A later one gets a new
        // promise, and claimPanelNamespace binds it from the properties saved here.
        if (uiPanel.destructible())
            slot.destructibleProperties = uiPanel.map();
        bindPanel(*scope, uiPanel.map());
    }));
}

void UIRoot::removeUI(const std::string& path) {
    const auto found = panels.find(path);
    if (found == panels.end())
        return;
    Slot& slot = found->second;
    // An instance still on its way cannot be destroyed yet, so the flag leaves that to
    // claimPanelNamespace.
    slot.removeOnArrival = !slot.scope.isResolved();
    if (slot.removeOnArrival)
        return;
    if (const Handle<ZuScope> scope = slot.scope.future().value())
        scope->sceneObject().destroy();
    // Both are reset: a kept load would hand out the destroyed object, and a kept promise would
    // make the next instance a duplicate.
    slot.scope = {};
    slot.load = nullptr;
}

UIRoot::PanelFuture UIRoot::loadPanel(const std::string& path, bool active, AssetLoadOption option) {
    Slot& slot = panels[path];
    // A load under way or done is shared, so the arguments of later calls do not change it.
    if (!slot.load || slot.load.isFailure()) {
        slot.removeOnArrival = false;
        slot.load =
            ThreadUtil::currentThreadResolve(AssetManager::instance().loadAssetAsync<SceneTemplate>(path, option))
                .tryMap([this, path, active](const TemplatePtr& loaded) {
                    return Handle<SceneObject>(createPanel(path, *loaded, active));
                });
    }
    if (!loadPanelRecoverFn)
        return slot.load;
    // The recovered future goes to the caller alone. The slot keeps the failure, which makes the
    // next call load again.
    return slot.load.recoverWith(
        [recover = loadPanelRecoverFn, path, active, option](const std::exception_ptr& failure) {
            return recover(path, active, option, failure);
        });
}

UIRoot::PanelFuture UIRoot::loadLocalPanel(const std::string& path) {
    return loadPanel(path, false, AssetLoadOption::ForceLoadLocal);
}

SceneObject* UIRoot::panelObject(const std::string& path) const {
    const auto found = panels.find(path);
    if (found == panels.end() || !found->second.scope.isResolved())
        return nullptr;
    const Handle<ZuScope> scope = found->second.scope.future().value();
    return scope ? &scope->sceneObject() : nullptr;
}

UIRoot::ScopeFuture UIRoot::getPanelFuture(const std::string& path, bool active) {
    Slot& slot = panels[path];
    slot.removeOnArrival = false;
    const ScopeFuture scope = slot.scope.future();
    if (scope.isCompleted())
        return scope;
    // The scope promise is never rejected, so waiting on the load first is what passes a failure
    // on to the caller.
    return loadPanel(path, active, AssetLoadOption::ShowLoading).flatmap([scope] { return scope; });
}

SceneObject& UIRoot::createPanel(const std::string& path, const SceneTemplate& panelTemplate, bool active) {
    // Stays inactive until its scope and binder are in place.
    SceneObject& panel = panelTemplate.instantiateInactive(&uiRoot_->transform());
    ZuScope* scope = panel.getComponent<ZuScope>();
    if (!scope)
        scope = &panel.addComponent<ZuScope>();
    if (!panel.getComponent<WidgetBinder>())
        panel.addComponent<WidgetBinder>();
    panel.setActive(active);
    panels[path].created = true;
    claimPanelNamespace(path, *scope);
    return panel;
}

std::vector<std::string> UIRoot::panelPaths() const {
    std::vector<std::string> paths;
    for (const auto& [path, slot] : panels)
        paths.push_back(path);
    for (const auto& [path, created] : contents)
        if (!panels.contains(path))
            paths.push_back(path);
    std::ranges::sort(paths);
    return paths;
}

bool UIRoot::wasCreated(const std::string& path) const {
    const auto found = panels.find(path);
    const auto content = contents.find(path);
    return (found != panels.end() && found->second.created) || (content != contents.end() && content->second);
}

void UIRoot::claimPanelNamespace(const std::string& path, ZuScope& scope) {
    Slot& slot = panels[path];
    if (slot.scope.isResolved()) {
        LogUtil::logError(formatText("Panel Namespace duplicated: {0}, {1}", path, scope.name()));
        return;
    }
    if (slot.destructibleProperties)
        bindPanel(scope, slot.destructibleProperties);
    Promise(slot.scope).resolve(scope);  // a copy, because a handler may remove the panel
    // Read after the handlers, since one of them may have asked for the panel again. removeUI also
    // needs the promise resolved, or it would only set the flag once more.
    if (slot.removeOnArrival)
        removeUI(path);
}

}  // namespace ZuStage
