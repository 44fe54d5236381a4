/*
 * Opens the game's store page and runs the review flow inside the app. init() must supply the id
 * before a link can open, but the review flow does not use it. That flow has two steps, a request
 * for review info and a launch with it, each turned from a service callback into a future. The two
 * kept futures let callers share one request and stop a second launch while one is under way.
 */
#include "game/persistence/appstore/ZuStoreManager.h"

#include "platform/device/Settings.h"
#include "platform/services/Service.h"
#include "platform/services/store/IAppReview.h"
#include "zuengine/concurrent/Futures.h"
#include "zuengine/concurrent/Promise.h"
#include "zuengine/foundation/logging/Logging.h"

namespace Kestin::Orvale {
namespace {

const Setting<std::string> storeSite("storeSite", "https://store.invalid", "the address of the store's web site");

IAppReview& store() {
    return Service<IAppReview>::get();
}

/// Adds the store's own app, and its review flow, to the web page.
class GooglePlayStoreManager final : public DummyStoreManager {
public:
    void openStoreReviewURL() override { openWithId("market://details"); }

    Future<bool> openInAppReview() override {
        return requestReview().flatmap([this](const std::string& reviewInfo) { return launchReview(reviewInfo); });
    }

private:
    /// The answer, even a refusal, stands until a flow has been launched.
    Future<std::string> requestReview() {
        if (!reviewRequest) {
            const Promise<std::string> requestReviewPromise;
            // Stored before the service is asked, so a further call finds this request instead of
            // making another.
            reviewRequest = requestReviewPromise.future();
            store().requestReviewFlow([requestReviewPromise](ReviewErrorCode code, const std::string& reviewInfo) {
                settle(requestReviewPromise, code, reviewInfo);
            });
        }
        return reviewRequest;
    }

    Future<bool> launchReview(const std::string& reviewInfo) {
        // Only one flow runs at a time; a second call fails, which sends its caller to the review
        // page.
        if (reviewLaunch && !reviewLaunch.isCompleted())
            return Futures::failure("In-app Review already launching");
        const Promise<bool> launchReviewPromise;
        reviewLaunch = launchReviewPromise.future();
        store().launchReviewFlow(reviewInfo, [=](ReviewErrorCode code) { settle(launchReviewPromise, code, true); });
        // The info has been used, so the next review asks for a new one.
        reviewRequest = nullptr;
        return reviewLaunch;
    }

    template <class T>
    static void settle(const Promise<T>& promise, ReviewErrorCode code, T result) {
        if (code == ReviewErrorCode::NoError)
            promise.resolve(std::move(result));
        else
            promise.reject(toText(code));
    }

    Future<std::string> reviewRequest;
    Future<bool> reviewLaunch;
};

}  // namespace

void DummyStoreManager::openStoreURL() {
    openWithId(storeSite.value() + "/store/apps/details");
}

// Fails at once, so callers take their fallback.
Future<bool> DummyStoreManager::openInAppReview() {
    return Futures::failure("Open In-app Review Failed: Editor Environment");
}

void DummyStoreManager::openWithId(const std::string& address) const {
    if (appID.empty())
        Logging::logWarning("Store Manager not initialized");
    else
        store().openStoreLink(address + "?id=" + appID);
}

IZuStoreManager& ZuStoreManager::instance() {
    static auto& manager = *new GooglePlayStoreManager;
    return manager;
}

}  // namespace Kestin::Orvale
