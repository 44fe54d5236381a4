/*
 * Answers --help or --version and ends, or else brings the game up and runs it until its window
 * closes. main first sets what holds for the whole process, then hands play to runProgram, which
 * turns whatever standard exception play throws into a message and an exit status. Inside play the
 * order matters: settings decide where the content is, the content must hold the scene, and the
 * services build on the data directory.
 */
#include "app/startup/CommandLine.h"
#include "app/startup/Startup.h"
#include "platform/desktop/Browser.h"
#include "platform/desktop/CrashReport.h"
#include "platform/desktop/GameWindow.h"
#include "platform/desktop/SdlAudioOutput.h"
#include "platform/device/Application.h"
#include "platform/device/EngineLog.h"
#include "platform/device/Settings.h"

#include <fmt/format.h>

#include <csignal>

namespace Kestin::Orvale {
namespace {

using namespace Platform;

// Both the parser and the help text read this table. A new entry is accepted and listed at once,
// but has no effect until play asks for it by the same name.
constexpr CommandLine::Option options[] = {
    {"--data-dir", "DIR", "where progress is saved; $XDG_DATA_HOME/glimmerwick by default"},
    {"--backend", "FILE", "where accounts and cloud saves are kept; beside the data directory by default"},
    {"--settings", "FILE", "a JSON object with any of the settings below"},
    {"--coupon-admin", "", "opens the operators' form that makes coupons, in place of the game"},
    {"--version", "", "prints the version"},
    {"--help", "", "prints this"},
};

int play(const CommandLine& line) {
    // Comes before anything is opened, so the help can be read even if the content is missing.
    // With both options given, --help wins over --version.
    if (line.has("--help")) {
        fmt::print("Usage: glimmerwick [OPTION]...\nDrive the glooms out of the cellars of Glimmerwick.\n\n"
                   "Options:\n{}\nSettings:\n{}",
                   CommandLine::describe(options), Settings::describe());
        return 0;
    }
    if (line.has("--version")) {
        fmt::print("Glimmerwick {}\n", Application::version());
        return 0;
    }
    if (!line.operands().empty())
        throw UsageException(fmt::format("\"{}\" is not an option.", line.operands().front()));

    // Whatever can be wrong with the installation is found before the saves are touched.
    if (auto file = line.value("--settings"))
        Settings::load(*file);
    // Reads the contentDirectory setting, so the settings file must be loaded by now.
    Startup::openContent();
    Startup::loadScene(line.has("--coupon-admin") ? Startup::couponAdminScene : Startup::startScene());

    auto directory = line.value("--data-dir");
    Application::openDataDirectory(directory ? std::filesystem::path(*directory) : Application::defaultDataDirectory());
    Startup::installServices(line.value("--backend"));
    Startup::installDeviceServices(openInBrowser);
    GameWindow window;
    SdlAudioOutput::open();
    window.run();
    return 0;
}

}  // namespace
}  // namespace Kestin::Orvale

int main(int argc, char** argv) {
    using namespace Kestin::Orvale;
    std::signal(SIGPIPE, SIG_IGN);  // a log that nobody reads any more must not end the game unsaved
    Platform::installCrashReport();
    Platform::EngineLog::adoptLibraryLog();
    // The arguments are parsed inside the lambda, so that a UsageException from the parser also
    // reaches runProgram. The vector is a temporary, which is enough because CommandLine copies
    // the values out of it.
    return runProgram("glimmerwick", [&] { return play({options, std::vector<std::string>(argv + 1, argv + argc)}); });
}
