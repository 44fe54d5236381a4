/*
 * Keeps the state getters in order of registration and the panel getters by template path.
 */
#include "game/flow/states/Registry.h"

namespace Kestin::Orvale::Registry {
namespace {

struct Entries {
    std::vector<StateGetter> states;
    std::map<std::string, PanelGetter> panels;
};

// Made on first use, because static initialisers in other source files call this in no fixed
// order.
Entries& entries() {
    static auto& all = *new Entries;
    return all;
}

}  // namespace

bool addState(StateGetter state) {
    entries().states.push_back(state);
    return true;
}

bool addPanel(std::string templatePath, PanelGetter panel) {
    // A path that is already taken keeps its first panel, and the result is false.
    return entries().panels.emplace(std::move(templatePath), panel).second;
}

const std::vector<StateGetter>& states() {
    return entries().states;
}

const std::map<std::string, PanelGetter>& panels() {
    return entries().panels;
}

}  // namespace Kestin::Orvale::Registry
