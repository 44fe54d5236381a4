#pragma once

#include "game/Prelude.h"
#include "zustage/services/assets/pools/Recyclable.h"

#include <string>

namespace Platform {
class Skeleton;
}

namespace Kestin::Orvale {

/// A pooled figure that only stands in the world: the manager of the warehouse or of the bank.
class SkeletonController final : public SimpleRecyclable {
public:
    void setSkin(const std::string& skin);

private:
    void onCreate() override;

    Handle<Skeleton> skeleton;
};

}  // namespace Kestin::Orvale
