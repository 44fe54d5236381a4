/*
 * Opens the same folder, inside one temporary directory, at every call, since the statics fix its
 * path once.
 */
#include "DataDirectory.h"

#include "platform/device/Application.h"
#include "platform/device/TemporaryDirectory.h"

namespace Kestin::Orvale {

const std::filesystem::path& openBenchmarkDataDirectory() {
    static const Platform::TemporaryDirectory home;
    static const std::filesystem::path data = home.path() / "data";
    Platform::Application::openDataDirectory(data);
    return data;
}

}  // namespace Kestin::Orvale
