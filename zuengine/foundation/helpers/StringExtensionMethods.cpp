/*
 * Builds new strings from views, so results do not depend on the lifetime of the arguments. The
 * joining functions add up the final length first and so allocate once, and the cutting and
 * replacing ones act on the first match.
 */
#include "zuengine/foundation/helpers/StringExtensionMethods.h"

#include "zuengine/foundation/core/Exceptions.h"

namespace ZuEngine::StringExtensionMethods {

std::string concat(std::string_view a, std::string_view b, std::string_view c) {
    std::string result;
    result.reserve(a.size() + b.size() + c.size());
    result.append(a).append(b).append(c);
    return result;
}

std::string join(const std::vector<std::string>& strings, std::string_view seperator) {
    if (strings.empty())
        return {};

    // The early return for an empty vector matters here, as the unsigned size minus 1 would wrap
    // round. For {"a", "", "b"} and ", " the length is 2 * 2 + 2 = 6.
    std::size_t length = seperator.size() * (strings.size() - 1);
    for (const std::string& text : strings)
        length += text.size();

    std::string result;
    result.reserve(length);
    result.append(strings.front());
    for (std::size_t i = 1; i < strings.size(); ++i)
        result.append(seperator).append(strings[i]);
    return result;
}

std::string join(std::string_view separator, const std::vector<std::string>& strings) {
    return StringExtensionMethods::join(strings, separator);
}

std::string before(std::string_view str, std::string_view seperator) {
    // Without a match, find gives npos, and substr then keeps the whole text.
    return std::string(str.substr(0, str.find(seperator)));
}

std::string before(std::string_view str, char seperator) {
    return before(str, std::string_view(&seperator, 1));
}

std::string after(std::string_view str, std::string_view seperator) {
    const std::size_t at = str.find(seperator);
    return at == str.npos ? std::string() : std::string(str.substr(at + seperator.size()));
}

std::string after(std::string_view str, char seperator) {
    return after(str, std::string_view(&seperator, 1));
}

std::string ReplaceFirst(std::string_view text, std::string_view search, std::string_view replace) {
    const std::size_t at = text.find(search);
    return at == text.npos ? std::string(text) : concat(text.substr(0, at), replace, text.substr(at + search.size()));
}

int containsCount(std::string_view text, std::string_view search) {
    if (search.empty())
        throw ArgumentException("The text to search for is empty.");
    int count = 0;
    // The search resumes behind the match, so "aa" is counted twice in "aaaa", at 0 and 2. An
    // empty `search` would never advance, hence the exception above.
    for (std::size_t at = text.find(search); at != text.npos; at = text.find(search, at + search.size()))
        ++count;
    return count;
}

}  // namespace ZuEngine::StringExtensionMethods
