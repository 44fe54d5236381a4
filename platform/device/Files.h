#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Whole files. Failures are IOExceptions that name the file. Any thread.
namespace Platform::Files {

std::string read(const std::filesystem::path& file);

/// After a crash or a power cut the file holds either its old contents or the new. Only its owner may read it.
void writeAtomically(const std::filesystem::path& file, std::string_view contents);

/// A new name is on the disk only once its directory is. Not every file system can be asked for that, so it never
/// fails.
void flushDirectory(const std::filesystem::path& directory);

}  // namespace Platform::Files
