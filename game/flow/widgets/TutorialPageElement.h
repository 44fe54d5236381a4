#pragma once

#include "game/Prelude.h"
#include "zustage/ui/elements/PageElements.h"
#include "zustage/ui/elements/SelectionHandlers.h"
#include "zustage/ui/elements/StateButtonElement.h"

#include <array>
#include <memory>

namespace Kestin::Orvale {

/// Help pages of a screen: three tabs, each turning the pages to its own, and a turn of the pages selecting its tab.
/// Starting the page shows the first.
class TutorialPageElement final : public SubPageElement {
public:
    /// The paths of the three tabs, in page order.
    explicit TutorialPageElement(const std::array<const char*, 3>& tabNames);

    void start() override;

private:
    void showPage(int page);

    PagedElement& paged = attach<PagedElement>();
    SelectionToggler<SelectToggleButtonElement> tabs;
    std::array<std::shared_ptr<SelectToggleButtonElement>, 3> tabButtons;
};

}  // namespace Kestin::Orvale
