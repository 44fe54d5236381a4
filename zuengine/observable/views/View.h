#pragma once

#include "zuengine/events/Registration.h"
#include "zuengine/observable/core/ChangeEvents.h"
#include "zuengine/observable/core/ObservableEvents.h"
#include "zuengine/observable/views/ViewOperator.h"

#include <functional>
#include <utility>
#include <vector>

namespace ZuEngine {

/// Adds to a collection what makes it a view: its subscriptions on its sources, which keep those alive.
///
/// Handlers given to `follow` capture `this`, also in a constructor. The view is pinned while one of them runs, so it
/// may go on after an announcement in which a listener dropped or unregistered the view.
template <class Base>
class View : public Base {
public:
    void unregister() override {
        const auto alive = this->pin();
        Base::unregister();
        for (Registration& registration : std::exchange(sources, {}))
            registration.unregister();
    }

protected:
    using Base::Base;

    /// Listens to a source until `unregister`. Any of the handlers may be null.
    template <class K, class V>
    void follow(ChangeEvents<K, V>& source, typename ChangeEvents<K, V>::AddedCallback added,
                typename ChangeEvents<K, V>::RemovedCallback removed,
                typename ChangeEvents<K, V>::UpdatedCallback updated) {
        sources.push_back(subscribeTo(source, std::move(added), std::move(removed), std::move(updated)));
    }

    template <class K, class V>
    void followAnyChange(ChangeEvents<K, V>& source, std::function<void()> changed) {
        sources.push_back(source.onAnyChange(this->pinnedDuring(std::move(changed))));
    }

    /// For an AnnouncingView: announces every change of the source as its own.
    template <class K, class V>
    void repeat(ChangeEvents<K, V>& source) {
        follow(
            source, [this](const K& key, const V& value) { this->events.onAdd(key, value); },
            [this](const K& key, const V& old) { this->events.onRemove(key, old); },
            [this](const K& key, const V& value, const V& old) { this->events.onUpdate(key, value, old); });
    }

    /// As `follow`, for sources that come and go: the caller keeps the handle and ends it in its `unregister`.
    template <class K, class V>
    Registration subscribeTo(ChangeEvents<K, V>& source, typename ChangeEvents<K, V>::AddedCallback added,
                             typename ChangeEvents<K, V>::RemovedCallback removed,
                             typename ChangeEvents<K, V>::UpdatedCallback updated) {
        return source.register_(this->pinnedDuring(std::move(added)), this->pinnedDuring(std::move(removed)),
                                this->pinnedDuring(std::move(updated)));
    }

private:
    std::vector<Registration> sources;
};

/// The base of views that store their content in their own way, or not at all. They implement the reads of `Shown`
/// and fire `events` themselves.
template <class Shown>
using AnnouncingView = View<Announcing<Shown>>;

}  // namespace ZuEngine
