#pragma once

#include "zuengine/concurrent/Future.h"
#include "zustage/services/storage/IAssetStorage.h"

#include <boost/describe/enum.hpp>

#include <string>
#include <vector>

namespace ZuStage {

enum class CacheStatus {
    Unavailable,  // nothing of the file is in the cache
    OutDated,     // the file has a place in the cache, but not in this version
    Available,
    InMemory,
};
BOOST_DESCRIBE_ENUM(CacheStatus, Unavailable, OutDated, Available, InMemory)

template <class T = Bytes>
struct CacheFileGetResult {
    ZuEngine::Future<T> file;
    CacheStatus status = CacheStatus::Unavailable;  // as found before the request
};

/// A file that a clean-up must keep.
struct CacheFileData {
    std::string path;
    std::string version;

    bool operator==(const CacheFileData&) const = default;
};

/// Downloads files by their address and keeps them by version; an empty version means none. Main thread only.
class ICacheStorage {
public:
    virtual ~ICacheStorage() = default;

    virtual bool cacheFull() const = 0;

    /// With `downloadOnly`, a file that is cached already is not read and comes back empty.
    virtual ZuEngine::Future<CacheFileGetResult<>> getFile(const std::string& path, const std::string& version,
                                                           bool downloadOnly) = 0;
    /// Downloads the file when nothing more urgent is wanted.
    virtual void prefetch(const std::string& path, const std::string& version) = 0;

    virtual ZuEngine::Future<CacheStatus> checkCacheStatus(const std::string& path, const std::string& version) = 0;
    virtual ZuEngine::Future<bool> deleteCache(const std::string& path, const std::string& version) = 0;
    virtual ZuEngine::Future<bool> cleanUpUnusedCache(const std::vector<CacheFileData>& reservedFiles,
                                                      const std::vector<std::string>& searchPatterns) = 0;
};

/// A cache that also hands its files out as objects.
template <class T>
class ITypedCacheStorage : public virtual ICacheStorage {
public:
    /// As getFile. Bytes that cannot be converted, such as the empty answer to `downloadOnly`, fail the file's future.
    virtual ZuEngine::Future<CacheFileGetResult<T>> getTypedFile(const std::string& path, const std::string& version,
                                                                 bool downloadOnly) = 0;
};

}  // namespace ZuStage
