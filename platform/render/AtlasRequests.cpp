/*
 * Passes requests for atlases on to listeners and announces the atlases they answer with. A name
 * stays in the open set from its request to the first answer that holds an atlas.
 */
#include "platform/render/AtlasRequests.h"

#include "zuengine/events/SmartEvent.h"

#include <set>

namespace Platform::AtlasRequests {
namespace {

struct State {
    ZuEngine::SmartEvent<std::string, Answer> requested;
    ZuEngine::SmartEvent<std::shared_ptr<SpriteAtlas>> registered;
    std::set<std::string> open;
};

State& state() {
    static auto& instance = *new State;
    return instance;
}

}  // namespace

const ZuEngine::Event<std::string, Answer>& requested() {
    return state().requested;
}

const ZuEngine::Event<std::shared_ptr<SpriteAtlas>>& registered() {
    return state().registered;
}

void request(const std::string& atlasName) {
    // Entered before the event fires, so that a listener may answer at once.
    if (!state().open.insert(atlasName).second)
        return;
    state().requested.fire(atlasName, [atlasName](const std::shared_ptr<SpriteAtlas>& atlas) {
        // A null answer leaves the request open for a later one. Since the erase succeeds once, a
        // repeated answer announces nothing.
        if (atlas && state().open.erase(atlasName) > 0)
            state().registered.fire(atlas);
    });
}

}  // namespace Platform::AtlasRequests
