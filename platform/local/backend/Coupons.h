#pragma once

#include "platform/local/backend/Database.h"
#include "platform/net/HttpMessage.h"

namespace Platform {

/// The coupon service of the local backend: "/createPackage" and "/redeemPackage". A reusable code can be redeemed any
/// number of times, and any other once in all.
class Coupons {
public:
    static constexpr const char* baseAddress = "local://coupons";

    Coupons(Database& database, std::filesystem::path tokenFile)
        : database(database), tokenFile(std::move(tokenFile)) {}

    /// What "Authorization" must hold. It is made on first use, in a file that only its owner can read. Throws
    /// IOException.
    std::string token() const;

    HttpResponse serve(const HttpRequest& request);

private:
    HttpResponse createPackage(const std::string& body);
    HttpResponse redeemPackage(const std::string& body);

    Database& database;
    std::filesystem::path tokenFile;
};

}  // namespace Platform
