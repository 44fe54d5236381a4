/*
 * Gives names and paths of names small integer codes and turns them back, all through one shared
 * set of tables. A name becomes a token in the tokenizer, tokens make up a Route, and intern gives
 * equal routes the same code, so comparing two codes compares two paths. Code 0 stands for the
 * empty name and for the root. It is in no table, so the functions that accept it test for it
 * before a lookup, which would throw.
 */
#include "zustage/ui/core/UIRouter.h"

#include "zuengine/foundation/core/Exceptions.h"

#include <algorithm>
#include <limits>

using namespace ZuEngine;

namespace ZuStage::UIRouter {
namespace {

struct RouteHash {
    std::size_t operator()(const Route& route) const { return route.hash(); }
};

struct Tables {
    Tokenizer tokenizer;
    std::unordered_map<Route, RouteCode, RouteHash> codes;
    // Pointers to the keys hold through a rehash, as unordered_map keeps its elements in place,
    // and nothing here erases one.
    std::vector<const Route*> routes;  // the keys of `codes`, at their code less one
    std::unordered_map<std::uint32_t, RouteCode> joinCache;
};

Tables& tables() {
    // Not deleted, so codes still resolve while other statics are destroyed at exit.
    static auto& all = *new Tables;
    return all;
}

std::uint16_t nextCode(std::size_t used, const char* exhausted) {
    // With 65534 codes in use the next is 65535; after that the cast would wrap to 0, the code of
    // the empty name and the root.
    if (used >= std::numeric_limits<std::uint16_t>::max())
        throw OverflowException(exhausted);
    return static_cast<std::uint16_t>(used + 1);
}

RouteCode intern(Route route) {
    Tables& all = tables();
    if (const auto known = all.codes.find(route); known != all.codes.end())
        return known->second;
    const RouteCode code = nextCode(all.codes.size(), "Too many UI routes.");
    all.routes.push_back(&all.codes.emplace(std::move(route), code).first->first);
    return code;
}

const Route& stored(RouteCode code) {
    if (code == 0 || code > tables().routes.size())
        throw KeyNotFoundException("No UI route has the code " + std::to_string(code) + ".");
    return *tables().routes[code - 1];
}

}  // namespace

Route Route::join(const Route& head, const Route& tail) {
    Route joined = head;
    joined.route.insert(joined.route.end(), tail.route.begin(), tail.route.end());
    return joined;
}

Route Route::connect(const Route& head, const Route& tail) {
    if (head.last() != tail.first())
        throw InvalidOperationException();
    return join(head, tail.slice(1));
}

Route Route::slice(int start) const {
    // A start equal to the depth gives an empty route, which lets connect take a tail of one
    // token.
    if (start < 0 || start > depth())
        throw ArgumentOutOfRangeException();
    return Route({route.begin() + start, route.end()});
}

bool Route::isSubsetOf(const Route& other) const {
    // The depths are compared first, because std::equal would read past the end of a shorter
    // `other`.
    return depth() <= other.depth() && std::equal(route.begin(), route.end(), other.route.begin());
}

std::size_t Route::hash() const {
    constexpr std::size_t mostTokens = 8;
    std::uint32_t mixed = 0;
    // Tokens 1 and 2 mix to 1, then 33 ^ 2 = 35. Routes that differ only before their last eight
    // tokens collide, and operator== tells them apart.
    for (const NameToken token : readRoute().last(std::min(mostTokens, route.size())))
        mixed = (mixed * 33) ^ token;
    return mixed;
}

NameToken Route::tokenAt(int index) const {
    if (route.empty())
        throw IndexOutOfRangeException();
    return route[index];
}

NameToken Tokenizer::minimize(std::string_view name) {
    if (name.empty())
        return 0;
    if (const auto known = tokenMapping.find(name); known != tokenMapping.end())
        return known->second;
    return tokenMapping.emplace(name, nextCode(tokenMapping.size(), "Too many UI names.")).first->second;
}

std::string Tokenizer::maximize(NameToken token) const {
    const auto found = std::ranges::find(tokenMapping, token, [](const auto& entry) { return entry.second; });
    if (found == tokenMapping.end())
        throw KeyNotFoundException("No UI name has the code " + std::to_string(token) + ".");
    return found->first;
}

NameToken tokenize(std::string_view key) {
    return tables().tokenizer.minimize(key);
}

std::string describe(RouteKey key) {
    std::string text;
    if (key.routeCode != 0)
        for (const NameToken step : stored(key.routeCode).readRoute())
            text += tables().tokenizer.maximize(step) + '/';
    return text + (key.keyCode == 0 ? std::string() : tables().tokenizer.maximize(key.keyCode));
}

RouteCode getRouteCode(RouteCode parentRouteCode, NameToken pathCode) {
    if (pathCode == 0)
        return parentRouteCode;
    const Route step({pathCode});
    return intern(parentRouteCode == 0 ? step : Route::join(stored(parentRouteCode), step));
}

RouteCode getRouteCode(RouteCode parentRouteCode, std::string_view pathId) {
    return getRouteCode(parentRouteCode, tokenize(pathId));
}

RouteCode getRouteCode(NameToken pathCode) {
    return getRouteCode(0, pathCode);
}

RouteCode getRouteCode(std::string_view pathId) {
    return getRouteCode(0, pathId);
}

Route getRoute(RouteCode routeCode) {
    return stored(routeCode);
}

RouteCode joinRoutes(RouteCode headCode, RouteCode tailCode) {
    if (tailCode == 0)
        return headCode;
    if (headCode == 0)
        return tailCode;
    auto& cache = tables().joinCache;
    // Head 2 and tail 3 make 131075, and head 3 and tail 2 make 196610, so the order counts.
    const std::uint32_t pair = std::uint32_t{headCode} << 16 | tailCode;
    if (const auto known = cache.find(pair); known != cache.end())
        return known->second;
    return cache.emplace(pair, intern(Route::join(stored(headCode), stored(tailCode)))).first->second;
}

RouteCode connectRoutes(RouteCode headCode, RouteCode tailCode) {
    return intern(Route::connect(stored(headCode), stored(tailCode)));
}

bool isSubRoute(RouteCode subset, RouteCode set) {
    // The root contains every route, but only the root itself lies in the root: (0, 5) is true and
    // (5, 0) is false.
    return subset == 0 || (set != 0 && stored(subset).isSubsetOf(stored(set)));
}

}  // namespace ZuStage::UIRouter
