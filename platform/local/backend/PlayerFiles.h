#pragma once

#include "platform/local/backend/Database.h"
#include "platform/net/HttpMessage.h"

#include <map>

namespace Platform {

/// The local backend's files of each account. An upload is staged beside the file, which only finalizing replaces. What
/// cannot be done throws a Refusal.
class PlayerFiles {
public:
    /// Every address lies beneath this one. They are good for as long as this process runs.
    static constexpr const char* baseAddress = "local://files";

    explicit PlayerFiles(Database& database) : database(database) {}

    /// The download address of each file, by its name.
    std::map<std::string, std::string> list(const std::string& account);
    /// Gives the upload address.
    std::string initiate(const std::string& account, const std::string& name);
    void abort(const std::string& account, const std::string& name);
    void finalize(const std::string& account, const std::string& name);

    /// A GET of a download address, or a PUT to an upload address.
    HttpResponse serve(const HttpRequest& request);

private:
    struct Access {
        std::string method, account, name;
        std::int64_t upload = 0;  // which one a PUT belongs to
    };

    std::string grant(Access access);

    Database& database;
    std::map<std::string, Access> addresses;
};

}  // namespace Platform
