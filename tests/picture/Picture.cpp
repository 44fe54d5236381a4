/*
 * Runs a frame, captures the screen and saves it as a PNG before handing the image over, and
 * compares pixels with a little slack.
 */
#include "tests/picture/Picture.h"

#include "platform/desktop/Screenshot.h"
#include "platform/scene/FrameLoop.h"

#include <cstdlib>

namespace Testing {

Picture Picture::take(const std::string& name) {
    Platform::FrameLoop::runFrame();
    Platform::Texture image = Platform::Screenshot::capture();
    Platform::Screenshot::savePng(image, std::filesystem::path(PICTURE_DIRECTORY) / (name + ".png"));
    return Picture(std::move(image));
}

// Alpha is not compared. With a tolerance of 3, a channel of 100 matches 97 to 103.
bool looksLike(Platform::Pixel actual, Platform::Pixel expected) {
    constexpr int tolerance = 3;
    return std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
           std::abs(actual.b - expected.b) <= tolerance;
}

}  // namespace Testing
