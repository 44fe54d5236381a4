#pragma once

#include "zustage/services/storage/ICacheStorage.h"

namespace ZuStage {

/// A cache storage of the kind `Storage` whose files are also to be had as what `convertBytesToType` makes of them.
template <class Storage, class T, T (*convertBytesToType)(const Bytes&)>
class TypedCacheStorage : public Storage, public ITypedCacheStorage<T> {
public:
    using Storage::Storage;

    ZuEngine::Future<CacheFileGetResult<T>> getTypedFile(const std::string& path, const std::string& version,
                                                         bool downloadOnly) override {
        return Storage::getFile(path, version, downloadOnly).map([](const CacheFileGetResult<>& result) {
            return CacheFileGetResult<T>{result.file.tryMap(convertBytesToType), result.status};
        });
    }
};

}  // namespace ZuStage
