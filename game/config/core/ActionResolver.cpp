#include "game/config/core/ActionResolver.h"

#include "game/characters/gacha/GachaScreenParam.h"
#include "game/config/core/InfoManager.h"
#include "game/config/core/InfoUtil.h"
#include "game/flow/states/GameStateMachine.h"
#include "zuengine/foundation/logging/LogUtil.h"

namespace Kestin::Orvale::ActionResolver {

std::function<void()> decodeAction(std::string_view text) {
    std::vector<std::string> arguments;
    if (InfoUtil::parseCommand(text, arguments) == "GoToGacha") {
        return [arguments] {
            GameStateMachine::instance().goToStateSafe(GameState::UI_Gacha,
                                                       std::make_shared<GachaScreenParam>(elementAt(arguments, 0)));
        };
    }
    const ArgumentException failure("Cannot decode action " + std::string(text));
    LogUtil::logException(std::make_exception_ptr(failure));
    throw failure;
}

}  // namespace Kestin::Orvale::ActionResolver
