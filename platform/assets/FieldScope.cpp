/*
 * Turns what is written in a field into the asset it refers to. An asset written inside the
 * element is built from that markup, a plain text is looked up as a path, and an empty field gives
 * null. The scope keeps both kinds of result, so reading a field again gives the same object.
 */
#include "platform/assets/FieldScope.h"

#include "platform/assets/Assets.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/assets/SceneTemplate.h"

#include <fmt/format.h>

namespace Platform {
namespace {

std::shared_ptr<Asset> readInline(const Field& field) {
    const Markup& holder = field.markup();
    if (holder.namesClass())  // an item of a list needs no element around it
        return ComponentRegistry::readDataAsset(holder);
    if (holder.name == "node")
        return std::make_shared<SceneTemplate>(holder);
    if (holder.children.size() != 1 || !holder.attributes.empty())
        field.fail("expected a path, or one template or asset written inside the element");
    const Markup& inner = holder.children.front();
    return inner.namesClass() ? ComponentRegistry::readDataAsset(inner) : std::make_shared<SceneTemplate>(inner);
}

std::shared_ptr<Asset> loadByPath(const Field& field) {
    const std::string path(field.text());
    const auto spritePath = std::string(Assets::atlasFolder) + path;
    // A full path wins over a sprite of the same name in the atlas folder.
    if (auto asset = Assets::find(Assets::exists(path) ? path : spritePath))
        return asset;
    auto known = Assets::paths();
    // Sprites can be given without their folder, so the suggestion compares them in that short
    // form.
    for (auto& name : known) {
        if (name.starts_with(Assets::atlasFolder))
            name.erase(0, Assets::atlasFolder.size());
    }
    field.fail(fmt::format("unknown asset \"{}\"{}", path, suggestion(path, known)));
}

}  // namespace

SceneObject& FieldScope::findObject(const Field& field, std::string_view) {
    field.fail("only a template can refer to nodes");
}

std::shared_ptr<Asset> FieldScope::findAsset(const Field& field) {
    const Markup& written = field.markup();
    if (!written.children.empty() || !written.attributes.empty() || written.namesClass()) {
        // The key is an address, so the markup must stay in place while the scope lives. If
        // readInline throws, the entry stays null and the next call tries again.
        auto& asset = inlineAssets[&written];
        return asset ? asset : asset = readInline(field);
    }
    if (field.text().empty())
        return nullptr;
    auto known = assetsByPath.find(field.text());
    if (known == assetsByPath.end())
        known = assetsByPath.emplace(field.text(), loadByPath(field)).first;
    return known->second;
}

}  // namespace Platform
