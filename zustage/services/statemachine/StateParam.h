#pragma once

#include <memory>

namespace ZuStage {

/// What a state is told when it is entered, and what its panel is shown with. Derive through StateParamOf.
class StateParam {
public:
    virtual ~StateParam() = default;

    /// A shallow copy.
    virtual std::shared_ptr<StateParam> Clone() const = 0;
};

using StateParamPtr = std::shared_ptr<StateParam>;

/// Writes Clone: `struct Param : StateParamOf<Param> { ... };`
template <class Derived, class Base = StateParam>
class StateParamOf : public Base {
public:
    using Base::Base;

    StateParamPtr Clone() const override { return std::make_shared<Derived>(static_cast<const Derived&>(*this)); }
};

}  // namespace ZuStage
