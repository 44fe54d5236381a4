#pragma once

#include "platform/assets/Asset.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Geometry.h"

namespace Platform {

/// A preset for how letters are painted. Lengths are in ems, so that one preset suits every size. By custom it is named
/// after its font: Main_Outline.
struct FontMaterial : Asset {
    Color faceColor;  // multiplies the text's colour
    Color outlineColor = Color::black();
    float outlineWidth = 0;
    Color shadowColor = Color::clear();
    Vector2 shadowOffset{0, 0};  // y up
    float shadowSpread = 0;      // beyond the outline; with no offset it makes a glow

    DESCRIBE_FIELDS(FontMaterial, (), faceColor, outlineColor, outlineWidth, shadowColor, shadowOffset, shadowSpread)
};

}  // namespace Platform
