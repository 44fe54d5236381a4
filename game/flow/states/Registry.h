#pragma once

#include "game/flow/states/GameState.h"

#include <boost/preprocessor/cat.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ZuStage {
template <class Id>
class GameFlowState;
class UIPanelElement;
}  // namespace ZuStage

/// Goes in the state's .cpp. GameStateMachine::initialize then makes and registers it.
#define REGISTER_GAME_STATE(Class)                                                                                     \
    GAME_REGISTER(addState([]() -> ::Kestin::Orvale::Registry::StatePtr { return Class::shared(); }))

/// Goes in the panel's .cpp. The boot makes `Class::instance()`, after the tables are loaded and before the save is,
/// and binds it to that template, which is loaded when the panel is first shown.
#define REGISTER_PANEL(Class, templatePath)                                                                            \
    GAME_REGISTER(addPanel(templatePath, []() -> ::ZuStage::UIPanelElement& { return Class::instance(); }))

#define GAME_REGISTER(...)                                                                                             \
    [[maybe_unused]] static const bool BOOST_PP_CAT(registered, __COUNTER__) = ::Kestin::Orvale::Registry::__VA_ARGS__

/// The game's states and panels, so that a screen is added by its own files alone. It fills itself before main.
namespace Kestin::Orvale::Registry {

using StatePtr = std::shared_ptr<GameFlowState<GameState>>;
using StateGetter = StatePtr (*)();
using PanelGetter = UIPanelElement& (*)();

bool addState(StateGetter state);
bool addPanel(std::string templatePath, PanelGetter panel);

const std::vector<StateGetter>& states();
/// By template path.
const std::map<std::string, PanelGetter>& panels();

}  // namespace Kestin::Orvale::Registry
