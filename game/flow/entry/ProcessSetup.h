#pragma once

#include "game/Prelude.h"

/// The steps by which the entry object connects the framework to this game and this machine.
namespace Kestin::Orvale::ProcessSetup {

/// With `errorsOnScreen`, errors are also drawn over the game and lighter entries are dropped.
void installLog(bool debug, bool errorsOnScreen);
/// Keeps the screen black behind every other camera.
void createBackgroundCamera();
/// Of fonts, materials, textures and sprites, and the busy popup that covers slow loads.
void installLoaders();
void decideLowSpec(bool forceLowSpec);
void chooseLanguage();

}  // namespace Kestin::Orvale::ProcessSetup
