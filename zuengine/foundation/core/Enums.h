#pragma once

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// The names and values of enumerations. Declare one with BOOST_DEFINE_ENUM_CLASS, or follow it with
// BOOST_DESCRIBE_ENUM. Those stop at 52 enumerators; these two twins take about 300.
#define ZU_DEFINE_LARGE_ENUM_CLASS(E, ...)                                                                             \
    enum class E { __VA_ARGS__ };                                                                                      \
    ZU_DESCRIBE_LARGE_ENUM(E, __VA_ARGS__)
#define ZU_DESCRIBE_LARGE_ENUM(E, ...)                                                                                 \
    [[maybe_unused]] BOOST_DESCRIBE_ENUM_BEGIN(E) ZU_RESCAN_256(ZU_ENUM_ENTRIES(E, __VA_ARGS__))                       \
        BOOST_DESCRIBE_ENUM_END(E)

// A macro cannot call itself, so each entry leaves the next call behind for a later scan to expand.
#define ZU_ENUM_ENTRIES(E, first, ...)                                                                                 \
    BOOST_DESCRIBE_ENUM_ENTRY(E, first) __VA_OPT__(ZU_ENUM_ENTRIES_AGAIN ZU_PARENTHESES(E, __VA_ARGS__))
#define ZU_ENUM_ENTRIES_AGAIN() ZU_ENUM_ENTRIES
#define ZU_PARENTHESES ()
#define ZU_RESCAN_256(...) ZU_RESCAN_64(ZU_RESCAN_64(ZU_RESCAN_64(ZU_RESCAN_64(__VA_ARGS__))))
#define ZU_RESCAN_64(...) ZU_RESCAN_16(ZU_RESCAN_16(ZU_RESCAN_16(ZU_RESCAN_16(__VA_ARGS__))))
#define ZU_RESCAN_16(...) ZU_RESCAN_4(ZU_RESCAN_4(ZU_RESCAN_4(ZU_RESCAN_4(__VA_ARGS__))))
#define ZU_RESCAN_4(...) ZU_RESCAN(ZU_RESCAN(ZU_RESCAN(ZU_RESCAN(__VA_ARGS__))))
#define ZU_RESCAN(...) __VA_ARGS__

namespace ZuEngine {

template <class E>
concept DescribedEnum = std::is_enum_v<E> && boost::describe::has_describe_enumerators<E>::value;

namespace Detail {

struct Enumerator {
    std::int64_t value;
    std::string_view name;
};

template <template <class...> class List, class... Ds>
constexpr std::array<Enumerator, sizeof...(Ds)> listEnumerators(List<Ds...>) {
    return {Enumerator{static_cast<std::int64_t>(Ds::value), Ds::name}...};
}

template <class E>
inline constexpr auto enumerators = listEnumerators(boost::describe::describe_enumerators<E>{});

std::string enumeratorName(std::span<const Enumerator> all, std::int64_t value);
const Enumerator* findEnumerator(std::span<const Enumerator> all, std::string_view name, bool ignoreCase);
std::vector<std::int64_t> sortedEnumeratorValues(std::span<const Enumerator> all);

}  // namespace Detail

/// The enumerator's name, or the number of a value that has none. An enumerator that had to take a trailing
/// underscore (`default_`) is named without it.
template <DescribedEnum E>
std::string enumName(E value) {
    return Detail::enumeratorName(Detail::enumerators<E>, static_cast<std::int64_t>(value));
}

/// Every enumerator, in ascending unsigned order: negative ones come last.
template <DescribedEnum E>
const std::vector<E>& enumValues() {
    static const auto& values = *[] {
        auto* sorted = new std::vector<E>;
        for (std::int64_t value : Detail::sortedEnumeratorValues(Detail::enumerators<E>))
            sorted->push_back(static_cast<E>(value));
        return sorted;
    }();
    return values;
}

template <DescribedEnum E>
bool isEnumDefined(E value) {
    return std::ranges::find(enumValues<E>(), value) != enumValues<E>().end();
}

/// The enumerator with exactly this name. Numbers and surrounding blanks do not match.
template <DescribedEnum E>
std::optional<E> tryParseEnum(std::string_view text, bool ignoreCase = false) {
    const auto* found = Detail::findEnumerator(Detail::enumerators<E>, text, ignoreCase);
    return found ? std::optional(static_cast<E>(found->value)) : std::nullopt;
}

}  // namespace ZuEngine
