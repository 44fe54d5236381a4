#pragma once

#include "game/Prelude.h"
#include "zustage/services/assets/pools/Recyclable.h"

namespace Kestin::Orvale {

/// A pooled effect that ends by itself, or else when the tower is taken down.
class WorldEffect : public SimpleRecyclable {
public:
    void start() override;
    void recycle() override;

protected:
    void onCreate() override { setEnabled(false); }
};

}  // namespace Kestin::Orvale
