#pragma once

#include "platform/assets/Asset.h"
#include "zuengine/concurrent/Future.h"
#include "zuengine/foundation/core/Exceptions.h"

#include <memory>
#include <string>
#include <typeinfo>

namespace ZuStage {

using AssetPtr = std::shared_ptr<Platform::Asset>;

/// The class that a load asks for, as a value, so that the loaders need not be templates.
class AssetType {
public:
    template <class T>
    static AssetType of() {
        return {typeid(T), [](const Platform::Asset* asset) { return dynamic_cast<const T*>(asset) != nullptr; }};
    }

    /// For a load whose result has been checked with `matches`.
    template <class T>
    static ZuEngine::Future<std::shared_ptr<T>> narrow(const ZuEngine::Future<AssetPtr>& load) {
        return load.map([](const AssetPtr& asset) { return std::static_pointer_cast<T>(asset); });
    }

    /// False for null.
    bool matches(const AssetPtr& asset) const { return test(asset.get()); }
    std::string name() const { return ZuEngine::typeName(*type); }

private:
    using Test = bool (*)(const Platform::Asset*);

    AssetType(const std::type_info& type, Test test) : type(&type), test(test) {}

    const std::type_info* type;
    Test test;
};

}  // namespace ZuStage
