#include "game/flow/boot/LocalSaveCheck.h"

#include "game/persistence/save/SaveFiles.h"
#include "game/persistence/save/SaveLoadHandler.h"
#include "game/persistence/save/screens/DamagedSavePopupUIPanel.h"
#include "platform/device/Application.h"
#include "zuengine/concurrent/Futures.h"
#include "zuengine/foundation/logging/Logging.h"

namespace Kestin::Orvale::LocalSaveCheck {
namespace {

Future<> askAboutDamagedSave(const DamagedSaveEnquiry& enquiry) {
    return DamagedSavePopupUIPanel::instance().inquire(enquiry).flatmap([enquiry](bool newGame) -> Future<> {
        if (!newGame) {
            Platform::Application::quit();
            return Promise<>().future();
        }
        try {
            SaveLoadHandler::setDamagedSaveAside();
        } catch (const SetAsideException&) {
            // Neither file has moved: the player may close the game, or try again once the folder is mended.
            Logging::logException(std::current_exception());
            return askAboutDamagedSave({enquiry.folder, enquiry.damaged, std::current_exception()});
        }
        SaveLoadHandler::LoadFromLocalData();
        return Futures::success();
    });
}

}  // namespace

Future<> run() {
    return Futures::exceptionToFailure([]() -> Future<> {
        try {
            SaveLoadHandler::LoadFromLocalData();
        } catch (const DamagedSaveException&) {
            Logging::logException(std::current_exception());
            return askAboutDamagedSave({SaveLoadHandler::saveFolder(), std::current_exception(), nullptr});
        }
        return Futures::success();
    });
}

}  // namespace Kestin::Orvale::LocalSaveCheck
