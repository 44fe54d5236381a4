#pragma once

#include "zustage/ui/core/RouteKey.h"

#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

/// Interns property names and element paths as 16-bit codes, which last as long as the process. Running out of codes
/// throws OverflowException, so never make a name or a path out of unbounded data. Main thread only.
namespace ZuStage::UIRouter {

/// The path tokens from a root down to an element.
class Route {
public:
    Route() = default;
    explicit Route(std::vector<NameToken> tokens) : route(std::move(tokens)) {}

    static Route join(const Route& head, const Route& tail);
    /// Joins two routes that overlap in one token; fails unless the head ends where the tail begins.
    static Route connect(const Route& head, const Route& tail);

    int depth() const { return static_cast<int>(route.size()); }
    NameToken first() const { return tokenAt(0); }
    NameToken last() const { return tokenAt(depth() - 1); }
    std::span<const NameToken> readRoute() const { return route; }
    Route slice(int start) const;
    /// Whether `other` begins with this route.
    bool isSubsetOf(const Route& other) const;

    bool operator==(const Route&) const = default;
    std::size_t hash() const;

private:
    NameToken tokenAt(int index) const;

    std::vector<NameToken> route;
};

/// Numbers names from 1 in the order of their first use.
class Tokenizer {
public:
    NameToken minimize(std::string_view name);
    /// The name again, by a search through every name: for messages, not for the game's own use.
    std::string maximize(NameToken token) const;

private:
    struct NameHash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    std::unordered_map<std::string, NameToken, NameHash, std::equal_to<>> tokenMapping;
};

NameToken tokenize(std::string_view key);

/// The parent's route extended by one path name; an empty name extends nothing.
RouteCode getRouteCode(RouteCode parentRouteCode, NameToken pathCode);
RouteCode getRouteCode(RouteCode parentRouteCode, std::string_view pathId);
RouteCode getRouteCode(NameToken pathCode);
RouteCode getRouteCode(std::string_view pathId);

/// A key as "path/to/element/name", for messages: slow.
std::string describe(RouteKey key);

/// Fails for the root's code.
Route getRoute(RouteCode routeCode);

RouteCode joinRoutes(RouteCode headCode, RouteCode tailCode);
RouteCode connectRoutes(RouteCode headCode, RouteCode tailCode);
/// Whether `set` lies at or beneath `subset`.
bool isSubRoute(RouteCode subset, RouteCode set);

}  // namespace ZuStage::UIRouter
