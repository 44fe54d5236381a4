/*
 * Makes the schedulers' host object on first use, and again if its handle is found empty.
 */
#include "zustage/concurrent/scheduler/SchedulerFactory.h"

namespace ZuStage {

using namespace Platform;

SceneObject& SchedulerFactory::root() {
    static auto& host = *new Handle<SceneObject>;
    if (!host) {
        host = SceneObject::create("SchedulerFactory");
        host->keepAcrossScenes();
    }
    return *host;
}

}  // namespace ZuStage
