/*
 * Builds the tree of a template's node names and turns references such as "../panel/label" into
 * node numbers. Nodes live in one vector, and their indices serve as handles, as parent links and
 * as child lists. A search asks for a remembered answer first and otherwise walks the reference
 * step by step. An answer, once remembered, is not revisited when nodes are added later, so the
 * tree should be complete before the first search.
 */
#include "platform/assets/templates/NodeTree.h"

#include "platform/assets/Field.h"

#include <fmt/format.h>

namespace Platform {

std::size_t NodeTree::add(std::string name, std::size_t parent) {
    // The size before the push is the number that the new node is about to get.
    if (parent != none)
        nodes[parent].children.push_back(nodes.size());
    nodes.push_back({std::move(name), parent});
    return nodes.size() - 1;
}

std::size_t NodeTree::find(std::size_t from, std::string_view reference, const Field& field) {
    auto& resolved = nodes[from].resolved;
    auto known = resolved.find(reference);
    if (known == resolved.end())
        known = resolved.emplace(reference, follow(from, reference, field)).first;
    return known->second;
}

std::size_t NodeTree::follow(std::size_t from, std::string_view reference, const Field& field) const {
    // Steps after the first are looked for only beneath the node reached so far, so "./a" does not
    // search the ancestors while "a" does.
    auto node = reference.starts_with('/') ? 0 : from;
    bool first = true;
    for (const auto step : splitAt(reference, '/')) {
        if (step == "..")
            node = nodes[node].parent;
        else if (!step.empty() && step != ".")
            node = first ? findNear(node, step, field) : findBeneath(node, step, field);
        first = false;
        if (node == none) {
            std::vector<std::string> names;
            for (const auto& other : nodes) {
                if (other.name != step)
                    names.push_back(other.name);
            }
            // This must not return, since a further step would index the nodes with none.
            field.fail(fmt::format("there is no node \"{}\"{}", reference, suggestion(step, names)));
        }
    }
    return node;
}

std::size_t NodeTree::findNear(std::size_t from, std::string_view name, const Field& field) const {
    for (auto scope = from; scope != none; scope = nodes[scope].parent) {
        if (nodes[scope].name == name)
            return scope;
        if (const auto found = findBeneath(scope, name, field); found != none)
            return found;
    }
    return none;
}

std::size_t NodeTree::findBeneath(std::size_t from, std::string_view name, const Field& field) const {
    for (auto level = nodes[from].children; !level.empty();) {
        auto found = none;
        std::vector<std::size_t> deeper;
        for (const auto node : level) {
            // A second match on the same level is ambiguous, while one on a deeper level is never
            // reached.
            if (nodes[node].name == name && std::exchange(found, node) != none)
                field.fail(fmt::format("several nodes are called \"{0}\": write parent/{0}", name));
            deeper.insert(deeper.end(), nodes[node].children.begin(), nodes[node].children.end());
        }
        if (found != none)
            return found;
        level = std::move(deeper);
    }
    return none;
}

}  // namespace Platform
