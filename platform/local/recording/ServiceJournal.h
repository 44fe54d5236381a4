#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>

/// Where the services that would send something away write it down instead: "services.log" in the data directory.
namespace Platform::ServiceJournal {

/// A longer log becomes "services.log.old", so the two never hold much more than twice this.
inline constexpr std::size_t maxBytes = 128 * 1024;

/// One line. A log that cannot be written is no reason to disturb the game, so nothing fails.
void record(std::string_view service, std::string_view entry);

std::filesystem::path file();

}  // namespace Platform::ServiceJournal
