/*
 * Fills a key's localized text with the stored arguments, and tells which values depend on the
 * current language.
 */
#include "zuengine/foundation/containers/LocalizedText.h"

#include "zuengine/foundation/core/Text.h"

namespace ZuEngine {

std::string LocalizedText::toString() const {
    return formatText(key.localized(), arguments);
}

bool followsLanguage(const Value& value) {
    return value.is<LocalizationKey>() || value.is<LocalizedText>();
}

}  // namespace ZuEngine
