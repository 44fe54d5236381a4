#pragma once

#include "game/Prelude.h"
#include "zuengine/events/Registration.h"
#include "zustage/ui/core/panels/AnimatedPopupUIPanelElement.h"
#include "zustage/ui/lists/UISequence.h"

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

private:
    HelpPopupUIPanel();

    void fill(const std::string& section, const char* path);

    ButtonElement& cancelBtn = attach<ButtonElement>("cancel", [this] { hidePanel(); });
};

}  // namespace Kestin::Orvale
