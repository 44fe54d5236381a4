#include "game/flow/boot/LocalSaveCheck.h"

#include "game/flow/boot/CloudSaveCheck.h"
#include "game/persistence/save/SaveFiles.h"
#include "game/persistence/save/SaveLoadHandler.h"
#include "game/persistence/save/screens/DamagedSavePopupUIPanel.h"
#include "platform/device/Application.h"
#include "zuengine/concurrent/Futures.h"
#include "zuengine/foundation/logging/Logging.h"

namespace Kestin::Orvale::LocalSaveCheck {
namespace {

Future<> askAboutDamagedSave(const DamagedSaveEnquiry& enquiry) {
    return DamagedSavePopupUIPanel::instance().inquire(enquiry).flatmap(
        [enquiry](DamagedSaveAnswer answer) -> Future<> {
            if (answer == DamagedSaveAnswer::Close) {
                Platform::Application::quit();
                return Promise<>().future();
            }
            if (answer == DamagedSaveAnswer::Backup) {
                try {
                    SaveLoadHandler::LoadFromBackup();
                } catch (const DamagedSaveException&) {
                    // The files have changed since the player was asked.
                    Logging::logException(std::current_exception());
                    return askAboutDamagedSave({enquiry.folder, std::current_exception(), nullptr, enquiry.cloud});
                }
                return Futures::success();
            }
            // Whichever profile follows is written where nothing of the damaged files is replaced.
            try {
                SaveLoadHandler::setDamagedSaveAside();
            } catch (const SetAsideException&) {
                // The player is told where each file is now, and may close the game or try again.
                Logging::logException(std::current_exception());
                return askAboutDamagedSave({enquiry.folder, enquiry.damaged, std::current_exception(), enquiry.cloud});
            }
            if (answer == DamagedSaveAnswer::Cloud) {
                return CloudSaveCheck::takeCopy(enquiry.cloud).recoverWith([](const std::exception_ptr& failure) {
                    // The copy is still in the cloud, which offers it again once this new game has started.
                    Logging::logException(failure);
                    SaveLoadHandler::LoadFromLocalData();
                    return Futures::sFalse();
                });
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
            const std::exception_ptr damaged = std::current_exception();
            return CloudSaveCheck::findCopy().flatmap([damaged](const std::shared_ptr<const ProfileData>& cloud) {
                return askAboutDamagedSave({SaveLoadHandler::saveFolder(), damaged, nullptr, cloud});
            });
        }
        return Futures::success();
    });
}

}  // namespace Kestin::Orvale::LocalSaveCheck
