/*
 * Holds the size and insets of the picture in plain variables, and works out the areas derived
 * from them.
 */
#include "platform/device/Screen.h"

#include "zuengine/foundation/core/Exceptions.h"

#include <algorithm>
#include <cmath>

namespace Platform::Screen {
namespace {

constexpr double narrowestAspect = 9.0 / 21;
constexpr double widestAspect = 3.0 / 4;

int pixelsAcross = 540;
int pixelsUp = 960;
int topInset = 0;
int bottomInset = 0;
bool sleepAllowed = true;

}  // namespace

int width() {
    return pixelsAcross;
}

int height() {
    return pixelsUp;
}

glm::vec2 size() {
    return {pixelsAcross, pixelsUp};
}

float aspect() {
    return static_cast<float>(pixelsAcross) / static_cast<float>(pixelsUp);
}

Area safeArea() {
    // With insets of 40 above and 20 below, 960 rows leave 900, starting at y = 20.
    return {0, bottomInset, pixelsAcross, std::max(0, pixelsUp - topInset - bottomInset)};
}

bool canSleep() {
    return sleepAllowed;
}

void setCanSleep(bool allowed) {
    sleepAllowed = allowed;
}

void setSize(int width, int height) {
    if (width < 1 || height < 1)
        throw ZuEngine::ArgumentOutOfRangeException("The screen must be at least one pixel wide and high.");
    pixelsAcross = width;
    pixelsUp = height;
}

void setSafeInsets(int top, int bottom) {
    topInset = top;
    bottomInset = bottom;
}

Area fitInto(int windowWidth, int windowHeight) {
    // A 1920 x 1080 window is too wide: 1080 * 3/4 gives 810 columns, centred at x = 555. A 400 x
    // 1000 window is too tall: 400 * 21/9 gives 933 rows, at y = 33.
    int width = std::min(windowWidth, static_cast<int>(std::lround(windowHeight * widestAspect)));
    int height = std::min(windowHeight, static_cast<int>(std::lround(windowWidth / narrowestAspect)));
    // At least one pixel remains, which `setSize` demands, even for a window of size zero.
    return {(windowWidth - width) / 2, (windowHeight - height) / 2, std::max(width, 1), std::max(height, 1)};
}

}  // namespace Platform::Screen
