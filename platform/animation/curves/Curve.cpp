/*
 * Turns the text of a field into curve keys. Each key keeps its value as a field, so that
 * readCurve can read it as the curve's own type.
 */
#include "platform/animation/curves/Curve.h"

namespace Platform {
namespace {

std::vector<std::string_view> splitAtBlanks(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    std::vector<std::string_view> words;
    for (auto start = text.find_first_not_of(blanks); start != text.npos;) {
        const auto end = text.find_first_of(blanks, start);
        // For the last word end is npos; substr then stops at the end of the text, and the next
        // search finds nothing.
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(blanks, end);
    }
    return words;
}

bool hasKeys(const Field& field) {
    return field.text().find(':') != std::string_view::npos;
}

}  // namespace

// An easing stays in force until another replaces it: in "0:0 outBack 0.3:1 0.5:1" the first key
// has the starting easing and both others have outBack.
std::vector<Detail::WrittenKey> Detail::readKeys(const Field& field, Easing easing) {
    field.requirePlain();
    if (!hasKeys(field))
        return {{0, field, easing}};

    std::vector<WrittenKey> keys;
    const auto words = splitAtBlanks(field.text());
    for (const auto word : words) {
        const auto colon = word.find(':');
        if (colon == word.npos) {
            readField(field.withText(word), easing);
            continue;
        }
        float time = 0;
        readField(field.withText(word.substr(0, colon)), time);
        // Equal times pass and make a jump, as in "0:0 1:0 1:1". The negated test also refuses
        // NaN.
        if (!(time >= (keys.empty() ? 0 : keys.back().time)))
            field.failExpecting("keys in the order of their times, from 0 on");
        keys.push_back({time, field.withText(word.substr(colon + 1)), easing});
    }
    // There is a last word, since the text holds a colon.
    if (!hasKeys(field.withText(words.back())))
        field.fail("an easing stands before the key that it leads to");
    return keys;
}

void readField(const Field& field, AnimationCurve& curve) {
    const auto words = splitAtBlanks(field.text());
    // Two words without a colon are an easing and a duration: "outBack 0.3" gives the keys 0:0 and
    // 0.3:1, the second with outBack.
    if (hasKeys(field) || words.size() != 2) {
        curve = readCurve<float>(field);
        return;
    }
    Easing easing{};
    float duration = 0;
    readField(field.withText(words[0]), easing);
    readField(field.withText(words[1]), duration);
    if (!(duration >= 0))
        field.failExpecting("a duration of 0 or more");
    curve = AnimationCurve::between(0, 1, duration, easing);
}

}  // namespace Platform
