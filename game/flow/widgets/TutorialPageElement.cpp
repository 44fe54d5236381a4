/*
 * Builds the tabs in page order, so that one index serves both the button array and the pager, and
 * ties the two together with callbacks.
 */
#include "game/flow/widgets/TutorialPageElement.h"

namespace Kestin::Orvale {

TutorialPageElement::TutorialPageElement(const std::array<const char*, 3>& tabNames) {
    for (int page = 0; page < std::ssize(tabButtons); ++page) {
        tabButtons[page] = std::make_shared<SelectToggleButtonElement>();
        attachSubMap(tabButtons[page], tabNames[page]);
        tabButtons[page]->setLeftClick([this, page] {
            if (tabs.select(tabButtons[page]))
                paged.setToPage(page);
        });
    }
    paged.setPageChangeCallback([this](int page) {
        // A page number outside 0 to 2 leaves the selected tab as it was instead of indexing past
        // the array.
        if (page >= 0 && page < std::ssize(tabButtons))
            tabs.select(tabButtons[page]);
    });
}

void TutorialPageElement::start() {
    SubPageElement::start();
    showPage(0);
}

void TutorialPageElement::showPage(int page) {
    tabs.select(tabButtons[page]);
    paged.setToPage(page);
}

}  // namespace Kestin::Orvale
