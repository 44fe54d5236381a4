#pragma once

#include "zustage/ui/binders/NameList.h"
#include "zustage/ui/core/WidgetBinder.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ZuStage {

/// The base of the binders that pick a look by the "state" property, from a table that is set on the template. T is
/// what one entry of the table holds.
template <class T>
class WidgetStatefulBase : public WidgetBinder {
public:
    struct Entry {
        std::vector<std::string> states;
        T value;

        bool serves(std::string_view state) const { return std::ranges::find(states, state) != states.end(); }
    };
    using StateDict = std::vector<Entry>;

    /// Built once, when the binder is created or the table is first asked for.
    const StateDict& getStateDict() {
        if (!stateDict)
            stateDict = generateStateDict();
        return *stateDict;
    }

    /// The value's text is the state's name.
    void changeState(const Value& value) {
        const std::string state = value.toString();
        currentState_ = state;
        doChangeState(state);
        if (const auto handler = onStateChange)
            handler();
    }
    const std::string& currentState() const { return currentState_; }

    std::function<void()> onStateChange;

protected:
    void onCreate() override { getStateDict(); }
    void monitorProperties() override {
        WidgetBinder::monitorProperties();
        monitorProperty(stateProperty(), &WidgetStatefulBase::changeState);
    }
    /// The property whose text names the state.
    virtual std::string_view stateProperty() const { return BinderProperty::state; }

    virtual StateDict generateStateDict() = 0;
    virtual void doChangeState(const std::string& state) = 0;

    /// What the first entry that serves the state holds, or null.
    const T* findState(std::string_view state) {
        for (const Entry& entry : getStateDict())
            if (entry.serves(state))
                return &entry.value;
        return nullptr;
    }

    /// The table of a template's list, whose rows name their states in `stateName`.
    template <class Row, class Payload>
    static StateDict tableOf(const std::vector<Row>& rows, Payload Row::*payload) {
        StateDict table;
        for (const Row& row : rows)
            table.push_back({splitNameList(row.stateName), row.*payload});
        return table;
    }

private:
    std::optional<StateDict> stateDict;
    std::string currentState_;
};

}  // namespace ZuStage
