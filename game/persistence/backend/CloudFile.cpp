/*
 * Moves one text between the game and the backend's file store. A download asks the backend for an
 * address and fetches from it; an upload asks for an address, puts the text there and then tells
 * the backend that it is complete. An upload left pending blocks the next one, so it is aborted
 * both when a new upload runs into it and when a put fails. The upload steps capture a copy of the
 * whole object, so they still have their client and key when the caller's CloudFile is gone.
 */
#include "game/persistence/backend/CloudFile.h"

#include "game/persistence/backend/ZuPlayFab.h"
#include "game/persistence/backend/ZuPlayFabException.h"
#include "platform/net/Http.h"
#include "zuengine/concurrent/Futures.h"
#include "zuengine/foundation/logging/Logging.h"
#include "zustage/concurrent/executor/AsyncOperationExtension.h"

namespace Kestin::Orvale {
namespace {

constexpr std::chrono::seconds transferTimeout{30};

// Turns a failed transfer into an error fit for the player: a connection error becomes
// NetworkError, and an error answer from the server becomes HttpError.
std::string takeBody(const std::shared_ptr<HttpTransfer>& transfer) {
    const HttpResponse& response = transfer->response();
    if (response.result == HttpResult::ConnectionError) {
        // Without a network a transfer fails as the game expects, and its caller tells of it in the game's words.
        if (!response.noNetwork)
            Logging::logError(response.error);
        throw LocalizedException::NetworkError();
    }
    if (response.result == HttpResult::ProtocolError) {
        // The server's own words go to the log, as the error thrown next does not carry them.
        Logging::logException(std::make_exception_ptr(Exception(response.error + response.body)));
        throw LocalizedException::HttpError();
    }
    return transfer->takeBody();
}

Future<std::string> transfer(HttpRequest request) {
    request.timeout = transferTimeout;
    return AsyncOperationExtension::future(Http::send(std::move(request)), takeBody);
}

}  // namespace

CloudFile::CloudFile(const BackendClient& owner, std::string fileKey) : fileKey(std::move(fileKey)) {
    // Takes over the owner's login as it is now into a client of its own, instead of using the
    // owner's client.
    client.authenticationContext() = owner.authenticationContext();
}

Future<std::optional<std::string>> CloudFile::download() const {
    using Contents = std::optional<std::string>;
    return ZuPlayFab::getDownloadDataURL(client, fileKey).flatmap([](const std::string& address) {
        // An empty address means that there is no file. A file that exists but is empty gives an
        // empty text instead, so the two can be told apart.
        if (address.empty())
            return Futures::success(Contents());
        Logging::log("webRequest GET ***");
        return transfer({.url = address}).map([](const std::string& body) { return Contents(body); });
    });
}

Future<> CloudFile::upload(const std::string& text) const {
    // A failure skips the steps after it, so the backend is told of completion only when the
    // contents have been put.
    return initiateUploadData()
        .flatmap([file = *this, text](const std::string& address) { return file.putData(address, text); })
        .flatmap([file = *this] { return ZuPlayFab::completeUploadData(file.client, file.fileKey); });
}

Future<std::string> CloudFile::initiateUploadData() const {
    return ZuPlayFab::getUploadDataURL(client, fileKey)
        .recoverWith([file = *this](const std::exception_ptr& failure) -> Future<std::string> {
            if (!ZuPlayFabException::hasCode(failure, BackendErrorCode::EntityFileOperationPending))
                return Futures::failure(failure);
            Logging::logWarning(describe(failure));
            // Starts over whether the abort gave true or false, since in both cases nothing is
            // pending any more. The new try has the same recovery, in case another upload has
            // become pending meanwhile.
            return file.abortUploadData().flatmap([file] { return file.initiateUploadData(); });
        });
}

Future<> CloudFile::putData(const std::string& address, const std::string& text) const {
    Logging::log("webRequest PUT *** " + text);
    return transfer({.method = "PUT", .url = address, .body = text})
        .asAny()
        .recoverWith([file = *this](const std::exception_ptr& failure) {
            // Clears the pending upload, then still fails with the error of the put. If the abort
            // fails too, its error is the one the caller gets.
            return file.abortUploadData().flatmap([failure] { return Futures::failure(failure); });
        });
}

Future<bool> CloudFile::abortUploadData() const {
    Logging::logWarning("Aborting Data Upload");
    return ZuPlayFab::abortFileUpload(client, fileKey)
        .map([] { return true; })
        .recoverWith([](const std::exception_ptr& failure) {
            // Nothing pending is the state that the abort was meant to reach, so this code counts
            // as an answer and not as a failure.
            return ZuPlayFabException::hasCode(failure, BackendErrorCode::NoEntityFileOperationPending)
                       ? Futures::sFalse()
                       : Futures::failure<bool>(failure);
        });
}

}  // namespace Kestin::Orvale
