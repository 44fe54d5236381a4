#pragma once

#include "game/Prelude.h"
#include "zuengine/concurrent/Future.h"
#include "zustage/ui/core/panels/PopupPanelElement.h"
#include "zustage/ui/elements/StateControl.h"

#include <string>

namespace Kestin::Orvale {

/// Lies over the screen while the game talks to the backend, saves or loads. It takes all taps and the back key, but
/// for those of a question that opens over it, such as a sign-in's.
class LoadingPopupUIPanel final : public PopupPanelElement {
public:
    static constexpr char templatePath[] = "UI/Popup/loading_popup_panel";

    static LoadingPopupUIPanel& instance();

    /// The caller hides it again.
    void inquire(const std::string& textKey, bool transparent);
    /// It hides itself when the future completes, however that ends.
    void monitor(const Future<>& future, const std::string& textKey);
    void hidePanel() override;

    bool transparent() const { return backdrop.currentState(); }
    void setTransparent(bool transparent);

private:
    LoadingPopupUIPanel() = default;

    void onPanelShown(const StateParamPtr& param, int prevState) override;
    bool busy() const override { return true; }
    void show(const std::string& textKey);

    StateControl<bool>& backdrop = attach<StateControl<bool>>("", false);
};

}  // namespace Kestin::Orvale
