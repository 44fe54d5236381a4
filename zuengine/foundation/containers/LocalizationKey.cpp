/*
 * Resolves keys and image paths through two process-wide callbacks, which the static setters
 * replace and each localized() call reads afresh. Until a callback is set, a key yields itself and
 * a path loses its placeholders.
 */
#include "zuengine/foundation/containers/LocalizationKey.h"

#include "zuengine/foundation/core/Utf8.h"

#include <string_view>

namespace ZuEngine {
namespace {

struct Lookups {
    LocalizationKey::Lookup text;
    std::function<std::string()> language;
};

Lookups& lookups() {
    // Never deleted, so the callbacks can still be used while other static objects are destroyed
    // at exit.
    static auto& instance = *new Lookups;
    return instance;
}

}  // namespace

void LocalizationKey::setGetFunction(Lookup lookup) {
    lookups().text = std::move(lookup);
}

LocalizationKey::Lookup LocalizationKey::getFunction() {
    return lookups().text;
}

bool LocalizationKey::hasValue() const {
    // The loop has no step of its own: decodeNext moves the offset past each character.
    for (std::size_t offset = 0; offset < key.size();) {
        if (!Utf8::isWhiteSpace(Utf8::decodeNext(key, offset)))
            return true;
    }
    return false;
}

std::string LocalizationKey::localized() const {
    return lookups().text ? lookups().text(key) : key;
}

void LocalizationImageUrl::setGetLanguageFunction(std::function<std::string()> language) {
    lookups().language = std::move(language);
}

std::string LocalizationImageUrl::localized() const {
    constexpr std::string_view placeholder = "_loc";
    const std::string language = lookups().language ? lookups().language() : "";
    std::string path = key;
    // The search resumes behind the inserted text, so a language that itself contains "_loc"
    // cannot keep the loop going forever.
    for (auto at = path.find(placeholder); at != path.npos; at = path.find(placeholder, at + language.size()))
        path.replace(at, placeholder.size(), language);
    return path;
}

}  // namespace ZuEngine
