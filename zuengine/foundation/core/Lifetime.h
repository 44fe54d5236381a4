#pragma once

#include <memory>

namespace ZuEngine {

/// As a member, lets deferred callbacks ask whether their object is still there, however that object is owned.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    /// Expires with this member. Locking it does not keep the object alive.
    template <class T>
    std::weak_ptr<T> watch(T* object) const {
        return std::shared_ptr<T>(token, object);
    }

private:
    std::shared_ptr<const void> token = std::make_shared<char>();
};

}  // namespace ZuEngine
