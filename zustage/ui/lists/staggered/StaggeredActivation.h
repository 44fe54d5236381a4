#pragma once

#include "zustage/services/util/ZuNullable.h"
#include "zustage/ui/lists/WidgetKeyedListBinder.h"
#include "zustage/ui/lists/WidgetListBinder.h"
#include "zustage/ui/lists/WidgetStaticListBinder.h"

#include <deque>

namespace ZuStage {

/// Makes a kind of list animate its views in: each waits for its turn and is then started, after an optional delay and
/// at an optional interval. Subclasses say what waiting and starting look like.
template <class List>
class StaggeredActivation : public List {
public:
    /// Starts every waiting view now.
    virtual void ShowRemaining();

protected:
    /// Puts a view into its waiting state.
    virtual void deactivate(ZuScope& /*view*/) {}
    /// `activate` tells that the view has been waiting.
    virtual void start(ZuScope& view, bool activate) = 0;
    /// For a view that has started and is now removed.
    virtual void reset(ZuScope& view) = 0;

    void onUpdate() override;
    ZuScope& createSubUI(int index, const typename List::Entry& entry) override;
    void removeSubUI(int index) override;
    void releaseElements(bool releaseAll) override;

    /// Has the view at the index wait for its turn, or starts it at once if there are no turns.
    void enqueue(int index);

    ZuNullable<float> interval;  // seconds between two starts; without it all start together
    bool useUnscaledTime = true;

    float intervalTimer = 0;
    std::deque<Platform::Handle<ZuScope>> pending;  // in the order of their turns

private:
    bool isStaggered() const { return delay || interval; }
    void startNext();

    bool activateOnSeqChange = false;  // a new sequence makes all the views anew, and so animates them again
    ZuNullable<float> delay;           // seconds from the release of all views to the first start

    float delayTimer = 0;

    DESCRIBE_FIELDS(StaggeredActivation, (List), activateOnSeqChange, delay, interval, useUnscaledTime)
};

extern template class StaggeredActivation<WidgetListBinder>;
extern template class StaggeredActivation<WidgetKeyedListBinder>;
extern template class StaggeredActivation<WidgetDynamicFallbackStaticListBinder>;

using WidgetActivationListBinder = StaggeredActivation<WidgetListBinder>;
using WidgetActivationKeyedListBinder = StaggeredActivation<WidgetKeyedListBinder>;

/// Its slots stay, so a view is also animated again when it is given another entry.
class WidgetActivationDynamicFallbackStaticListBinder
    : public StaggeredActivation<WidgetDynamicFallbackStaticListBinder> {
protected:
    ZuScope& getSubUI(int index) override;
};

}  // namespace ZuStage
