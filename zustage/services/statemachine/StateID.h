#pragma once

#include <cstddef>
#include <string>
#include <typeinfo>

namespace ZuStage {

/// Names a state of a SceneStateMachine. Each kind of machine derives a class and keeps one constant for each state.
/// The numbers are indices into the machine's list, so they are small and not negative.
class StateID {
public:
    explicit StateID(int id) : id_(id) {}
    virtual ~StateID() = default;

    int id() const { return id_; }

    /// The ids of two kinds of machine differ even where their numbers agree.
    bool operator==(const StateID& other) const { return id_ == other.id_ && typeid(*this) == typeid(other); }
    std::size_t hash() const { return static_cast<std::size_t>(id_); }
    virtual std::string toString() const { return "StateID: " + std::to_string(id_); }

private:
    int id_;
};

}  // namespace ZuStage
