/*
 * Keeps accounts, identities and referrals in the database, and answers questions about them. An
 * identity is a pair of kind and credential that leads to one account at most, and logIn() and
 * link() both look it up through holderOf() before they write. The methods open no transaction
 * themselves: the caller must run them inside Database::transaction(), which also undoes a
 * half-done change when a Refusal is thrown.
 */
#include "platform/local/backend/Accounts.h"

#include "platform/local/backend/RandomToken.h"
#include "platform/local/backend/Refusal.h"
#include "zuengine/foundation/core/Utf8.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Platform {
namespace {

using enum BackendErrorCode;

constexpr std::size_t accountIdLength = 16;
constexpr int shortestName = 5;
constexpr int longestName = 25;
constexpr std::string_view sharedName = "NoName";
constexpr const char* referralsKey = "Referrals";

// The enum's number is what the file stores, so renumbering IdentityKind would change the meaning
// of existing rows.
std::int64_t stored(IdentityKind kind) {
    return static_cast<std::int64_t>(kind);
}

}  // namespace

std::optional<std::string> Accounts::holderOf(const Identity& identity) {
    // An empty credential would be one key shared by everybody who sends none.
    if (identity.credential.empty())
        throw Refusal(InvalidRequest, "The identity is empty.");
    const auto row = database.first("SELECT account FROM identities WHERE kind = ? AND credential = ?",
                                    {stored(identity.kind), identity.credential});
    return row ? std::optional(row->text(0)) : std::nullopt;
}

std::string Accounts::logIn(const Identity& identity, bool createAccount) {
    if (const auto account = holderOf(identity))
        return *account;
    if (!createAccount)
        throw Refusal(AccountNotFound, "No account has this identity.");
    const std::string account = randomToken(accountIdLength);
    database.execute("INSERT INTO accounts (id) VALUES (?)", {account});
    // This cannot be refused: nobody holds the identity, and the new account has none yet.
    link(account, identity, false);
    return account;
}

void Accounts::link(const std::string& account, const Identity& identity, bool force) {
    const auto holder = holderOf(identity);
    // No holder compares unequal to an account. Linking what is already linked changes nothing.
    if (holder == account)
        return;
    const bool replacesOwn = !isDevice(identity.kind) && info(account).linked.contains(identity.kind);
    if (!force && (holder || replacesOwn))
        throw Refusal(AlreadyLinked, holder ? "Another account has this identity." : "The account has another.");
    // The table's key is kind and credential, so the REPLACE below would leave the account's old
    // identity of this kind in place beside the new one.
    if (replacesOwn)
        unlink(account, identity.kind, std::nullopt);
    // If account A holds the identity and B links it by force, this row passes to B; A keeps its
    // other identities.
    database.execute("INSERT OR REPLACE INTO identities (kind, credential, account) VALUES (?, ?, ?)",
                     {stored(identity.kind), identity.credential, account});
}

void Accounts::unlink(const std::string& account, IdentityKind kind, const std::optional<std::string>& credential) {
    if (credential)
        database.execute("DELETE FROM identities WHERE account = ? AND kind = ? AND credential = ?",
                         {account, stored(kind), *credential});
    else
        database.execute("DELETE FROM identities WHERE account = ? AND kind = ?", {account, stored(kind)});
}

UserAccountInfo Accounts::info(const std::string& account) {
    UserAccountInfo info{.PlayFabId = account};
    for (const auto& row : database.query("SELECT kind FROM identities WHERE account = ?", {account}))
        info.linked.insert(static_cast<IdentityKind>(row.integer(0)));
    return info;
}

BackendProfile Accounts::profile(const std::string& account) {
    const auto row = database.first("SELECT name FROM accounts WHERE id = ?", {account});
    // An account that was not yet named still has a row, with the empty name.
    if (!row)
        throw Refusal(AccountNotFound, "The account is gone.");
    return {account, row->text(0)};
}

void Accounts::rename(const std::string& account, const std::string& displayName) {
    const int length = ZuEngine::Utf8::length(displayName);
    if (length < shortestName || length > longestName)
        throw Refusal(InvalidRequest, fmt::format("A name has {} to {} characters.", shortestName, longestName));
    // Case is ignored, so "Robin" and "robin" clash, but an account may change the case of its own
    // name. The exemption is exact: "noname" is looked up like other names, and clashes once
    // somebody is called "NoName".
    if (displayName != sharedName &&
        database.first("SELECT 1 FROM accounts WHERE name = ? COLLATE NOCASE AND id != ?", {displayName, account}))
        throw Refusal(NameNotAvailable, "Another account has this name.");
    database.execute("UPDATE accounts SET name = ? WHERE id = ?", {displayName, account});
}

Accounts::Referral Accounts::redeemReferral(const std::string& account, const std::string& referrer) {
    if (referrer == account)
        return Referral::OwnCode;
    if (!database.first("SELECT 1 FROM accounts WHERE id = ?", {referrer}))
        return Referral::UnknownCode;
    // The test for an earlier referrer is part of the update, so the first referral stands and a
    // second one changes no row.
    const int changed =
        database.execute("UPDATE accounts SET referrer = ? WHERE id = ? AND referrer IS NULL", {referrer, account});
    return changed > 0 ? Referral::Redeemed : Referral::AlreadyReferred;
}

BackendData Accounts::readOnlyData(const std::string& account, const std::vector<std::string>& keys) {
    // This is the one key known here; others are left out of the answer without an error.
    if (std::ranges::find(keys, referralsKey) == keys.end())
        return {};
    // Starts as null, which counts as empty, and turns into an array at the first push_back. The
    // ids follow the order in which the referred accounts were created, not that of the
    // redemptions.
    nlohmann::json referred;
    for (const auto& row : database.query("SELECT id FROM accounts WHERE referrer = ? ORDER BY rowid", {account}))
        referred.push_back(row.text(0));
    return referred.empty() ? BackendData() : BackendData{{referralsKey, referred.dump()}};
}

}  // namespace Platform
