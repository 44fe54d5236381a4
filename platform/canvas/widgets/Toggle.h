#pragma once

#include "platform/canvas/Selectable.h"
#include "zuengine/events/SmartEvent.h"

#include <vector>

namespace Platform {

class Toggle;

/// Keeps at most one of its enabled toggles on.
class ToggleGroup : public Component {
public:
    /// Otherwise the toggle that is on goes off only by another going on.
    void setAllowSwitchOff(bool allow) { allowSwitchOff_ = allow; }
    Toggle* activeToggle() const;

private:
    friend class Toggle;

    bool allowSwitchOff_ = false;
    std::vector<Handle<Toggle>> members;

    DESCRIBE_FIELDS(ToggleGroup, (Component), allowSwitchOff_)
};

/// A widget that a click switches on and off. It shows one object while it is on and another while it is off.
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    bool isOn() const { return isOn_; }
    void setIsOn(bool on);
    const ZuEngine::Event<bool>& onValueChanged() const { return valueChanged; }

    void setGroup(ToggleGroup* group);
    void setLooks(SceneObject* whileOn, SceneObject* whileOff);

    void onPointerClick(PointerEvent& event) override;
    void onSubmit() override;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void apply(bool on);
    void showValue();
    void joinGroup();
    void leaveGroup();
    void switchOthersOff();

    bool isOn_ = false;
    Handle<SceneObject> whileOn_, whileOff_;
    Handle<ToggleGroup> group_;
    ZuEngine::SmartEvent<bool> valueChanged;

    DESCRIBE_FIELDS(Toggle, (Selectable), isOn_, whileOn_, whileOff_, group_)
};

}  // namespace Platform
