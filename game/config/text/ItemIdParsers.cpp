/*
 * Reads boost and instant cash ids by removing the word that marks the kind and parsing what is
 * left. A boost id goes on with a multiplier, an x and a duration; an instant cash id has the
 * duration alone. The duration's text is localized while parsing and stored in the result, so it
 * keeps that language even if the player changes it later.
 */
#include "game/config/text/ItemIdParsers.h"

#include "game/config/art/SpriteResolver.h"
#include "game/config/text/LocalizationInfo.h"
#include "zuengine/foundation/helpers/StringExtensionMethods.h"
#include "zuengine/foundation/logging/Logging.h"

namespace Kestin::Orvale {

namespace {

using StringExtensionMethods::after;
using StringExtensionMethods::before;

struct Duration {
    int minutes;
    std::string display;
};

/// The id without the word that marks its kind; nothing if it lacks the word.
std::optional<std::string> without(std::string_view word, const std::string& id) {
    // The word is accepted anywhere in the id, not just at its start, and only its first
    // occurrence is removed.
    if (id.find(word) == std::string::npos)
        return std::nullopt;
    return StringExtensionMethods::ReplaceFirst(id, word, "");
}

std::optional<Duration> parseDuration(std::string_view text) {
    struct Unit {
        char letter;
        int minutes;
        const char* format;
    };
    // The unit is the last letter, in lower case, and all before it is the count: "2h" gives 2
    // times 60, so 120 minutes. Text without such a letter is refused, while an unreadable count
    // before a valid letter gives 0 minutes.
    for (const Unit& unit : {Unit{'m', 1, "Mm"}, Unit{'h', 60, "Hh"}, Unit{'d', 1440, "Dd"}}) {
        if (text.ends_with(unit.letter)) {
            const int count = tryParseInt(text.substr(0, text.size() - 1)).value_or(0);
            // Multiplied as a double and then clamped, because a large count of days would
            // overflow an int: 2000000 days are 2880000000 minutes.
            return Duration{saturateTo<int>(static_cast<double>(count) * unit.minutes),
                            formatText(LocalizationInfoManager::instance().getTimerFormatString(unit.format), count)};
        }
    }
    return std::nullopt;
}

// Returning nullopt_t lets one helper serve as the failed result for both kinds of item.
std::nullopt_t refuse(std::string_view warning, const std::string& id) {
    Logging::logWarning(formatText(warning, id));
    return std::nullopt;
}

}  // namespace

std::string BoostInfo::toString() const {
    return formatText("{0}x {1} {2}", boostMultiplier, LocalizationInfoManager::instance().getString("Boost"),
                      boostDurationDisplay);
}

std::optional<BoostInfo> BoostInfoManager::get(const std::string& id) {
    const auto rest = without("boost", id);
    if (!rest)
        return refuse("ID: {0} is not a boost item!", id);
    // For "boost5x2h" the rest is "5x2h". The part after the x, "2h", is the duration, and
    // anything from a second x on is dropped.
    const auto duration = parseDuration(before(after(*rest, 'x'), 'x'));
    if (!duration)
        return refuse("Boost ID: {0} parsing fail!", id);
    return BoostInfo{id, getMultiplier(id), duration->minutes, duration->display};
}

int BoostInfoManager::getMultiplier(const std::string& id) {
    // Takes the part before the x, so "boost5x2h" gives 5. A multiplier that cannot be read gives
    // 0 and does not make get refuse the id.
    return tryParseInt(before(without("boost", id).value_or(""), 'x')).value_or(0);
}

std::string BoostInfoManager::getSpriteName(BoostType type, int multiplier) {
    if (type == BoostType::Permanent || type == BoostType::AdBoost)
        return "item_boost_x50";
    return SpriteResolver::getBoostSpriteName(multiplier, type);
}

std::string BoostInfoManager::getSpriteSuffix(int multiplier) {
    return after(getSpriteName(BoostType::Normal, multiplier), "item_");
}

std::string InstantCashInfo::toString() const {
    return instantCashDurationDisplay + " " + LocalizationInfoManager::instance().getString("Instant_Cash");
}

std::optional<InstantCashInfo> InstantCashInfoManager::get(const std::string& id) {
    const auto rest = without("InstantCash", id);
    if (!rest)
        return refuse("Instant Cash ID: {0} is not an Instant Cash Item!", id);
    const auto duration = parseDuration(*rest);
    if (!duration)
        return refuse("Instant Cash ID: {0} parsing fail!", id);
    return InstantCashInfo{id, duration->minutes, duration->display};
}

std::string InstantCashInfoManager::getSpriteName() {
    return std::string(SpriteResolver::instantCashSpriteName);
}

}  // namespace Kestin::Orvale
