/*
 * Runs the packer from the command line and turns the outcome into an exit code: 0 without errors,
 * 1 for reported errors or an exception, 2 for a wrong number of arguments.
 */
#include "tools/pack/core/Packer.h"

#include <fmt/format.h>

int main(int argumentCount, char** arguments) {
    // The program's own name counts too, so three folders make 4.
    if (argumentCount != 4) {
        fmt::print(stderr, "Usage: pack CONTENT OUTPUT CACHE\n"
                           "Turns the sources in the folder CONTENT into the files that the game ships, in OUTPUT.\n"
                           "What it keeps in CACHE saves work on the next run. See docs/content.md.\n");
        return 2;
    }
    try {
        const auto report = Pack::pack(arguments[1], arguments[2], arguments[3]);
        for (const auto& error : report.errors)
            fmt::print(stderr, "{}\n", error);
        return report.errors.empty() ? 0 : 1;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "pack: {}\n", failure.what());
        return 1;
    }
}
