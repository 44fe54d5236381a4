#pragma once

#include <string>
#include <string_view>

// File names within paths and web addresses.
namespace ZuStage {

/// What follows the last slash.
std::string_view fileNameOf(std::string_view path);

/// Puts the version, if there is one, before the last extension: "ui.bundle" in version 7 is "ui.7.bundle".
std::string combinePathWithVersion(std::string_view path, std::string_view version, char separator = '.');

}  // namespace ZuStage
