/*
 * Turns integer amounts into the fill fractions and relative numbers that bar widgets show.
 * SimpleBar works everything out again in setCurrent, which a change of range also goes through,
 * while TweenedBar writes a starting fill and a target and leaves the movement to its binder.
 * PreviewBar keeps a second bar on the same range as its own.
 */
#include "zustage/ui/elements/Bars.h"

#include <algorithm>
#include <string>

namespace ZuStage {
namespace {

/// Wraps where the amounts are too far apart.
std::int64_t difference(std::int64_t a, std::int64_t b) {
    // Signed overflow is undefined in C++, so the subtraction is done unsigned.
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b));
}

// For 30 in the range from 10 to 50 this is 20 / 40 = 0.5. An empty range would divide by zero, so
// callers test for it first.
float fraction(std::int64_t amount, std::int64_t min, std::int64_t max) {
    return static_cast<float>(difference(amount, min)) / static_cast<float>(difference(max, min));
}

}  // namespace

SimpleBar::SimpleBar() {
    setFillPercent(0);
}

SimpleBar::SimpleBar(std::int64_t min, std::int64_t max) : SimpleBar() {
    SimpleBar::updateMinMax(min, max);
}

SimpleBar::SimpleBar(std::int64_t min, std::int64_t max, bool full, bool invert) : SimpleBar(min, max) {
    setCurrent(full ? max : min, true, invert);
}

std::int64_t SimpleBar::currentRelative() const {
    return difference(current_, min_);
}

float SimpleBar::fillPercent() const {
    return getProperty(BinderProperty::fillPercent, 0.0f);
}

void SimpleBar::updateMinMax(std::int64_t min, std::int64_t max) {
    min_ = min;
    max_ = max;
    // A capped amount is cut for good: 80 of 100 becomes 50 when the maximum drops to 50, and
    // stays 50 if the range widens again.
    setCurrent(current_, capped_, invert_);
}

void SimpleBar::setCurrent(std::int64_t amount, bool capped, bool invert) {
    capped_ = capped;
    invert_ = invert;
    current_ = capped ? std::max(min_, std::min(max_, amount)) : amount;
    setProperty(BinderProperty::current, currentRelative());
    setProperty(BinderProperty::max, max_ == 0 ? std::int64_t{0} : difference(max_, min_));

    // In the range from 10 to 50, an amount of 5 gives 0 and 60 gives 1. An empty range gives 0
    // unless the amount lies above it.
    float fill = 0;
    if (current_ > max_)
        fill = 1;
    else if (current_ >= min_ && max_ > min_)
        fill = calculatePercentage(current_);
    setFillPercent(invert ? 1 - fill : fill);
}

void SimpleBar::setFillPercent(float fill) {
    setProperty(BinderProperty::fillPercent, fill);
}

float SimpleBar::calculatePercentage(std::int64_t amount) const {
    return fraction(amount, min_, max_);
}

PreviewBar::PreviewBar(std::int64_t min, std::int64_t max) {
    // The base constructor could not do this, since a virtual call made there does not reach this
    // override.
    PreviewBar::updateMinMax(min, max);
}

void PreviewBar::updateMinMax(std::int64_t min, std::int64_t max) {
    previewBar.updateMinMax(min, max);
    SimpleBar::updateMinMax(min, max);
}

void PreviewBar::preview(std::int64_t amount) {
    previewBar.setCurrent(amount);
    const std::int64_t change = difference(amount, current());
    // From a current 50, a preview of 70 reads "+20" and one of 30 reads "-20"; to_string supplies
    // the minus itself.
    setProperty(changePreviewProperty, change == 0 ? "" : (change > 0 ? "+" : "") + std::to_string(change));
}

RollingBar::RollingBar() {
    UIElement::setEnabled(false);
}

RollingBar::RollingBar(float start, float end) : RollingBar() {
    setStartValue(start);
    setEndValue(end);
}

void TweenedBar::updateMinMax(std::int64_t min, std::int64_t max) {
    min_ = min;
    max_ = max;
    // Fills already written still follow the old range until setCurrent or setTarget is called
    // again.
    setProperty(BinderProperty::max, difference(max, min));
}

void TweenedBar::setCurrent(std::int64_t from, std::int64_t to) {
    setProperty(BinderProperty::fillPercent, calculatePercentage(from));
    setTarget(to);
}

void TweenedBar::setTarget(std::int64_t to) {
    setProperty(BinderProperty::fillTarget, calculatePercentage(to));
}

void TweenedBar::setFillRate(float rate) {
    setProperty(BinderProperty::fillRate, rate);
}

float TweenedBar::calculatePercentage(std::int64_t amount) const {
    return max_ > min_ ? fraction(amount, min_, max_) : 1;
}

void TweenedBar::setFillFinishCallback(Action callback) {
    setCallback(BinderProperty::fillEndCallback, std::move(callback));
}

void TweenedBar::setFillUpdateCallBack(std::function<void(float)> callback) {
    setCallback(BinderProperty::fillUpdateCallback, std::move(callback));
}

}  // namespace ZuStage
