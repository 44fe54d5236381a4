#pragma once

#include <boost/describe/enum.hpp>

#include <functional>
#include <string>

namespace Platform {

BOOST_DEFINE_ENUM_CLASS(ReviewErrorCode, NoError, ErrorRequestingFlow, ErrorLaunchingFlow, PlayStoreNotFound)

/// The game's page in the store, and the store's own way of asking for a review.
class IAppReview {
public:
    virtual ~IAppReview() = default;

    virtual void openStoreLink(const std::string& address) = 0;

    /// The review information is good for one launch.
    virtual void requestReviewFlow(std::function<void(ReviewErrorCode, const std::string& reviewInfo)> onDone) = 0;
    virtual void launchReviewFlow(const std::string& reviewInfo, std::function<void(ReviewErrorCode)> onDone) = 0;
};

}  // namespace Platform
