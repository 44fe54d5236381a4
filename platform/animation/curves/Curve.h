#pragma once

#include "platform/animation/curves/Easing.h"
#include "platform/assets/Field.h"
#include "platform/scene/Geometry.h"

#include <algorithm>
#include <span>
#include <vector>

namespace Platform {

/// A value that changes over time, given by keys. Before its first key and after its last it holds their values.
/// Values that cannot be blended, such as sprites, change at the keys.
template <class T>
class Curve {
public:
    struct Key {
        float time = 0;
        T value{};
        Easing easing = Easing::Linear;  // of the way that leads to this key
    };

    /// Without keys: it lasts no time and gives the type's default value.
    Curve() = default;
    explicit Curve(std::vector<Key> keys) : keys_(std::move(keys)) { std::ranges::stable_sort(keys_, {}, &Key::time); }

    static Curve constant(T value) { return Curve({Key{0, std::move(value)}}); }
    static Curve between(T from, T to, float duration, Easing easing = Easing::Linear) {
        return Curve({Key{0, std::move(from)}, Key{duration, std::move(to), easing}});
    }

    bool empty() const { return keys_.empty(); }
    std::span<const Key> keys() const { return keys_; }
    /// The time of the last key.
    float duration() const { return empty() ? 0 : keys_.back().time; }

    T evaluate(float time) const {
        if (empty())
            return T{};
        const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
        if (next == keys_.begin())
            return next->value;
        const Key& last = *std::prev(next);
        if constexpr (blends) {
            if (next != keys_.end())
                return blend(last.value, next->value,
                             ease(next->easing, (time - last.time) / (next->time - last.time)));
        }
        return last.value;
    }

    /// The same keys, each with the value that `convert` makes of its own.
    template <class Convert>
    auto mapped(Convert convert) const {
        using Result = Curve<std::invoke_result_t<Convert, const T&>>;
        std::vector<typename Result::Key> converted;
        for (const Key& key : keys_)
            converted.push_back({key.time, convert(key.value), key.easing});
        return Result(std::move(converted));
    }

private:
    static constexpr bool blends =
        std::same_as<T, float> || std::same_as<T, Vector2> || std::same_as<T, Vector4> || std::same_as<T, Color>;

    static T blend(const T& from, const T& to, float fraction) {
        if constexpr (std::same_as<T, Color>)
            return lerp(from, to, fraction);
        else
            return from + (to - from) * fraction;
    }

    std::vector<Key> keys_;
};

using AnimationCurve = Curve<float>;
using Gradient = Curve<Color>;

namespace Detail {

struct WrittenKey {
    float time;
    Field value;
    Easing easing;
};

std::vector<WrittenKey> readKeys(const Field& field, Easing easing);

}  // namespace Detail

/// Reads "0:0 outBack 0.3:1 0.5:1": keys as time:value, and easings that hold from where they stand. `easing` is the
/// one to begin with. A value on its own is a constant.
template <class T>
Curve<T> readCurve(const Field& field, Easing easing = Easing::Linear) {
    std::vector<typename Curve<T>::Key> keys;
    for (const Detail::WrittenKey& written : Detail::readKeys(field, easing)) {
        keys.push_back({written.time, T{}, written.easing});
        readField(written.value, keys.back().value);
    }
    return Curve<T>(std::move(keys));
}

template <class T>
void readField(const Field& field, Curve<T>& curve) {
    curve = readCurve<T>(field);
}

/// Also reads "outBack 0.3", which goes from 0 to 1 in that time.
void readField(const Field& field, AnimationCurve& curve);

}  // namespace Platform
