#pragma once

#include "platform/scene/Handle.h"
#include "zuengine/concurrent/Future.h"
#include "zuengine/concurrent/Promise.h"
#include "zustage/services/assets/AssetLoadOption.h"
#include "zustage/ui/core/PropertyMap.h"

#include <exception>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Platform {
class SceneObject;
class SceneTemplate;
}  // namespace Platform

namespace ZuStage {

class UIPanelElement;
class ZuScope;

/// Loads the panels' templates beneath one root object, and binds each to the element that is attached to its path.
class UIRoot {
public:
    using PanelFuture = ZuEngine::Future<Platform::Handle<Platform::SceneObject>>;
    using ScopeFuture = ZuEngine::Future<Platform::Handle<ZuScope>>;
    using RecoverFn = std::function<PanelFuture(const std::string& path, bool active, AssetLoadOption option,
                                                const std::exception_ptr& failure)>;

    static UIRoot& instance();

    /// From the built-in resources. Panels can be made only after this.
    ZuEngine::Future<bool> loadRoot(const std::string& path);
    const Platform::Handle<Platform::SceneObject>& uiRoot() const { return uiRoot_; }

    /// Loads nothing: the element is bound whenever the template arrives.
    void attachUI(const std::string& path, UIPanelElement& uiPanel);
    /// Destroys the panel's instance; one that has yet to arrive goes then, unless it is asked for again.
    void removeUI(const std::string& path);

    /// Makes one instance per path, however often it is called. A failed load is tried again by the next call.
    PanelFuture loadPanel(const std::string& path, bool active, AssetLoadOption option);
    PanelFuture loadLocalPanel(const std::string& path);
    /// The instance of the panel's template, or null while there is none.
    Platform::SceneObject* panelObject(const std::string& path) const;
    /// The scope of the panel's instance, which is loaded if need be.
    ScopeFuture getPanelFuture(const std::string& path, bool active);
    Platform::SceneObject& createPanel(const std::string& path, const Platform::SceneTemplate& panelTemplate,
                                       bool active);

    void setLoadPanelRecoverFn(RecoverFn fn) { loadPanelRecoverFn = std::move(fn); }

    /// Every template path that has been attached or asked for, and whether an instance of it has ever been made:
    /// what the play scripts count as the screens that they reach.
    std::vector<std::string> panelPaths() const;
    bool wasCreated(const std::string& path) const;
    /// A template that a panel makes inside itself, such as the contents of an offer, counts with the panels from its
    /// declaration on; `contentCreated` notes an instance of it.
    void declareContent(const std::string& path) { contents.try_emplace(path, false); }
    void contentCreated(const std::string& path) { contents[path] = true; }

private:
    struct Slot {
        PanelFuture load;
        ZuEngine::Promise<Platform::Handle<ZuScope>> scope;  // never rejected
        PropertyMapPtr destructibleProperties;               // for the instances after the first
        bool removeOnArrival = false;
        bool created = false;
    };

    UIRoot() = default;

    void claimPanelNamespace(const std::string& path, ZuScope& scope);

    std::unordered_map<std::string, Slot> panels;    // by template path; never erased
    std::unordered_map<std::string, bool> contents;  // by template path: whether an instance has been made
    RecoverFn loadPanelRecoverFn;
    Platform::Handle<Platform::SceneObject> uiRoot_;
};

}  // namespace ZuStage
