#pragma once

#include "zuengine/foundation/time/DateTime.h"

#include <string>
#include <string_view>

namespace ZuStage {

struct ZuLanguage;

/// How the players of a language write a day and a time of day on screen: the short forms of the culture that the
/// language's tag stands for. Only for display: what is saved or sent keeps its ISO form.
class Culture {
public:
    /// Of a language tag such as "de" or "zh-Hant"; a tag that we do not know writes as English does.
    static const Culture& of(std::string_view tag);
    /// Of the language's tag, its suffix without the "_".
    static const Culture& of(const ZuLanguage& language);
    /// Of the current language, or English before there is one.
    static const Culture& current();

    /// The parts of `reading` as they are, in whatever zone the caller has shifted it to: "04.02.2026".
    std::string shortDate(ZuEngine::DateTime reading) const;
    /// "15:07", or "3:07 PM".
    std::string shortTime(ZuEngine::DateTime reading) const;

    // Patterns of the letters yyyy, MM, M, dd, d, HH, H, hh, h, mm and tt (the half of the day); others are written
    // as they are.
    std::string_view datePattern;
    std::string_view timePattern;
    std::string_view am;
    std::string_view pm;
    int eraYears = 0;  // what the culture's calendar adds to the year

private:
    std::string format(std::string_view pattern, ZuEngine::DateTime reading) const;
};

}  // namespace ZuStage
