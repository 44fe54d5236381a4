/*
 * Keeps content in a public map that a test can fill directly or through addContent, and ignores
 * the unnamed parameters.
 */
#pragma once

#include "zuengine/concurrent/Futures.h"
#include "zustage/services/storage/IAssetStorage.h"

#include <map>
#include <string>

namespace Testing {

/// A storage that answers at once, from a map of files.
struct MemoryStorage : ZuStage::IAssetStorage {
    std::map<std::string, std::string> files;
    int reads = 0;

    ZuEngine::Future<ZuStage::Bytes> getContent(const std::string& path, const std::string& = {}) override {
        // Counted before the lookup, so requests for missing files count too, while exists does
        // not.
        ++reads;
        return exists(path) ? ZuEngine::Futures::success(files.at(path))
                            : ZuEngine::Futures::failure<ZuStage::Bytes>("There is no " + path);
    }
    void addContent(const std::string& path, const std::string&, std::string_view bytes, bool) override {
        // Content added under an existing path replaces the old.
        files[path] = bytes;
    }
    bool exists(const std::string& path, const std::string& = {}) override { return files.contains(path); }
};

}  // namespace Testing
