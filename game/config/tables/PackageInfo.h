#pragma once

#include "game/config/core/InfoManager.h"

#include <string>

namespace Kestin::Orvale {

struct ProductInfo;

/// One limited-time offer in a chain of them.
struct PackageInfo {
    std::string key;
    std::string purchasedNext;
    std::string rejectedNext;
    std::string productId;
    std::string templateName;
    std::string coolDown;    // the pause before the next offer
    std::string effectTime;  // how long this one stays open
    bool active = false;
    std::string triggerIf;  // unused

    /// The entry object sets this to its debug flag: offers then come and go within seconds.
    static inline bool useDebugDurations = false;

    // In seconds.
    int getCoolDown() const;
    int getEffectTime() const;

    // Null at the end of the chain.
    const PackageInfo* nextPurchasedInfo() const;
    const PackageInfo* nextRejectedInfo() const;

    const ProductInfo* productInfo() const;
};
BOOST_DESCRIBE_STRUCT(PackageInfo, (),
                      (key, purchasedNext, rejectedNext, productId, templateName, coolDown, effectTime, active,
                       triggerIf))

class PackageInfoManager : public ConfigInfoManager<PackageInfoManager, PackageInfo, &PackageInfo::key> {};

}  // namespace Kestin::Orvale
