#pragma once

#include "game/Prelude.h"
#include "zuengine/events/Registration.h"
#include "zustage/ui/elements/TweenElement.h"

#include <string>
#include <vector>

namespace Kestin::Orvale {

/// A red dot, which shows while its id is raised.
class NotifierElement : public AutoPlayTweenElement {
public:
    explicit NotifierElement(std::string key);
    /// One dot for several ids: it shows while any of them is raised.
    explicit NotifierElement(std::vector<std::string> keys);

private:
    Registration reg;
};

}  // namespace Kestin::Orvale
