#pragma once

#include "zuengine/foundation/core/Text.h"
#include "zuengine/foundation/time/TimeSpan.h"

#include <cstdint>
#include <string_view>

namespace ZuEngine {

/// Reads the fields of a date or duration text from left to right. A mismatch is remembered and asked for at the end.
class TimeScanner {
public:
    explicit TimeScanner(std::string_view text) : rest(trimmed(text)) {}

    bool accept(char mark) {
        const bool found = rest.starts_with(mark);
        rest.remove_prefix(found);
        return found;
    }

    void expect(char mark) { failed |= !accept(mark); }

    int number(int minDigits, int maxDigits) {
        int value = 0;
        int digits = 0;
        for (; digits < maxDigits && atDigit(); ++digits)
            value = value * 10 + takeDigit();
        failed |= digits < minDigits;
        return value;
    }

    /// Two digits that stay below a limit.
    int field(int limit) {
        const int value = number(2, 2);
        failed |= value >= limit;
        return value;
    }

    /// ":mm:ss[.fffffff]", in ticks. Finer digits are dropped.
    std::int64_t minutesAndSeconds() {
        expect(':');
        std::int64_t ticks = field(60) * TimeSpan::ticksPerMinute;
        expect(':');
        ticks += field(60) * TimeSpan::ticksPerSecond;
        if (accept('.')) {
            failed |= !atDigit();
            for (std::int64_t place = TimeSpan::ticksPerSecond / 10; atDigit(); place /= 10)
                ticks += takeDigit() * place;
        }
        return ticks;
    }

    bool matchedAll() const { return !failed && rest.empty(); }

private:
    bool atDigit() const { return !rest.empty() && rest[0] >= '0' && rest[0] <= '9'; }

    int takeDigit() {
        const int digit = rest[0] - '0';
        rest.remove_prefix(1);
        return digit;
    }

    std::string_view rest;
    bool failed = false;
};

}  // namespace ZuEngine
