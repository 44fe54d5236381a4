#pragma once

#include "zuengine/concurrent/FutureControl.h"
#include "zuengine/foundation/core/Text.h"
#include "zustage/services/statemachine/StateParam.h"
#include "zustage/ui/core/UIElement.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace ZuStage {

class ButtonElement;

/// The model of one screen, which UIRoot pairs with the template at its path. It starts hidden, and its template is
/// loaded by the first show.
class UIPanelElement : public UIElement {
public:
    /// The previous state of a show from outside the game flow.
    static constexpr int noPreviousState = -1;

    static void setIsLowSpec(bool lowSpec) { isLowSpec = lowSpec; }

    void initialize(std::string panelPath) { panelPath_ = std::move(panelPath); }
    const std::string& panelPath() const { return panelPath_; }
    /// Whether hiding destroys the template's instance. The properties stay, and are shown again by the next one.
    bool destructible() const { return isLowSpec && destructibleInLowSpec(); }

    /// Of several shows that wait for the template, only the last reaches `onPanelShown`.
    void showPanel(StateParamPtr param = nullptr, int prevState = noPreviousState);
    virtual void hidePanel();
    /// The back key on this screen while no popup takes it: a page that the screen has opened within itself, such as a
    /// list's detail or a result over the screen, goes back to the page before it, as its own back button would.
    /// Gives false on the first page, where the key leaves the screen.
    virtual bool goBackAPage() { return false; }

    /// Hides `beneath`, a button of the screen under this panel that would stand where this panel's own close does,
    /// until this panel has really hidden, or cannot come. A button that is already hidden is left alone.
    void hideWhileShown(ButtonElement& beneath);

protected:
    UIPanelElement();

    /// The sprite atlas to load before the panel is shown, if any.
    virtual std::string atlasPath() const { return {}; }
    virtual bool destructibleInLowSpec() const { return false; }
    /// Whether the template's instance is bound to the panel; not while the first show, or one after a low-spec hide,
    /// waits for it.
    bool templateLoaded() const { return loaded; }
    /// A show waits for the template, or for the sprite atlas that comes before it.
    bool awaitingTemplate() const { return !scopeSetter.isCompleted(); }
    /// The last show was asked for in the frame that is running.
    bool shownInThisFrame() const;
    /// The last show was asked for by the player's input, though its template may have come later.
    bool askedAtInput() const { return askedAtInput_; }
    /// The panel is enabled and bound to its template. Runs inside `showPanel` if that has been loaded.
    virtual void onPanelShown(const StateParamPtr& /*param*/, int /*prevState*/) {}
    /// The template, or the sprite atlas before it, of the last show could not be loaded.
    virtual void onShowFailed() {}

    /// Shows again what `hideWhileShown` hid; every hide and failed show does.
    void showBeneath();
    /// What `hideWhileShown` hid, handed over so that a hide that is followed at once by the next show of the same
    /// panel leaves it hidden: give it back with `keepBeneath` after that hide.
    std::vector<ButtonElement*> takeBeneath() { return std::exchange(hiddenBeneath, {}); }
    void keepBeneath(std::vector<ButtonElement*> beneath);

private:
    static inline bool isLowSpec = false;

    std::string panelPath_;
    ZuEngine::FutureControl<> scopeSetter;
    std::vector<ButtonElement*> hiddenBeneath;  // of screens, which live as long as the game
    std::int64_t shownInFrame = -1;
    bool askedAtInput_ = false;
    bool loaded = false;
};

/// A panel that publishes the name of an enumerator as "state".
template <class T>
class StatefulUIPanelElement : public UIPanelElement {
public:
    T currentState() const { return currentState_; }
    void setCurrentState(T state) {
        currentState_ = state;
        setProperty(BinderProperty::state, ZuEngine::toText(state));
    }

private:
    T currentState_{};
};

}  // namespace ZuStage
