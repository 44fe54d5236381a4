/*
 * Plays one script against the game without a window, setting up the process from command line
 * options first. The entry point hands the arguments to a function that finds the script, merges
 * the options on its first line with those given, and passes the result to the one place where a
 * run is assembled. That assembly depends on its order: screen, language, settings and content
 * come first, then the data directory and any prepared save, then the services, and only then a
 * scene. Bad values end in a UsageException before the script's first line is played.
 */
#include "app/startup/CommandLine.h"
#include "app/startup/Startup.h"
#include "game/persistence/save/SaveFiles.h"
#include "game/persistence/save/SaveLoadHandler.h"
#include "platform/assets/Assets.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/assets/ShippedContent.h"
#include "platform/canvas/Canvas.h"
#include "platform/desktop/CrashReport.h"
#include "platform/device/Application.h"
#include "platform/device/Files.h"
#include "platform/device/Screen.h"
#include "platform/device/Settings.h"
#include "platform/device/TemporaryDirectory.h"
#include "tools/playtest/Reach.h"
#include "tools/playtest/script/Command.h"
#include "tools/playtest/script/Script.h"
#include "zuengine/foundation/core/Base64.h"
#include "zuengine/foundation/core/Numbers.h"

#include <fmt/format.h>
#include <fstream>

#include <iostream>
#include <sstream>

namespace Playtest {
namespace {

using namespace Platform;
using namespace Kestin::Orvale;

// One table serves three uses: parsing the command line, parsing the options on a script's first
// line, and the list that --help prints.
constexpr CommandLine::Option options[] = {
    {"--data-dir", "DIR", "the saves to play on; an empty, temporary directory by default"},
    {"--save", "NAME", "begins with that progress: a JSON file, or the name of one in tests/play/saves"},
    {"--backend", "FILE", "the accounts and cloud saves; beside the data directory by default"},
    {"--settings", "FILE", "as for glimmerwick"},
    {"--seed", "N", "of the game's chance and of the monkey; 1"},
    {"--now", "ISO-TIME", "when the run begins; 2026-01-05T12:00Z. Local time is UTC"},
    {"--language", "KEY", "the device's language; English"},
    {"--size", "WxH", "the screen in pixels; 540x960"},
    {"--content", "DIR", "other packed content: a directory, or the name of a folder in tests/content"},
    {"--scene", "NAME", "starts with that scene, or shows the template at that path"},
    {"--coupon-admin", "", "starts with the operators' form that makes coupons"},
    {"--tutorial", "", "a new player meets the tutorial; without it the game goes on as if that were finished"},
    {"--reached", "FILE", "when the run succeeds, writes which states and screens it reached"},
    {"--verbose", "", "prints the whole log, not only its warnings"},
    {"--help", "", "prints this"},
};

constexpr std::string_view optionsLine = "# options:";
// Inclusive: a side of 8192 is accepted and one of 8193 refused.
constexpr int longestScreenSide = 8192;

/// WRITTEN_FOR is the language that the script's own options name, in which its checks hold.
Playthrough::Options playOptions(const CommandLine& line, std::string_view writtenFor) {
    // The same fallback as for the device's language when the run is set up; if the two differed,
    // ownLanguage would be judged for a language that is not played.
    const std::string language = line.value("--language").value_or("English");
    Playthrough::Options chosen{
        .verbose = line.has("--verbose"), .ownLanguage = language == writtenFor, .language = language};
    // Without the option the field is left alone, so the default of Playthrough::Options holds;
    // the same goes for the start time below.
    if (auto written = line.value("--seed")) {
        auto seed = ZuEngine::tryParseLong(*written);
        if (!seed)
            throw UsageException("--seed must be a whole number.");
        chosen.seed = static_cast<std::uint64_t>(*seed);
    }
    if (auto written = line.value("--now")) {
        auto start = ZuEngine::DateTime::tryParse(*written);
        if (!start)
            throw UsageException("--now must be a time such as 2026-01-05T12:00:00Z.");
        chosen.start = *start;
    }
    return chosen;
}

// For "1080x2340" cross is 4, so the width is read from "1080" and the height from "2340". Text
// that is not a number counts as 0 and fails the range check. Both clamps to the written size keep
// substr from throwing when there is no 'x' or nothing follows it.
void setScreenSize(std::string_view written) {
    std::size_t cross = std::min(written.find('x'), written.size());
    int width = ZuEngine::tryParseInt(written.substr(0, cross)).value_or(0);
    int height = ZuEngine::tryParseInt(written.substr(std::min(cross + 1, written.size()))).value_or(0);
    if (std::min(width, height) < 1 || std::max(width, height) > longestScreenSide)
        throw UsageException("--size must be a width and a height such as 1080x2340.");
    // The size set is the one that fitInto answers with, not necessarily the one written.
    Screen::Area shown = Screen::fitInto(width, height);
    Screen::setSize(shown.width, shown.height);
}

void openContent(const std::optional<std::string>& chosen) {
    if (!chosen)
        return Startup::openContent();
    // A folder in tests/content wins over a path of the same name relative to the working
    // directory. An absolute path replaces the whole left side of the join, so it is used as it
    // stands.
    auto ofTests = ShippedContent::defaultDirectory().parent_path() / "tests/content" / *chosen;
    ShippedContent::open(std::filesystem::exists(ofTests) ? ofTests : std::filesystem::path(*chosen));
}

void installSave(const std::string& chosen) {
    // The name is tried with ".json" added first: "rich" means rich.json among the prepared saves
    // if that exists, and otherwise a file called "rich". The extension belongs in the argument
    // only when it is a path.
    auto ofTests = std::filesystem::path(PREPARED_SAVES) / (chosen + ".json");
    std::string json = Files::read(std::filesystem::exists(ofTests) ? ofTests : std::filesystem::path(chosen));
    // Saves are stored as Base64 of the JSON, which is why the file that "write save" produces can
    // be given here. The data directory must be open already, since its path is asked for now.
    SaveFiles(Application::persistentDataPath()).write(ZuEngine::Base64::encode(json));
}

/// A template that is only a piece of a screen gets a canvas to lie on.
void showTemplate(const SceneTemplate& shown) {
    const SceneObject& root = shown.prototype();
    bool needsCanvas = root.transform().asRect() && !root.getComponent<Canvas>();
    shown.instantiate(needsCanvas ? &SceneObject::createRect("Canvas").addComponent<Canvas>().transform() : nullptr);
}

void start(const std::string& name) {
    // Scenes come first, so a template whose path equals a scene's name cannot be shown this way.
    if (Startup::hasScene(name))
        Startup::loadScene(name);
    else if (Assets::exists(name))
        showTemplate(*Assets::require<SceneTemplate>(name));
    else
        throw UsageException(fmt::format("The content has no scene and no built-in template called \"{}\".", name));
}

/// Most scripts are about what comes after the tutorial. A --settings file still has the last word.
void skipTutorial(const std::filesystem::path& file) {
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before the next line loads it.
    std::ofstream(file) << R"({"showTutorial": false})";
    Settings::loadDefaults(file);
}

void play(const CommandLine& line, std::istream& script, std::string_view name, const Playthrough::Options& chosen) {
    setScreenSize(line.value("--size").value_or("540x960"));
    Application::setSystemLanguage(line.value("--language").value_or("English"));
    if (auto file = line.value("--settings"))
        Settings::load(*file);
    openContent(line.value("--content"));

    // Declared before the playthrough, and so destroyed after it: the default data directory lies
    // inside and is in use for as long as the game is played.
    TemporaryDirectory scratch;
    if (!line.has("--tutorial"))
        skipTutorial(scratch.path() / "no_tutorial.json");
    Application::openDataDirectory(line.value("--data-dir").value_or(scratch.path() / "data"));
    // Between opening the data directory, where the save is written, and starting the game, which
    // has to find it there.
    if (auto save = line.value("--save"))
        installSave(*save);
    Startup::installServices(line.value("--backend"));
    Startup::installDeviceServices();
    Kestin::Orvale::SaveLoadHandler::setWriteSpacing({});
    Playthrough playthrough(chosen);
    Reach::listen();
    start(line.has("--coupon-admin") ? Startup::couponAdminScene
                                     : line.value("--scene").value_or(Startup::startScene()));
    // If the script fails with an exception, the lines after this are skipped and no --reached
    // file is written.
    runScript(playthrough, script, name, Reach::look);
    if (auto file = line.value("--reached"))
        Reach::write(*file);
}

/// The words of the script's first line, if that gives options.
std::vector<std::string> optionsOf(std::string_view script) {
    // The marker must be the very first characters of the script. The words are split at white
    // space with no quoting, so "# options: --size 1080x2340" gives two words, and a value
    // containing a space cannot be written there. A script without a line break is taken whole.
    if (!script.starts_with(optionsLine))
        return {};
    std::istringstream words(std::string(script.substr(0, script.find('\n')).substr(optionsLine.size())));
    return {std::istream_iterator<std::string>(words), {}};
}

int run(std::vector<std::string> arguments) {
    CommandLine line(options, arguments);
    if (line.has("--help")) {
        fmt::print("Usage: playtest [OPTION]... SCRIPT|-\nPlays the game by script, with no window, on a simulated "
                   "clock.\n\nOptions, which a script file's first line can also give after \"{}\":\n{}\n"
                   "Lines (PATH is the tail of a scene path):\n{}",
                   optionsLine, CommandLine::describe(options), Command::describeAll());
        return 0;
    }
    if (line.operands().size() != 1)
        throw UsageException("Name one script, or - for the standard input.");

    const std::string& name = line.operands().front();
    // Standard input is handed on unread: options on its first line have no effect, and its checks
    // are taken to be written for English.
    if (name == "-") {
        play(line, std::cin, "stdin", playOptions(line, "English"));
        return 0;
    }
    std::istringstream script(Files::read(name));
    requireKillLast(script.view(), name);  // a file is at hand whole, so it is refused before the game starts
    // Looking through view() does not move the read position, so the script is still played from
    // its first line.
    std::vector<std::string> defaults = optionsOf(script.view());
    // Taken from the script's options alone, before the two lists are joined. A script that names
    // German but is run with --language French is thus written for German and played in another
    // language, which turns ownLanguage off.
    const std::string writtenFor = CommandLine(options, defaults).value("--language").value_or("English");
    // The script's options go in front, so those typed by the caller come later in the list that
    // is parsed again.
    arguments.insert(arguments.begin(), defaults.begin(), defaults.end());
    const CommandLine played(options, arguments);
    play(played, script, name, playOptions(played, writtenFor));
    return 0;
}

}  // namespace
}  // namespace Playtest

int main(int argc, char** argv) {
    Platform::installCrashReport();
    return Kestin::Orvale::runProgram("playtest", [&] { return Playtest::run({argv + 1, argv + argc}); });
}
