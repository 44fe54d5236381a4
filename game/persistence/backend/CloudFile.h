#pragma once

#include "game/Prelude.h"
#include "platform/services/backend/BackendClient.h"
#include "zuengine/concurrent/Future.h"

#include <optional>
#include <string>

namespace Kestin::Orvale {

/// One file of one account on the backend. It stays with the account that the client had when this was made, so that a
/// change of account in mid-transfer cannot send one player's progress to another's file.
class CloudFile {
public:
    CloudFile(const BackendClient& owner, std::string fileKey);

    /// None if the account has no such file.
    Future<std::optional<std::string>> download() const;
    /// Takes the place of an upload that is pending. Unless it succeeds, the file is as it was.
    Future<> upload(const std::string& text) const;

private:
    /// Gives the address to put the contents to.
    Future<std::string> initiateUploadData() const;
    Future<> putData(const std::string& address, const std::string& text) const;
    /// False if nothing was pending.
    Future<bool> abortUploadData() const;

    BackendClient client;
    std::string fileKey;
};

}  // namespace Kestin::Orvale
