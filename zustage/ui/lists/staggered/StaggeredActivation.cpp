#include "zustage/ui/lists/staggered/StaggeredActivation.h"

#include "zustage/ui/animation/TweenSupport.h"

using namespace Platform;

namespace ZuStage {

template <class List>
void StaggeredActivation<List>::ShowRemaining() {
    while (!pending.empty())
        startNext();
}

template <class List>
void StaggeredActivation<List>::onUpdate() {
    const float seconds = frameTime(useUnscaledTime);
    if (delayTimer > 0) {
        delayTimer -= seconds;
    } else if (!interval) {
        ShowRemaining();
    } else if (!pending.empty()) {
        intervalTimer -= seconds;
        if (intervalTimer < 0) {
            intervalTimer = *interval;
            startNext();
        }
    }
}

template <class List>
ZuScope& StaggeredActivation<List>::createSubUI(int index, const typename List::Entry& entry) {
    ZuScope& view = List::createSubUI(index, entry);
    enqueue(index);
    return view;
}

template <class List>
void StaggeredActivation<List>::removeSubUI(int index) {
    const Handle<ZuScope> view = this->viewAt(index);
    const bool hasStarted = std::erase(pending, view) == 0;
    if (view && hasStarted && isStaggered())
        reset(*view);
    List::removeSubUI(index);
}

template <class List>
void StaggeredActivation<List>::releaseElements(bool releaseAll) {
    releaseAll |= activateOnSeqChange;
    List::releaseElements(releaseAll);
    if (releaseAll) {
        delayTimer = delay.value_or(0);
        intervalTimer = 0;
    }
}

template <class List>
void StaggeredActivation<List>::enqueue(int index) {
    const Handle<ZuScope> view = this->viewAt(index);
    if (!isStaggered()) {
        start(*view, false);
        return;
    }
    std::erase(pending, view);
    const bool noneHasStarted = std::ssize(pending) + 1 == this->viewCount();
    pending.insert(noneHasStarted ? pending.begin() + index : pending.end(), view);
    deactivate(*view);
}

template <class List>
void StaggeredActivation<List>::startNext() {
    const Handle<ZuScope> view = pending.front();
    pending.pop_front();
    if (view)
        start(*view, true);
}

template class StaggeredActivation<WidgetListBinder>;
template class StaggeredActivation<WidgetKeyedListBinder>;
template class StaggeredActivation<WidgetDynamicFallbackStaticListBinder>;

ZuScope& WidgetActivationDynamicFallbackStaticListBinder::getSubUI(int index) {
    enqueue(index);
    return *viewAt(index);
}

}  // namespace ZuStage
