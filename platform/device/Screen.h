#pragma once

#include <glm/vec2.hpp>

/// The picture that the game draws: the window less its letter-box bars, in real pixels. Its origin is the bottom
/// left corner and y points up.
namespace Platform::Screen {

struct Area {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const Area&) const = default;
};

int width();
int height();
glm::vec2 size();
float aspect();

/// The part of the screen that no notch covers.
Area safeArea();

/// Whether the display may dim and lock while the game is open.
bool canSleep();
void setCanSleep(bool allowed);

/// For whoever owns the window. The size is 540 x 960 until then.
void setSize(int width, int height);
void setSafeInsets(int top, int bottom);

/// The largest centred part of a window that has the shape of a phone or tablet held upright.
Area fitInto(int windowWidth, int windowHeight);

}  // namespace Platform::Screen
