/*
 * Binds page and layout requests to a scroll snap and dispatches its page changes; without a snap,
 * only the base properties are bound.
 */
#include "zustage/ui/binders/scroll/WidgetScrollSnapBinder.h"

#include "platform/assets/ComponentRegistry.h"

namespace ZuStage {

REGISTER_COMPONENT(WidgetScrollSnapBinder);

void WidgetScrollSnapBinder::monitorProperties() {
    WidgetBinder::monitorProperties();
    if (!require(myScrollSnap, "Scroll Snap"))
        return;
    if (canChangePage)
        monitorProperty(BinderProperty::page, [this](int page) { myScrollSnap->goToPage(page); });
    // Needs no flag, unlike the page property, and ignores false.
    monitorProperty(BinderProperty::update, [this](bool update) {
        if (update)
            myScrollSnap->updateLayout();
    });
    if (canTriggerChangePageCallback)
        pageChanges = myScrollSnap->onPageChanged().register_(
            [this](int page) { dispatch(BinderProperty::pageChangeCallBack, page); });
}

void WidgetScrollSnapBinder::unmonitorAllProperties() {
    WidgetBinder::unmonitorAllProperties();
    // Ends the page reports until monitorProperties registers for them again.
    pageChanges = nullptr;
}

}  // namespace ZuStage
