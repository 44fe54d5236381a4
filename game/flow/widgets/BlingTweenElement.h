/*
 * Attaches three auto-playing tweens, "bling1" to "bling3", as children and passes the element's
 * own enabled state on to each of them.
 */
#pragma once

#include "game/Prelude.h"
#include "zustage/ui/elements/TweenElement.h"

#include <array>

namespace Kestin::Orvale {

/// Three sparkles that twinkle around a prize.
class BlingTweenElement : public UIElement {
public:
    // The base version is named outright, so this sets the element's own state without the loop
    // over the sparkles.
    BlingTweenElement() { UIElement::setEnabled(true); }

    void setEnabled(bool enabled) override {
        UIElement::setEnabled(enabled);
        for (AutoPlayTweenElement* sparkle : sparkles)
            sparkle->setEnabled(enabled);
    }

private:
    AutoPlayTweenElement* attachSparkle(const char* name) { return &attach<AutoPlayTweenElement>(name, name, true); }

    std::array<AutoPlayTweenElement*, 3> sparkles{attachSparkle("bling1"), attachSparkle("bling2"),
                                                  attachSparkle("bling3")};
};

}  // namespace Kestin::Orvale
