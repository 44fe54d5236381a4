/*
 * Gathers dirty layouts in one shared state and rebuilds them when the frame loop reaches its
 * layout phase. markDirty climbs from a component to the root of its layout and queues that root.
 * flush takes the queue in rounds and hands the roots that still need it to rebuild, which runs
 * measure and then place for one axis after the other. Observers are called between two flushes,
 * so the second picks up what they marked. A layout under way is kept on a stack, which stops it
 * from queueing itself.
 */
#include "platform/canvas/layout/Layout.h"

#include "platform/scene/FrameLoop.h"
#include "platform/scene/Scene.h"

namespace Platform::Layout {
namespace {

// Layouts that keep resizing one another go on in the next frame instead of hanging this one.
constexpr int maximumRounds = 16;

// The queue keeps the order of marking, and `queued` holds the roots still waiting, so a root can
// be withdrawn without searching the queue. A queue entry with no match in `queued` is stale, and
// flush skips it.
struct State {
    std::vector<Handle<RectTransform>> queue;
    std::unordered_set<Handle<RectTransform>> queued;
    std::vector<const RectTransform*> rebuilding;
    std::vector<Handle<ILayoutObserver>> observers;
    std::uint64_t rebuilds = 0;
};

State& state() {
    // The instance is never deleted, so code that runs while statics are destroyed can still reach
    // it.
    static auto& instance = *new State;
    return instance;
}

/// By index, because a call may add components.
template <class Interface, class Call>
void forEachEnabled(const Transform& transform, Call call) {
    const std::vector<Component*>& components = transform.sceneObject().components();
    for (std::size_t index = 1; index < components.size(); ++index)
        if (components[index]->isActiveAndEnabled())
            if (auto* match = dynamic_cast<Interface*>(components[index]))
                call(*match);
}

bool hasController(const Transform& transform) {
    bool found = false;
    forEachEnabled<ILayoutController>(transform, [&](ILayoutController&) { found = true; });
    return found;
}

bool isGroup(const Transform& transform) {
    bool found = false;
    forEachEnabled<ILayoutController>(transform, [&](ILayoutController& each) { found |= each.placesChildren(); });
    return found;
}

// From a label in a row in a column this climbs to the column, as long as both groups are active
// and enabled. A parent that is no group ends the climb.
RectTransform& rootOf(RectTransform& rect) {
    Transform* parent = rect.parent();
    return parent && parent->asRect() && isGroup(*parent) ? rootOf(*parent->asRect()) : rect;
}

int depthOf(const Transform& transform) {
    return transform.parent() ? depthOf(*transform.parent()) + 1 : 0;
}

void forEachMember(RectTransform& rect, Axis axis, void (*pass)(RectTransform&, Axis)) {
    // A rectangle that is no group ends the recursion, since the layouts beneath it have roots of
    // their own.
    if (!isGroup(rect))
        return;
    for (int index = 0; index < rect.childCount(); ++index)
        if (RectTransform* child = rect.child(index).asRect(); child && child->sceneObject().activeInHierarchy())
            pass(*child, axis);
}

void measure(RectTransform& rect, Axis axis) {
    forEachMember(rect, axis, measure);
    // Those that size their own rectangle go by what the others have worked out.
    for (const bool fitters : {false, true}) {
        forEachEnabled<ILayoutElement>(rect, [&](ILayoutElement& element) {
            const auto* controller = dynamic_cast<ILayoutController*>(&element);
            if ((controller && !controller->placesChildren()) == fitters)
                element.calculateLayoutInput(axis);
        });
    }
}

void place(RectTransform& rect, Axis axis) {
    for (const bool children : {false, true}) {
        forEachEnabled<ILayoutController>(rect, [&](ILayoutController& controller) {
            if (controller.placesChildren() == children)
                controller.setLayout(axis);
        });
    }
    // The groups among the children divide up their own rectangles, so they must wait until this
    // one has sized them.
    forEachMember(rect, axis, place);
}

void runFrame() {
    flush();
    auto& observers = state().observers;
    std::erase(observers, nullptr);
    // The copy lets observers add or remove entries during the calls, and the search skips one
    // that was removed after the copy was made.
    for (const auto& observer : std::vector(observers))
        if (observer && std::ranges::find(observers, observer) != observers.end())
            guarded([&] { observer->onLayoutSettled(); });
    flush();
}

[[maybe_unused]] const bool installed = (FrameLoop::addSystem(FrameLoop::Phase::Layout, runFrame), true);

}  // namespace

void markDirty(const Component& part) {
    RectTransform* rect = part.transform().asRect();
    if (!rect || !part.sceneObject().activeInHierarchy())
        return;
    RectTransform& root = rootOf(*rect);
    State& layouts = state();
    // A layout hears of its own placements, which are no reason to run it again.
    if (std::ranges::find(layouts.rebuilding, &root) != layouts.rebuilding.end())
        return;
    // A root that is already waiting is not entered again, however many of its parts are marked.
    if (hasController(root) && layouts.queued.emplace(root).second)
        layouts.queue.emplace_back(root);
}

void rebuild(RectTransform& rect) {
    State& layouts = state();
    ++layouts.rebuilds;
    // Withdrawing the root makes flush pass over its queue entry, so a direct rebuild is not
    // repeated.
    layouts.queued.erase(rect);
    layouts.rebuilding.push_back(&rect);
    guarded([&] {
        for (const Axis axis : {Horizontal, Vertical}) {
            measure(rect, axis);
            place(rect, axis);
        }
    });
    layouts.rebuilding.pop_back();
}

void flush() {
    State& layouts = state();
    // A flush from inside a rebuild would run other layouts halfway through this one. They stay
    // queued instead.
    if (!layouts.rebuilding.empty())
        return;
    for (int round = 0; round < maximumRounds && !layouts.queue.empty(); ++round) {
        // Marks made during a round land in the emptied queue and wait for the next round.
        std::vector<Handle<RectTransform>> due = std::exchange(layouts.queue, {});
        // Outer layouts first, since they resize the inner ones.
        std::ranges::stable_sort(due, {}, [](const auto& rect) { return rect ? depthOf(*rect) : 0; });
        for (const auto& rect : due) {
            if (layouts.queued.erase(rect) == 0 || !rect || !rect->sceneObject().activeInHierarchy())
                continue;
            if (&rootOf(*rect) == rect.get())
                rebuild(*rect);
            else
                markDirty(*rect);  // it has joined a group since it was queued
        }
    }
}

LayoutSizes sizesOf(const RectTransform& rect, Axis axis) {
    struct Best {
        int priority = std::numeric_limits<int>::min();
        float size = 0;

        void offer(int offeredPriority, float offered) {
            // Pairs compare the priority first: 30 at priority 1 beats 80 at priority 0, while at
            // equal priority 80 beats 30. Negative figures are passed over, so one that nobody
            // offers stays 0.
            if (offered >= 0 && std::pair(offeredPriority, offered) > std::pair(priority, size))
                *this = {offeredPriority, offered};
        }
    } min, preferred, flexible;

    forEachEnabled<ILayoutElement>(rect, [&](const ILayoutElement& element) {
        const LayoutSizes sizes = element.layoutSizes(axis);
        min.offer(element.layoutPriority(), sizes.min);
        preferred.offer(element.layoutPriority(), sizes.preferred);
        flexible.offer(element.layoutPriority(), sizes.flexible);
    });
    // The preferred size is raised to the minimum, so 50 and 20 come out as 50 and 50.
    return {min.size, std::max(min.size, preferred.size), flexible.size};
}

void addObserver(ILayoutObserver& observer) {
    state().observers.emplace_back(observer);
}

void removeObserver(ILayoutObserver& observer) {
    // One call takes out every entry of the observer, however often it was added.
    std::erase(state().observers, Handle<ILayoutObserver>(observer));
}

std::uint64_t rebuildCount() {
    return state().rebuilds;
}

}  // namespace Platform::Layout
