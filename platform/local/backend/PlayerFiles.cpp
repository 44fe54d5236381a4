/*
 * Keeps each account's files as database rows and hands out random addresses, held only in memory,
 * through which `serve` reaches them. An upload runs from `initiate` through a PUT to `serve` and
 * ends in `finalize` or `abort`. Until `finalize` copies it over, the staged text sits in
 * `uploads`, and downloads still give the old contents.
 */
#include "platform/local/backend/PlayerFiles.h"

#include "platform/local/backend/RandomToken.h"
#include "platform/local/backend/Refusal.h"

#include <algorithm>
#include <tuple>

namespace Platform {
namespace {

[[noreturn]] void refuseForNothingPending() {
    throw Refusal(BackendErrorCode::NoEntityFileOperationPending, "No upload of the file is pending.");
}

}  // namespace

/// There is one address for each way to each file, so that they do not pile up.
std::string PlayerFiles::grant(Access access) {
    // The map is keyed by address for `serve`, so finding an existing grant means searching the
    // values.
    auto entry = std::ranges::find_if(addresses, [&](const auto& candidate) {
        const Access& held = candidate.second;
        return std::tie(held.method, held.account, held.name) == std::tie(access.method, access.account, access.name);
    });
    if (entry != addresses.end()) {
        // Downloads have upload 0 and so keep their address. If upload 7 was aborted and 8 begins,
        // the address for 7 is dropped and a PUT to it gets 404.
        if (entry->second.upload == access.upload)
            return entry->first;
        addresses.erase(entry);
    }
    return addresses.emplace(fmt::format("{}/{}", baseAddress, randomToken()), std::move(access)).first->first;
}

std::map<std::string, std::string> PlayerFiles::list(const std::string& account) {
    std::map<std::string, std::string> files;
    for (const auto& row : database.query("SELECT name FROM files WHERE account = ?", {account}))
        files.emplace(row.text(0), grant({"GET", account, row.text(0)}));
    return files;
}

std::string PlayerFiles::initiate(const std::string& account, const std::string& name) {
    // An ignored insert returns no row, which is how an upload that is already pending shows
    // itself.
    const auto upload =
        database.first("INSERT OR IGNORE INTO uploads (account, name) VALUES (?, ?) RETURNING id", {account, name});
    if (!upload)
        throw Refusal(BackendErrorCode::EntityFileOperationPending, "An upload of the file is pending.");
    return grant({"PUT", account, name, upload->integer(0)});
}

void PlayerFiles::abort(const std::string& account, const std::string& name) {
    if (database.execute("DELETE FROM uploads WHERE account = ? AND name = ?", {account, name}) == 0)
        refuseForNothingPending();
}

void PlayerFiles::finalize(const std::string& account, const std::string& name) {
    const int published = database.execute("INSERT OR REPLACE INTO files (account, name, contents) "
                                           "SELECT account, name, contents FROM uploads "
                                           "WHERE account = ? AND name = ? AND contents IS NOT NULL",
                                           {account, name});
    // Must follow the copy, as it deletes the staged row. It also refuses when no upload was
    // pending, so the refusal below means one was pending but had no contents.
    abort(account, name);
    if (published == 0)
        throw Refusal(BackendErrorCode::FileNotFound, "Nothing has been put to the upload's address.");
}

HttpResponse PlayerFiles::serve(const HttpRequest& request) {
    const auto found = addresses.find(request.url);
    if (found == addresses.end())
        return HttpResponse::withStatus(404);
    const Access& access = found->second;
    if (request.method != access.method)
        return HttpResponse::withStatus(405);

    if (access.method == "PUT") {
        // Matching by id keeps a late PUT from reaching a newer upload of the same name.
        const int staged = database.execute("UPDATE uploads SET contents = ? WHERE id = ?",
                                            {request.body.value_or(""), access.upload});
        return HttpResponse::withStatus(staged > 0 ? 200 : 404);
    }
    const auto file =
        database.first("SELECT contents FROM files WHERE account = ? AND name = ?", {access.account, access.name});
    return file ? HttpResponse::withStatus(200, file->text(0)) : HttpResponse::withStatus(404);
}

}  // namespace Platform
