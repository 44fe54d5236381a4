// The lines that know the game.

#include "app/startup/Startup.h"
#include "game/characters/gallery/screens/SelectAgentPopupPanel.h"
#include "game/characters/inventory/InventoryController.h"
#include "game/config/text/LocalizationInfo.h"
#include "game/flow/states/GameStateMachine.h"
#include "game/flow/tutorial/TutorialController.h"
#include "game/persistence/save/ProfileData.h"
#include "game/persistence/save/SaveLoadHandler.h"
#include "game/world/rewards/RewardDispatcher.h"
#include "platform/canvas/input/HitTest.h"
#include "platform/device/Files.h"
#include "platform/text/ArabicShaping.h"
#include "platform/text/Label.h"
#include "tools/playtest/script/Command.h"
#include "tools/playtest/script/ForeignWords.h"
#include "tools/playtest/script/Gestures.h"
#include "tools/playtest/script/Monkey.h"
#include "tools/playtest/script/Sight.h"
#include "zuengine/foundation/containers/LocalizationKey.h"
#include "zuengine/foundation/core/Base64.h"
#include "zuengine/foundation/core/Enums.h"
#include "zuengine/observable/core/Map.h"
#include "zustage/services/language/LanguageManager.h"
#include "zustage/ui/core/panels/PopupPanelElement.h"

#include <algorithm>
#include <fmt/format.h>
#include <initializer_list>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>

namespace Playtest {
namespace {

using namespace Kestin::Orvale;

GameState currentState() {
    return GameStateMachine::instance().currentState();
}

GameState readState(Arguments& line) {
    const std::string name = line.word();
    const std::optional<GameState> state = tryParseEnum<GameState>(name, false);
    return state ? *state : throw ScriptFailure("there is no state called " + name);
}

void untilState(Playthrough& play, Arguments& line) {
    const GameState wanted = readState(line);
    try {
        play.runUntil([&] { return currentState() == wanted; }, toText(wanted));
    } catch (const ScriptFailure& failure) {
        throw ScriptFailure(failure.message() + "; the state is " + toText(currentState()));
    }
    play.runFrame();  // so that what the state has shown is laid out
}

/// The buttons that close what they are on, for the screens that the back key leaves alone, as the idle summary does.
bool tapAWayOut(Playthrough& play) {
    constexpr std::string_view ways[]{"closeButton", "cancelButton", "collectButton", "closeSpot"};
    for (const auto& [object, point] : Platform::HitTest::tappables()) {
        if (std::ranges::find(ways, object->name()) != std::end(ways)) {
            Gestures::tap(play, point);
            return true;
        }
    }
    return false;
}

/// A player who wants out presses back, waits for the screen to close, and else looks for a button that closes it:
/// every screen must let go.
void backUntil(Playthrough& play, GameState wanted) {
    constexpr int tries = 12;
    for (int attempt = 0; attempt < tries && currentState() != wanted; ++attempt) {
        Gestures::press(play, Platform::Key::Escape);
        play.runFor(ZuEngine::TimeSpan::fromSeconds(2));
        if (currentState() != wanted && tapAWayOut(play))
            play.runFor(ZuEngine::TimeSpan::fromSeconds(2));
    }
    if (currentState() != wanted)
        throw ScriptFailure(
            fmt::format("{} tries to leave end in {}:\n{}", tries, toText(currentState()), Sight::describeScreen()));
    play.runFrame();
}

void backUntilState(Playthrough& play, Arguments& line) {
    backUntil(play, readState(line));
}

/// What stands between the back key and the game at this moment, for a failure to name.
std::string backKeyGate() {
    const GameStateMachine& machine = GameStateMachine::instance();
    std::vector<std::string> popups;
    for (const PopupPanelElement* popup : PopupPanelElement::popupUIStack())
        popups.push_back(popup->panelPath() + (popup->seen() ? "" : " (unseen)"));
    return fmt::format("back key allowed {}, forced off {}, tutorial {}, a popup opening {}, the popups [{}]",
                       machine.allowBackButton, machine.forceDisableBackButton, TutorialController::isActive(),
                       PopupPanelElement::isOpening(), fmt::join(popups, ", "));
}

/// At the tower, once what the last taps set off has come up, the back key alone takes the popups down one by one and
/// then asks whether to quit, and asked again it takes that question down. A press that changes nothing fails.
void backAnswers(Playthrough& play, Arguments&) {
    play.runFor(ZuEngine::TimeSpan::fromSeconds(3));
    backUntil(play, GameState::Battle);
    const auto asksToQuit = [] { return !Sight::shownAt("confirmation_exit_popup_panel").empty(); };
    constexpr int tries = 12;
    for (int attempt = 0; attempt < tries && !asksToQuit(); ++attempt) {
        const std::vector<PopupPanelElement*> before = PopupPanelElement::popupUIStack();
        const std::string gate = backKeyGate();
        Gestures::press(play, Platform::Key::Escape);
        play.runFor(ZuEngine::TimeSpan::fromSeconds(2));
        if (!asksToQuit() && PopupPanelElement::popupUIStack() == before && currentState() == GameState::Battle)
            throw ScriptFailure("the back key did nothing: " + gate + "\n" + Sight::describeScreen());
    }
    if (!asksToQuit())
        throw ScriptFailure("the back key never asked to quit: " + backKeyGate());
    Gestures::press(play, Platform::Key::Escape);
    play.runFor(ZuEngine::TimeSpan::fromSeconds(2));
    if (asksToQuit())
        throw ScriptFailure("the back key left the quit question up: " + backKeyGate());
}

void expectState(Playthrough&, Arguments& line) {
    if (readState(line) != currentState())
        throw ScriptFailure("the state is " + toText(currentState()));
}

/// A failure that the player is told of is logged in the player's language, which a script that changes the language
/// cannot know beforehand: this tolerates the text in each of them. At the top of a script it waits for the texts.
void allowErrorText(Playthrough& play, Arguments& line) {
    const std::string key = line.text();
    play.runUntil([] { return !LocalizationInfoManager::instance().allValues().empty(); }, "the texts are loaded");
    const LocalizationInfo* row = LocalizationInfoManager::instance().tryGetValue(key);
    if (!row)
        throw ScriptFailure("the game has no text " + key + " (yet)");
    for (const LanguageColumn& column : LanguageColumn::all())
        if (const std::string& text = row->*column.text; !text.empty())
            play.allowErrors(text);
}

/// What a script that is played in several languages checks a text by: the game's text of that key in the language
/// being played, such as the name of a drawn agent.
void expectGameText(Playthrough&, Arguments& line) {
    const std::string path = line.word();
    const std::string key = line.text();
    if (!LocalizationInfoManager::instance().tryGetValue(key))
        throw ScriptFailure("the game has no text " + key);
    Sight::requireTextAt(path, ZuEngine::LocalizationKey(key).localized());
}

/// A failure that the player is told of, named by its text: the last line that acted logged it in the language played.
void expectGameError(Playthrough& play, Arguments& line) {
    const std::string key = line.text();
    if (!LocalizationInfoManager::instance().tryGetValue(key))
        throw ScriptFailure("the game has no text " + key);
    if (!play.excuseErrors(ZuEngine::LocalizationKey(key).localized()))
        throw ScriptFailure("no such error was logged");
}

void grant(Playthrough& play, Arguments& line) {
    const auto granted = RewardDispatcher::dispatch(RewardDispatcher::decodeReward(line.text()), false);
    if (granted.hasException())
        throw ScriptFailure(messageOf(granted.exception()));
    play.runFrame();
}

nlohmann::ordered_json presentSave() {
    return nlohmann::ordered_json::parse(
        Base64::decode(SaveLoadHandler::encodeSaveData(SaveLoadHandler::assembleProfile())));
}

void writeSave(Playthrough&, Arguments& line) {
    Files::writeAtomically(line.text(), presentSave().dump(2) + '\n');
}

void expectSaved(Playthrough&, Arguments& line) {
    const nlohmann::ordered_json save = presentSave();
    const std::string written = line.word();
    const nlohmann::ordered_json::json_pointer path('/' + written);
    if (!save.contains(path))
        throw ScriptFailure("the save has no " + written);
    const std::string found = save[path].is_string() ? save[path].get<std::string>() : save[path].dump();
    if (found != line.text())
        throw ScriptFailure("it is " + found);
}

/// How many agents the last agent selection answered with; empty while none has.
std::optional<int> chosenAgents;

/// Asks for agents as a bounty mission does: any of those owned, none chosen yet.
void chooseAgents(Playthrough& play, Arguments& line) {
    const int min = static_cast<int>(line.number());
    const int max = static_cast<int>(line.number());
    std::vector<std::shared_ptr<const AgentItem>> owned;
    for (const auto& agent : InventoryController::instance().agentMap()->values()->toList())
        owned.push_back(agent);
    chosenAgents.reset();
    const auto answer = SelectAgentPopupPanel::instance().inquire(min, max, {}, owned, true, false);
    answer.onSuccess([](const auto& chosen) { chosenAgents = static_cast<int>(chosen.size()); });
    answer.onFailure([] { /* closed without sending, as a mission ignores it */ });
    play.runFrame();
}

void expectChosen(Playthrough&, Arguments& line) {
    const int wanted = static_cast<int>(line.number());
    if (!chosenAgents)
        throw ScriptFailure("no agents have been chosen");
    if (*chosenAgents != wanted)
        throw ScriptFailure(std::to_string(*chosenAgents) + " were chosen");
}

/// The tutorial's pointer and the guide's speech lie over no part of it, be it what the step asks for or shows.
void expectClear(Arguments& line, std::initializer_list<const char*> parts) {
    const std::vector<SceneObject*> wanted = Sight::requireShownAt(line.word());
    for (const char* part : parts)
        for (const SceneObject* hint : Sight::shownAt(part)) {
            const Rect over = HitTest::screenAreaOf(*hint);
            for (const SceneObject* object : wanted)
                if (const Rect both = over.intersection(HitTest::screenAreaOf(*object));
                    !both.isEmpty() && both.width > 1 && both.height > 1)
                    throw ScriptFailure(fmt::format("{} lies over {}", hint->path(), object->path()));
        }
}

void expectClearOfHint(Playthrough&, Arguments& line) {
    expectClear(line, {"speech/guide", "speech/dialogBox/box", "target/arrow/bob"});
}

void expectClearOfSpeech(Playthrough&, Arguments& line) {
    expectClear(line, {"speech/guide", "speech/dialogBox/box"});
}

/// For a script that begins in another scene, such as the coupon form, and goes on as the next start would.
void startGame(Playthrough& play, Arguments&) {
    Kestin::Orvale::Startup::loadScene(Kestin::Orvale::Startup::entryScene);
    play.runFrame();
}

/// The game's own way out, such as the quit question's yes, ends the run: this must be the last line.
void untilQuit(Playthrough& play, Arguments&) {
    play.runUntil([&] { return play.hasQuit(); }, "the game quits");
}

std::string textIn(const LocalizationInfo& row, const LanguageColumn& column) {
    std::string text = row.*column.text;
    for (auto at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
    return column.text == &LocalizationInfo::Arabic ? Platform::shapeArabic(text) : text;
}

/// The words of the first language's texts that the present language's texts never use.
const ForeignWords& wordsOnlyIn(const LanguageColumn& first, const LanguageColumn& now) {
    static std::map<std::pair<std::string_view, std::string_view>, ForeignWords> known;
    const auto found = known.find({first.languageKey, now.languageKey});
    if (found != known.end())
        return found->second;
    std::vector<ForeignWords::Row> rows;
    for (const LocalizationInfo* row : LocalizationInfoManager::instance().allValues())
        rows.push_back({row->key, textIn(*row, first), textIn(*row, now)});
    return known.try_emplace({first.languageKey, now.languageKey}, rows).first->second;
}

/// After a change of language, no shown text still holds a word of the first language's texts that the present
/// language's texts never use, however short, such as the unit of a duration. Numbers and amounts, the names of the
/// languages and the texts that read the same in both are not counted. Without a language, every other language is
/// the first.
void expectNoTextOf(Playthrough& play, Arguments& line) {
    const std::string language = line.atEnd() ? std::string() : line.word();
    line.requireEnd();
    play.runUntil([] { return !LocalizationInfoManager::instance().allValues().empty(); }, "the texts are loaded");
    const ZuLanguage* present = LanguageManager::instance().currentLanguage();
    const LanguageColumn* now = present ? LanguageColumn::of(present->key) : nullptr;
    if (!now)
        throw ScriptFailure("the game has no language of its texts yet");
    std::vector<const LanguageColumn*> firsts;
    if (language.empty()) {
        for (const LanguageColumn& column : LanguageColumn::all())
            if (&column != now)
                firsts.push_back(&column);
    } else {
        const LanguageColumn* first = LanguageColumn::of(language);
        if (!first)
            throw ScriptFailure("the game has no language called " + language);
        if (first == now)
            throw ScriptFailure("the language is still " + language);
        firsts.push_back(first);
    }
    std::vector<std::string> left;
    for (const SceneObject* object : Sight::allShown()) {
        const auto* label = object->getComponent<Platform::Label>();
        if (!label || !dynamic_cast<const Platform::Component&>(*label).enabled())
            continue;
        const std::string text = label->plainText();
        // The options offer each language by its name in itself.
        if (std::ranges::find(ZuLanguageSettings::getLanguage(), text, &ZuLanguage::localizedName) !=
            ZuLanguageSettings::getLanguage().end())
            continue;
        const auto holdsForeign = [&](const LanguageColumn* first) {
            const std::optional<ForeignWords::Found> word = wordsOnlyIn(*first, *now).findIn(text);
            if (word)
                left.push_back(fmt::format("{} \"{}\" holds \"{}\" of {} in {}", object->path(), text, word->word,
                                           word->key, first->languageKey));
            return word.has_value();
        };
        (void)std::ranges::any_of(firsts, holdsForeign);
    }
    if (!left.empty())
        throw ScriptFailure(fmt::format("{} text{} of another language:\n{}", left.size(),
                                        left.size() == 1 ? " is" : "s are", fmt::join(left, "\n")));
}

const Command commands[] = {
    {"until quit", "", "runs frames until the game has quit itself; the script's last line", untilQuit},
    {"start game", "", "leaves the scene for the game's first one, with the same data and backend", startGame},
    {"until state", "NAME", "runs frames until the game is in it; fails after 120 s", untilState},
    {"expect state", "NAME", "the game is in it", expectState},
    {"back until state", "NAME", "presses back, or else a close button, until the game is in it; fails after 12 tries",
     backUntilState},
    {"back answers", "", "at the tower, back alone takes the popups down one by one, asks to quit, and takes that down",
     backAnswers},
    {"allow error text", "KEY", "tolerates errors that hold that text of the game's, in any of its languages",
     allowErrorText},
    {"expect game text", "PATH KEY", "a text on or beneath it reads as the game's text KEY does in the language played",
     expectGameText},
    {"expect game error", "KEY",
     "the last line that acted logged an error holding the game's text KEY, in the language "
     "played",
     expectGameError},
    {"grant", "REWARD", "through the game's own dispatcher: Token(HardCurrency,100)", grant},
    {"expect saved", "FIELD VALUE", "a save made now holds that: Banks/0/level 2", expectSaved},
    {"write save", "FILE.json", "the present progress, in the form that --save takes", writeSave},
    {"choose agents", "MIN MAX", "opens the agent selection over every owned agent, as a bounty mission does",
     chooseAgents},
    {"expect clear of hint", "PATH", "the tutorial's pointer and speech lie over no part of it", expectClearOfHint},
    {"expect clear of speech", "PATH", "the tutorial's guide and bubble lie over no part of it", expectClearOfSpeech},
    {"expect chosen", "COUNT", "the last agent selection was confirmed with that many", expectChosen},
    {"expect no text of", "[LANGUAGE]",
     "no shown text holds a word of that language's texts, or of any other's, that the present one lacks",
     expectNoTextOf},
};

[[maybe_unused]] const bool introduced = [] {
    Sight::setStateReader([] { return toText(currentState()); });
    Sight::setPieces({.topBar = "menu_panel/controls/top",
                      .window = "panel",
                      .plaque = "plaque",
                      .ribbon = "ribbon",
                      .closeGlyph = "glyph_close"});
    Monkey::avoid("confirmation_exit_popup_panel");  // the back key still closes it
    return true;
}();

}  // namespace
}  // namespace Playtest
