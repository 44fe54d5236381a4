/*
 * Appends each entry as one timestamped line to a log file, after setting aside a log that has
 * outgrown its limit.
 */
#include "platform/local/recording/ServiceJournal.h"

#include "platform/device/Application.h"
#include "zuengine/foundation/time/Clock.h"

#include <fstream>

namespace Platform::ServiceJournal {

std::filesystem::path file() {
    return Application::persistentDataPath() / "services.log";
}

void record(std::string_view service, std::string_view entry) {
    const std::filesystem::path log = file();
    std::error_code missing;
    // Before the first entry there is no file: the size query reports an error, the rename is
    // skipped, and the append creates the log.
    if (const auto size = std::filesystem::file_size(log, missing); !missing && size > maxBytes)
        std::filesystem::rename(log, log.string() + ".old", missing);

    std::string line = fmt::format("{} {}: {}", ZuEngine::Clock::utcNow().toString(), service, entry);
    std::ranges::replace(line, '\n', ' ');
    std::ofstream(log, std::ios::app) << line << '\n';
}

}  // namespace Platform::ServiceJournal
