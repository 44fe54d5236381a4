#pragma once

#include "platform/assets/Asset.h"
#include "platform/assets/Markup.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Platform {

class Field;
class SceneObject;

/// What the fields of one document can refer to. This base knows only assets; a template adds its nodes.
class FieldScope {
public:
    virtual ~FieldScope() = default;

    virtual SceneObject& findObject(const Field& field, std::string_view reference);

    /// Each asset is looked up once and then kept, since its bundle may be gone when the field is read again.
    std::shared_ptr<Asset> findAsset(const Field& field);

private:
    std::map<std::string, std::shared_ptr<Asset>, std::less<>> assetsByPath;
    std::map<const Markup*, std::shared_ptr<Asset>> inlineAssets;
};

}  // namespace Platform
