/*
 * Answers HTTP requests that create and redeem coupons, with the database as the store. serve()
 * checks the token, then the path, then the method, and leaves the body to the method for that
 * path. It has to run inside a database transaction, which LocalBackend::route() provides.
 */
#include "platform/local/backend/Coupons.h"

#include "platform/device/Files.h"
#include "platform/local/backend/RandomToken.h"

#include <nlohmann/json.hpp>

namespace Platform {

using Json = nlohmann::json;

std::string Coupons::token() const {
    std::error_code ignored;  // reading or writing will say what is wrong
    std::string token = std::filesystem::exists(tokenFile, ignored) ? Files::read(tokenFile) : "";
    // Cuts off the line break that is written below, or that an editor left. A file whose first
    // line is empty counts as having no token, and gets a new one.
    token = token.substr(0, token.find_first_of("\r\n"));
    if (token.empty()) {
        token = randomToken();
        std::filesystem::create_directories(tokenFile.parent_path(), ignored);
        Files::writeAtomically(tokenFile, token + '\n');
    }
    return token;
}

HttpResponse Coupons::serve(const HttpRequest& request) {
    const auto authorization = request.headers.find("Authorization");
    // The file is read again for each request that has the header, so a changed token counts from
    // the next request on.
    if (authorization == request.headers.end() || authorization->second != token())
        return HttpResponse::withStatus(401, " The token is wrong.");

    const std::string path = request.url.substr(std::string_view(baseAddress).size());
    if (path != "/createPackage" && path != "/redeemPackage")
        return HttpResponse::withStatus(404);
    if (request.method != "POST")
        return HttpResponse::withStatus(405);
    try {
        const std::string body = request.body.value_or("");
        return path == "/createPackage" ? createPackage(body) : redeemPackage(body);
    } catch (const Json::exception&) {
        return HttpResponse::withStatus(400, " The request is malformed.");
    }
}

HttpResponse Coupons::createPackage(const std::string& body) {
    const Json request = Json::parse(body);
    // at() and get() throw if a field is missing or has the wrong type, which serve() turns into a
    // 400.
    const auto code = request.at("redeemCode").get<std::string>();
    const auto reusable = request.at("reusable").get<bool>();
    const auto rewards = request.at("rewards").get<std::vector<std::string>>();
    if (code.empty())
        return HttpResponse::withStatus(400, " The code is empty.");

    // Built from the fields that were read, so further fields in the request are not stored.
    const std::string package = Json{{"redeemCode", code}, {"reusable", reusable}, {"rewards", rewards}}.dump();
    // An existing code makes this insert nothing: the first package stays, and the answer is 409.
    const int created = database.execute("INSERT OR IGNORE INTO coupons (code, reusable, package) VALUES (?, ?, ?)",
                                         {code, std::int64_t{reusable}, package});
    return created > 0 ? HttpResponse::withStatus(200, package) : HttpResponse::withStatus(409, " The code exists.");
}

HttpResponse Coupons::redeemPackage(const std::string& body) {
    const auto code = Json::parse(body).at("redeemCode").get<std::string>();
    // One statement tests, counts and reads. A code for single use goes from 0 to 1 use; the next
    // attempt matches no row and gets the 404.
    const auto coupon = database.first(
        "UPDATE coupons SET uses = uses + 1 WHERE code = ? AND (reusable OR uses = 0) RETURNING package", {code});
    return coupon ? HttpResponse::withStatus(200, coupon->text(0))
                  : HttpResponse::withStatus(404, " The code is unknown or used up.");
}

}  // namespace Platform
