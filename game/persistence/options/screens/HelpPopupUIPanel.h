#pragma once

#include "game/Prelude.h"
#include "zuengine/events/Registration.h"
#include "zustage/ui/core/panels/AnimatedPopupUIPanelElement.h"
#include "zustage/ui/lists/UISequence.h"

#include <functional>
#include <string>

namespace Kestin::Orvale {

/// The tips: four sections of paragraphs from the help table. The lists are made once, and follow the language.
class HelpPopupUIPanel final : public AnimatedPopupUIPanelElement {
public:
    /// One paragraph, as "content".
    class HelpElement final : public UIElement {
    public:
        explicit HelpElement(std::string key);

    private:
        void localize();

        std::string key;
        Registration onLocalizationReg;
    };

    static HelpPopupUIPanel& instance();

    /// Shows the popup over a screen, which `onClosing` tells when the popup starts to go.
    void showOver(std::function<void()> onClosing);
    void hidePanel() override;

private:
    HelpPopupUIPanel();

    void fill(const std::string& section, const char* path);

    ButtonElement& cancelBtn = attach<ButtonElement>("cancel", [this] { hidePanel(); });
    std::function<void()> onClosing_;
};

}  // namespace Kestin::Orvale
