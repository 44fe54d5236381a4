#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

/// The running program and the machine beneath it. Main thread only, unless a function says otherwise.
namespace Platform::Application {

std::string version();

/// Creates the directory of saves, preferences and caches and locks it until the process ends or another is opened.
/// Throws IOException if it cannot be written or another game holds it.
void openDataDirectory(const std::filesystem::path& directory);

/// $XDG_DATA_HOME/glimmerwick.
std::filesystem::path defaultDataDirectory();

/// The open data directory. Throws InvalidOperationException if there is none, so that no test can reach a player's
/// saves by accident.
const std::filesystem::path& persistentDataPath();

/// A random id, made on first use and kept in the data directory.
std::string deviceId();
std::string deviceModel();
std::string operatingSystem();
int systemMemoryMegabytes();
bool isMobilePlatform();

/// The English name of the user's language, such as "Thai" or "ChineseSimplified"; "Unknown" if it has none here.
std::string systemLanguage();
void setSystemLanguage(std::string name);

/// True unless the services were told to go offline, whatever this machine's network does. Any thread.
bool isNetworkReachable();
void setNetworkReachable(bool reachable);

int targetFrameRate();
void setTargetFrameRate(int framesPerSecond);

/// Printed with the report of a crash.
void setCrashMetadata(const std::string& key, std::string value);
const std::map<std::string, std::string>& crashMetadata();

/// The system's clipboard once a window has connected it, and one private to the process until then. Setting it says
/// whether the clipboard took the text: a system's clipboard can refuse it.
std::string clipboardText();
bool setClipboardText(const std::string& text);
void connectClipboard(std::function<std::string()> read, std::function<bool(const std::string&)> write);

/// Ends the game after the present frame.
void quit();
bool isQuitRequested();
/// The same, and forgets the request: for the loop that ends the game on it, so that a game run later in the same
/// process does not end at once.
bool takeQuitRequest();

}  // namespace Platform::Application
