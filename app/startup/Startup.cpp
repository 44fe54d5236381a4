/*
 * Finds and opens the packed content, and starts scenes out of it. openContent has to run before
 * hasScene or loadScene, since both look the scene up among the assets.
 */
#include "app/startup/Startup.h"

#include "platform/assets/Assets.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/assets/Scenes.h"
#include "platform/assets/ShippedContent.h"
#include "platform/device/Settings.h"

namespace Kestin::Orvale::Startup {
namespace {

using namespace Platform;

const Setting<std::string> contentDirectory("contentDirectory", "", "the packed content, if not beside the program");
const Setting<std::string> sceneToStart("startScene", entryScene, "the scene to begin with");

// Shared by the check and the load, so that both mean the same asset.
std::string pathOfScene(const std::string& name) {
    return std::string(Assets::sceneFolder) + name;
}

}  // namespace

const std::string& startScene() {
    return sceneToStart.value();
}

void openContent() {
    const std::string& chosen = contentDirectory.value();
    ShippedContent::open(chosen.empty() ? ShippedContent::defaultDirectory() : std::filesystem::path(chosen));
    // These defaults lie within the content, so a contentDirectory among them comes too late to
    // change which directory is opened.
    if (const auto defaults = ShippedContent::directory() / "settings.json"; std::filesystem::exists(defaults))
        Settings::loadDefaults(defaults);
}

bool hasScene(const std::string& name) {
    return Assets::exists(pathOfScene(name));
}

// The name goes to Scenes as it is, while the check needs the full asset path.
void loadScene(const std::string& name) {
    // The load below would only log a failure, and leave the player with an empty window.
    Assets::require<SceneTemplate>(pathOfScene(name));
    Scenes::loadAsync(name, LoadSceneMode::Single);
}

}  // namespace Kestin::Orvale::Startup
