#pragma once

#include <concepts>
#include <memory>

namespace ZuEngine {

/// Something that stands for one or more subscriptions and can end them.
class IRegistration {
public:
    virtual ~IRegistration() = default;

    virtual void unregister() = 0;
};

/// The nullable, shared handle of a subscription. The subscription ends when the last copy of the handle dies or is
/// overwritten, so store it.
class [[nodiscard]] Registration {
public:
    Registration() = default;
    Registration(std::nullptr_t) {}

    template <std::derived_from<IRegistration> Target>
    Registration(std::shared_ptr<Target> target) : target(std::move(target)) {}

    /// Takes over a group or a map, so that a function can return several subscriptions as one.
    template <std::derived_from<IRegistration> Target>
    Registration(Target&& target) : target(std::make_shared<Target>(std::move(target))) {}

    /// Ends the subscription for every copy of the handle. Harmless on a null or ended one; the handle stays non-null.
    void unregister() const {
        // Releasing a handler's captures may destroy whatever holds this handle.
        if (const auto pinned = target)
            pinned->unregister();
    }

    explicit operator bool() const { return target != nullptr; }
    bool operator==(const Registration&) const = default;

private:
    std::shared_ptr<IRegistration> target;
};

}  // namespace ZuEngine
