/*
 * Declares the bottom bar and its buttons. A button's state doubles as its selection: selecting it
 * sets the active state, and isSelected reads that state back, so there is no second flag to keep
 * in step. The bar's toggler works on buttons through that interface.
 */
#pragma once

#include "game/Prelude.h"
#include "zustage/ui/elements/ISelectableElement.h"
#include "zustage/ui/elements/SelectionHandlers.h"
#include "zustage/ui/elements/StateButtonElement.h"
#include "zustage/ui/elements/TweenElement.h"

namespace Kestin::Orvale {

BOOST_DEFINE_ENUM_CLASS(ButtonState, normal, hover, active)

/// A destination in the bottom bar.
class BottomButtonElement final : public StateButtonElement<ButtonState>, public ISelectableElement {
public:
    static constexpr char SELECTED_TWEEN_ID[] = "selected";

    BottomButtonElement();

    void setCurrentState(ButtonState state) override;
    bool isSelected() const override { return currentState() == ButtonState::active; }
    void setIsSelected(bool selected) override {
        setCurrentState(selected ? ButtonState::active : ButtonState::normal);
    }

private:
    TweenElement& tween = attach<TweenElement>();
};

/// The bar of the five main destinations, with the open one marked.
class BottomUIElement final : public UIElement {
public:
    BottomUIElement();

    void showPanel();

private:
    BottomButtonElement& attachButton(std::string_view pathName, Action open);
    void onClickAdBoost();

    SelectionToggler<BottomButtonElement> toggler;
    // Kept as members because showPanel has to mark these two again; the other buttons are needed
    // only while the constructor attaches them.
    BottomButtonElement& itemButton;
    BottomButtonElement& overviewButton;
};

}  // namespace Kestin::Orvale
