#pragma once

#include "game/Prelude.h"
#include "zuengine/concurrent/Future.h"

#include <string>

namespace Kestin::Orvale {

/// The game's page in the store, and the ways to review it there.
class IZuStoreManager {
public:
    virtual ~IZuStoreManager() = default;

    virtual void init(const std::string& appID) = 0;
    virtual void openStoreURL() = 0;
    virtual void openStoreReviewURL() = 0;
    /// When this fails, open the review page instead.
    virtual Future<bool> openInAppReview() = 0;
};

/// Knows only the store's web page.
class DummyStoreManager : public IZuStoreManager {
public:
    void init(const std::string& id) override { appID = id; }
    void openStoreURL() override;
    void openStoreReviewURL() override { openStoreURL(); }
    Future<bool> openInAppReview() override;

protected:
    /// Opens the address with the game's id as its query.
    void openWithId(const std::string& address) const;

private:
    std::string appID;
};

namespace ZuStoreManager {

IZuStoreManager& instance();

}
}  // namespace Kestin::Orvale
