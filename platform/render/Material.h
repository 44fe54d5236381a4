#pragma once

#include "platform/assets/Asset.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Geometry.h"

#include <map>
#include <string>
#include <string_view>

namespace Platform {

/// The parameters of a material that the draw list applies.
struct MaterialEffect {
    Color tint;
    float alpha = 1;
    float additive = 0;    // 0 covers what is behind, 1 adds light to it
    Vector2 tiling{1, 1};  // the texture repeats
    Vector2 offset{0, 0};  // in textures, y up

    DESCRIBE_FIELDS(MaterialEffect, (), tint, alpha, additive, tiling, offset)
};

/// Named parameters that change the vertices of whatever is drawn with them, so that no material costs a draw call.
///
/// Every material has those of MaterialEffect by their names, "offsetX" and "offsetY", and the texture property
/// "mainTexture". Other names are only kept, for whoever draws with the material.
class Material : public Asset, public MaterialEffect {
public:
    bool hasProperty(std::string_view name) const;

    float getFloat(std::string_view name, float fallback = 0) const;
    Color getColor(std::string_view name, Color fallback = {0, 0, 0, 0}) const;
    Vector4 getVector(std::string_view name, Vector4 fallback = {}) const;

    void setFloat(std::string_view name, float value);
    void setInt(std::string_view name, int value);
    void setColor(std::string_view name, Color value);
    void setVector(std::string_view name, Vector4 value);

    /// These do nothing unless `name` is the texture property.
    void setTextureScale(std::string_view name, Vector2 scale);
    void setTextureOffset(std::string_view name, Vector2 shift);

private:
    std::map<std::string, Vector4, std::less<>> others;

    DESCRIBE_FIELDS(Material, (MaterialEffect))
};

}  // namespace Platform
