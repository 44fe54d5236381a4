/*
 * Searches the enumerator tables that the templates in the header build, working on plain 64-bit
 * values so that this code is not repeated for each enumeration.
 */
#include "zuengine/foundation/core/Enums.h"

#include "zuengine/foundation/core/Text.h"

namespace ZuEngine::Detail {
namespace {

std::string_view spelling(const Enumerator& enumerator) {
    // The bool from ends_with counts as 1, so exactly one trailing underscore is cut.
    return enumerator.name.substr(0, enumerator.name.size() - enumerator.name.ends_with('_'));
}

}  // namespace

std::string enumeratorName(std::span<const Enumerator> all, std::int64_t value) {
    // If several enumerators share a value, the first in the table gives the name.
    const auto found = std::ranges::find(all, value, &Enumerator::value);
    return found == all.end() ? std::to_string(value) : std::string(spelling(*found));
}

const Enumerator* findEnumerator(std::span<const Enumerator> all, std::string_view name, bool ignoreCase) {
    auto found = std::ranges::find(all, name, spelling);
    // The exact spelling is tried over the whole table first, so names that differ only in case
    // stay distinguishable even when case is ignored.
    if (found == all.end() && ignoreCase)
        found = std::ranges::find_if(all, [&](const auto& each) { return equalsIgnoreCase(spelling(each), name); });
    return found == all.end() ? nullptr : &*found;
}

std::vector<std::int64_t> sortedEnumeratorValues(std::span<const Enumerator> all) {
    std::vector<std::int64_t> values;
    for (const Enumerator& each : all)
        values.push_back(each.value);
    // As unsigned, -1 is the largest value, so -1, 0, 2 sorts to 0, 2, -1. Shared values stay in
    // the list repeatedly.
    std::ranges::sort(values, {}, [](std::int64_t value) { return static_cast<std::uint64_t>(value); });
    return values;
}

}  // namespace ZuEngine::Detail
