#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Pack {

struct Report {
    std::vector<std::string> errors;   // each "file:line: reason"
    std::vector<std::string> cooked;   // the sources that were not found unchanged in the cache
    std::vector<std::string> written;  // the output files that changed
};

/// Cooks the sources that have changed, loads every asset as the game would, and writes the shipped files. If there
/// is any error, the output stays as it was.
Report pack(const std::filesystem::path& content, const std::filesystem::path& output,
            const std::filesystem::path& cache);

}  // namespace Pack
