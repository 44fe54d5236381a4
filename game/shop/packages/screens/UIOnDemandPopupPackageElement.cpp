/*
 * Shows an offer's content by path, loading each template on demand. The element passes the path
 * as a property and the binder reacts by reusing a cached object or starting a load, then reports
 * back through the loaded callback. Objects already made are only deactivated when another takes
 * their place, so a return to them needs no new load.
 */
#include "game/shop/packages/screens/UIOnDemandPopupPackageElement.h"

#include "game/shop/packages/PackageController.h"
#include "game/shop/packages/screens/PackagePopupUIPanel.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "zuengine/foundation/logging/LogUtil.h"
#include "zustage/services/assets/AssetManager.h"
#include "zustage/ui/core/panels/UIRoot.h"

namespace Kestin::Orvale {

REGISTER_COMPONENT(WidgetOnDemandPopupPackageBinder);

namespace {

constexpr char pathProperty[] = "packageSceneObjName";
constexpr char loadedCallback[] = "packageOnLoaded";
constexpr char offerProperty[] = "isOfferContent";

}  // namespace

UIOnDemandPopupPackageElement::UIOnDemandPopupPackageElement(bool offerContent) {
    setProperty(offerProperty, offerContent);
    setCallback(loadedCallback, [this](const std::string& path) { packageLoaded[path] = true; });
}

void UIOnDemandPopupPackageElement::setModel(const std::string& path) {
    // Keeps the flag of a path that has already been reported, so asking for it again does not
    // reset it to false.
    packageLoaded.try_emplace(path, false);
    setProperty(pathProperty, path);
}

// True means that the load has finished, not that it succeeded: onLoadFailed dispatches the same
// callback.
bool UIOnDemandPopupPackageElement::isPackageLoaded(const std::string& path) const {
    const auto found = packageLoaded.find(path);
    return found != packageLoaded.end() && found->second;
}

void WidgetOnDemandPopupPackageBinder::monitorProperties() {
    WidgetBinder::monitorProperties();
    // Registered before the path, because a load started by the path reads this flag if it fails.
    monitorProperty(offerProperty, [this](const Value& offer) { offerContent = !offer.empty() && offer.as<bool>(); });
    monitorProperty(pathProperty, &WidgetOnDemandPopupPackageBinder::loadPanel);
}

void WidgetOnDemandPopupPackageBinder::loadPanel(const std::string& path) {
    if (path.empty())
        return clearPanel();
    // An entry with an empty handle counts as missing and is loaded again.
    if (const auto cached = cache.find(path); cached != cache.end() && cached->second) {
        // Drops a load still under way for another path, which would otherwise replace this
        // content when it finished.
        loading.clear();
        return setPanel(*cached->second);
    }
    // The former content is hidden at once, so that it does not stand in for the new one during
    // the load.
    clearPanel();
    const auto load = AssetManager::instance().loadAssetAsync<SceneTemplate>(path, AssetLoadOption::TrackAssetExist);
    loading.setFuture(
        load.asAny(),
        [this, load, path] {
            SceneObject& made = load.value()->instantiate(&transform());
            made.transform().setLocalPosition({0, 0, 0});
            made.transform().setLocalRotation(noRotation);
            made.transform().setLocalScale({1, 1, 1});
            cache[path] = Handle<SceneObject>(made);
            UIRoot::instance().contentCreated(path);
            setPanel(made);
            dispatch(loadedCallback, path);
        },
        [this, path](const std::exception_ptr&) { onLoadFailed(path); });
}

void WidgetOnDemandPopupPackageBinder::onLoadFailed(const std::string& path) {
    LogUtil::logError("Failed to load asset: " + path);
    dispatch(loadedCallback, path);
    // Only the offer's own content stands for the offer: a gift's content that fails must not start it.
    if (!offerContent)
        return;
    // With its countdown started, an offer whose content cannot load is no longer due, and the
    // chain can pass it in time instead of presenting it again and again.
    PackageController::instance().startCountdown();
    PackagePopupUIPanel::instance().hidePanel();
}

void WidgetOnDemandPopupPackageBinder::setPanel(SceneObject& object) {
    // Hides the former object first. If it is the same one, it is switched off and on again, and
    // ends up active.
    clearPanel();
    current = Handle<SceneObject>(object);
    object.setActive(true);
}

void WidgetOnDemandPopupPackageBinder::clearPanel() {
    if (current)
        current->setActive(false);
    current = {};
}

}  // namespace Kestin::Orvale
