#pragma once

#include "platform/canvas/layout/Layout.h"

namespace Platform {

/// The base of the components that take part in layout: it marks the layout dirty whenever they come, go, move or are
/// resized.
class LayoutComponent : public Component {
public:
    static constexpr bool needsRect = true;

protected:
    void markDirty() { Layout::markDirty(*this); }

    template <class T>
    void change(T& setting, const T& value) {
        if (std::exchange(setting, value) != value)
            markDirty();
    }

    /// An override must call these.
    void onEnable() override { markDirty(); }
    void onDisable() override { markDirty(); }
    void onParentChanged() override { markDirty(); }
    void onRectChanged() override {
        if (enabled())
            markDirty();
    }

    DESCRIBE_FIELDS(LayoutComponent, (Component))
};

}  // namespace Platform
