#pragma once

#include "zuengine/foundation/core/Relay.h"
#include "zustage/ui/elements/ButtonElement.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ZuStage {

// The elements of widgets that hold a value. A widget echoes what it is given; only real changes reach the handlers.

class ToggleElement : public SelectableElement {
public:
    ToggleElement();

    bool currentValue() const { return currentValue_; }
    /// Calls no handler.
    void setCurrentValue(bool value);

    std::function<void(bool)> onToggle;

protected:
    /// The player changed the value. Runs before `onToggle`.
    virtual void onToggle_(bool /*value*/) {}

private:
    bool currentValue_ = false;
};

/// Starts at 0, in the range from 0 to 1.
class SliderElement : public SelectableElement {
public:
    SliderElement();

    float currentValue() const { return currentValue_; }
    void setMinMax(float min, float max);
    /// With `useCallback`, the widget's echo counts as a change.
    virtual void setSliderValue(float value, bool useCallback);

    std::function<void(float)> onSliderChanged;

private:
    float currentValue_ = 0;
};

/// A text field.
class ValueInputElement : public ButtonElement {
public:
    ValueInputElement();
    explicit ValueInputElement(const std::string& defaultText);

    std::string currentValue() const { return currentValue_.value_or(""); }
    virtual void setValue(const std::string& text);
    void setCharacterLimit(int limit);

    /// Hears the player's changes and those of `setValue`.
    ZuEngine::Relay<std::string> onValueChange;

protected:
    void setCurrentValue(const std::string& text);

private:
    std::optional<std::string> currentValue_;  // the first text is a change, even if it is empty
};

class DropdownElement : public SelectableElement {
public:
    DropdownElement();

    int currentValue() const { return currentValue_; }
    /// Calls no handler.
    void setValue(int index);
    void setOptions(std::vector<std::string> options);

    std::function<void(int)> onOptionChange;

private:
    int currentValue_ = 0;
};

}  // namespace ZuStage
