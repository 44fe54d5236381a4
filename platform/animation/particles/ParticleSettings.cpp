/*
 * Turns the written forms of particle settings into values: split() cuts the text once at a
 * separator, and the halves go to the readField of the value's own type. A text without the
 * separator counts as the right half. A range then takes it for both ends, a gradient goes without
 * its lower one, and a burst keeps the time it already had.
 */
#include "platform/animation/particles/ParticleSettings.h"

#include "zuengine/foundation/core/Text.h"

namespace Platform {
namespace {

/// What stands before the separator, if there is one, and what stands after it.
std::pair<std::optional<Field>, Field> split(const Field& field, std::string_view separator) {
    const auto text = field.text();
    const auto at = text.find(separator);
    if (at == text.npos)
        return {std::nullopt, field};
    return {field.withText(ZuEngine::trimmed(text.substr(0, at))),
            field.withText(ZuEngine::trimmed(text.substr(at + separator.size())))};
}

}  // namespace

Color MinMaxGradient::evaluate(float phase, float blend) const {
    return min ? lerp(min->evaluate(phase), max.evaluate(phase), blend) : max.evaluate(phase);
}

void MinMaxGradient::setMaxAlpha(float alpha) {
    max = max.mapped([&](Color color) { return color.withAlpha(alpha); });
}

void readField(const Field& field, ParticleRange& range) {
    const auto [min, max] = split(field, "..");
    readField(min.value_or(max), range.min);
    readField(max, range.max);
}

void readField(const Field& field, MinMaxGradient& gradient) {
    const auto [min, max] = split(field, "..");
    // Without this, reading a single colour over an earlier pair would leave the old lower one to
    // blend with.
    gradient.min.reset();
    if (min)
        readField(*min, gradient.min);
    readField(max, gradient.max);
}

void readField(const Field& field, ParticleBurst& burst) {
    const auto [time, count] = split(field, ":");
    if (time)
        readField(*time, burst.time);
    readField(count, burst.count);
    // The negation also turns away a time that is not a number.
    if (!(burst.time >= 0) || burst.count < 0)
        field.failExpecting("time:count, neither below 0");
}

}  // namespace Platform
