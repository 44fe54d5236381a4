#pragma once

#include <string>

/// Small settings that outlive the process, kept in the data directory apart from the saves. Main thread only.
namespace Platform::Preferences {

bool hasKey(const std::string& key);

/// A key that is absent, or holds a value of another type, gives the fallback.
std::string getString(const std::string& key, const std::string& fallback = {});
int getInt(const std::string& key, int fallback = 0);

void setString(const std::string& key, const std::string& value);
void setInt(const std::string& key, int value);
void deleteKey(const std::string& key);
void deleteAll();

/// Writes the changes, all or none; the engine also does so on pause and quit. Throws IOException.
void save();

}  // namespace Platform::Preferences
