#include "game/flow/boot/CloudSaveCheck.h"

#include "game/persistence/save/AutoSaveController.h"
#include "zuengine/concurrent/Futures.h"

namespace Kestin::Orvale::CloudSaveCheck {

Future<> run() {
    AutoSaveController::instance().uploadsHeld = true;
    return Futures::failure("Account Not Login");
}

}  // namespace Kestin::Orvale::CloudSaveCheck
