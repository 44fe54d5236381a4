#pragma once

#include <filesystem>

namespace Kestin::Orvale {

/// Opens the data directory of this run of the benchmarks: a temporary one, made on first use and removed at the exit.
/// Every benchmark that saves shares it, because the game's save queue keeps the first directory that it writes to.
const std::filesystem::path& openBenchmarkDataDirectory();

}  // namespace Kestin::Orvale
