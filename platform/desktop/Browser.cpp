#include "platform/desktop/Browser.h"

#include "zuengine/foundation/logging/LogUtil.h"

#include <SDL.h>

namespace Platform {

void openInBrowser(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0)
        ZuEngine::LogUtil::logWarning("Could not open " + address + ": " + SDL_GetError());
}

}  // namespace Platform
