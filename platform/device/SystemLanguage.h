#pragma once

#include <string>
#include <string_view>

namespace Platform {

/// The English name of the language of a locale such as "pt_BR.UTF-8"; "Unknown" if it is none that a phone reports.
std::string languageOfLocale(std::string_view locale);

/// The locale in which the user wants messages, from the environment.
std::string messageLocale();

}  // namespace Platform
