#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

class Field;

/// The names and the shape of a template, for working out which node a reference means. Nodes are numbered from 0.
class NodeTree {
public:
    static constexpr auto none = static_cast<std::size_t>(-1);

    std::size_t add(std::string name, std::size_t parent);
    std::size_t parentOf(std::size_t node) const { return nodes[node].parent; }

    /// "." is the node itself, ".." its parent and "/" the root. A first name means the nearest node of that name,
    /// looking beneath the node and then beneath each ancestor in turn; each further name is looked for beneath the
    /// last. Fails at the field if there is no such node, or two that are equally near.
    std::size_t find(std::size_t from, std::string_view reference, const Field& field);

private:
    struct Node {
        std::string name;
        std::size_t parent;
        std::vector<std::size_t> children;
        std::map<std::string, std::size_t, std::less<>> resolved;
    };

    std::size_t follow(std::size_t from, std::string_view reference, const Field& field) const;
    std::size_t findNear(std::size_t from, std::string_view name, const Field& field) const;
    std::size_t findBeneath(std::size_t from, std::string_view name, const Field& field) const;

    std::vector<Node> nodes;
};

}  // namespace Platform
