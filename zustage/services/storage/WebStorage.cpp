#include "zustage/services/storage/WebStorage.h"

#include "zuengine/foundation/core/Exceptions.h"
#include "zuengine/foundation/logging/LogUtil.h"
#include "zustage/concurrent/executor/AsyncOperationExtension.h"
#include "zustage/services/storage/StageWebRequestExtension.h"
#include "zustage/services/storage/StoragePaths.h"

#include <fmt/format.h>

namespace ZuStage {

using namespace ZuEngine;

namespace {

Bytes takeDownload(const std::shared_ptr<Platform::HttpTransfer>& transfer) {
    const std::string& url = transfer->request().url;
    if (StageWebRequestExtension::hasError(*transfer)) {
        const std::string message = fmt::format(R"(Download file failed: url={}, responseCode={}, error="{}")", url,
                                                transfer->response().responseCode, transfer->response().error);
        LogUtil::logError(message);
        throw Exception(message);
    }
    LogUtil::log("Download file success: " + url);
    return transfer->takeBody();
}

}  // namespace

Future<Bytes> WebStorage::getContent(const std::string& path, const std::string& version) {
    auto transfer = Platform::Http::send({.url = combinePathWithVersion(root + "/" + path, version)});
    return readDownloadedDataAsync(AsyncOperationExtension::future(std::move(transfer), takeDownload));
}

void WebStorage::addContent(const std::string&, const std::string&, std::string_view, bool) {
    throw NotSupportedException("WebStorage.addContent not support");
}

bool WebStorage::exists(const std::string&, const std::string&) {
    throw NotSupportedException("WebStorage.exists not support");
}

Future<Bytes> EncryptedWebStorage::readDownloadedDataAsync(const Future<Bytes>& data) {
    return data.tryMap(decipher);
}

}  // namespace ZuStage
