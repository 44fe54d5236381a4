#pragma once

#include "platform/local/backend/Database.h"
#include "platform/services/backend/BackendMessages.h"

namespace Platform {

/// The local backend's accounts: the ways into them, their names, and who has referred whom. What cannot be done throws
/// a Refusal.
class Accounts {
public:
    enum class Referral { Redeemed = 0, UnknownCode = 1, OwnCode = 2, AlreadyReferred = 3 };

    explicit Accounts(Database& database) : database(database) {}

    /// The id of the account that holds the identity.
    std::string logIn(const Identity& identity, bool createAccount);
    /// An account may have any number of devices, but one identity of each other kind: a forced link replaces that.
    void link(const std::string& account, const Identity& identity, bool force);
    /// With a credential only that identity, else all of the kind. Nothing need be linked, so that an unlinking which
    /// broke off halfway can be repeated.
    void unlink(const std::string& account, IdentityKind kind, const std::optional<std::string>& credential);
    UserAccountInfo info(const std::string& account);

    BackendProfile profile(const std::string& account);
    void rename(const std::string& account, const std::string& displayName);

    Referral redeemReferral(const std::string& account, const std::string& referrer);
    /// Those of the keys that the account has.
    BackendData readOnlyData(const std::string& account, const std::vector<std::string>& keys);

    static bool isDevice(IdentityKind kind) {
        return kind == IdentityKind::AndroidDevice || kind == IdentityKind::IOSDevice;
    }

private:
    std::optional<std::string> holderOf(const Identity& identity);

    Database& database;
};

}  // namespace Platform
