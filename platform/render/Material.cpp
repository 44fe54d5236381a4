/*
 * Gives access by name to a material's parameters, whether they are the fixed numbers of its
 * effect or free values in a map. One lookup turns a name into pointers to the effect's numbers,
 * and reading and writing both go through it. A name the lookup knows is never written to the map,
 * so each value has one home. The scalar, integer and colour forms all pass through the vector
 * form.
 */
#include "platform/render/Material.h"

#include "platform/assets/ComponentRegistry.h"

#include <vector>

namespace Platform {
namespace {

constexpr std::string_view textureProperty = "mainTexture";

/// The numbers of the effect that go by that name; none if it is not one of its parameters.
std::vector<float*> numbersOf(MaterialEffect& effect, std::string_view name) {
    if (name == "tint")
        return {&effect.tint.r, &effect.tint.g, &effect.tint.b, &effect.tint.a};
    if (name == "alpha")
        return {&effect.alpha};
    if (name == "additive")
        return {&effect.additive};
    if (name == "tiling")
        return {&effect.tiling.x, &effect.tiling.y};
    if (name == "offset")
        return {&effect.offset.x, &effect.offset.y};
    if (name == "offsetX")
        return {&effect.offset.x};
    if (name == "offsetY")
        return {&effect.offset.y};
    return {};
}

}  // namespace

REGISTER_DATA_ASSET(Material);

bool Material::hasProperty(std::string_view name) const {
    MaterialEffect effect;
    return name == textureProperty || !numbersOf(effect, name).empty() || others.contains(name);
}

float Material::getFloat(std::string_view name, float fallback) const {
    return getVector(name, Vector4(fallback)).x;
}

Color Material::getColor(std::string_view name, Color fallback) const {
    Vector4 value = getVector(name, {fallback.r, fallback.g, fallback.b, fallback.a});
    return {value.r, value.g, value.b, value.a};
}

Vector4 Material::getVector(std::string_view name, Vector4 fallback) const {
    if (auto found = others.find(name); found != others.end())
        return found->second;
    // A copy, because the lookup needs an effect it could change and this method is const.
    MaterialEffect effect = *this;
    // Components the parameter lacks keep the fallback: "alpha" at 1 with a fallback of 9
    // everywhere reads as 1, 9, 9, 9.
    for (int index = 0; float* number : numbersOf(effect, name))
        fallback[index++] = *number;
    return fallback;
}

void Material::setFloat(std::string_view name, float value) {
    // The value fills all components, so 0.5 for "tint" sets its alpha to 0.5 as well, and 2 for
    // "tiling" scales both axes.
    setVector(name, Vector4(value));
}

void Material::setInt(std::string_view name, int value) {
    setFloat(name, static_cast<float>(value));
}

void Material::setColor(std::string_view name, Color value) {
    setVector(name, {value.r, value.g, value.b, value.a});
}

void Material::setVector(std::string_view name, Vector4 value) {
    std::vector<float*> numbers = numbersOf(*this, name);
    for (int index = 0; float* number : numbers)
        *number = value[index++];
    if (numbers.empty())
        others.insert_or_assign(std::string(name), value);
}

void Material::setTextureScale(std::string_view name, Vector2 scale) {
    if (name == textureProperty)
        tiling = scale;
}

void Material::setTextureOffset(std::string_view name, Vector2 shift) {
    if (name == textureProperty)
        offset = shift;
}

}  // namespace Platform
