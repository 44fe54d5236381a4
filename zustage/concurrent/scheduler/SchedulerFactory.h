#pragma once

#include "platform/scene/SceneObject.h"

/// Makes schedulers, all on one object that is kept across scenes.
namespace ZuStage::SchedulerFactory {

Platform::SceneObject& root();

/// A new, private scheduler: for an owner that wants to clear or pause its own tasks only.
template <class T>
T& makeScheduler() {
    return root().addComponent<T>();
}

/// The scheduler of that type that everyone shares, made on first use.
template <class T>
T& shared() {
    static auto& scheduler = *new Platform::Handle<T>;
    if (!scheduler)
        scheduler = makeScheduler<T>();
    return *scheduler;
}

}  // namespace ZuStage::SchedulerFactory
