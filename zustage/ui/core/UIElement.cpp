#include "zustage/ui/core/UIElement.h"

#include "zuengine/observable/containers/MutableMap.h"
#include "zustage/ui/core/UIRouter.h"

#include <algorithm>
#include <optional>

using namespace ZuEngine;

namespace ZuStage {

/// An element's place in its tree. A node holds its parent's node, so no order of destruction leaves a dangling link.
struct UIElement::Node : std::enable_shared_from_this<Node> {
    using Properties = MutableMap<RouteKey, Value>;
    /// Nothing stands for a removal.
    using Change = std::optional<Value>;

    enum class Mode { None, Attach, Splice };

    struct SpliceReference {
        std::weak_ptr<Node> reference;
        NameToken pathCode;

        std::shared_ptr<Node> spliceTarget() const {
            const auto target = reference.lock();
            return target && target->element ? target : nullptr;
        }
        bool isExpired() const { return !spliceTarget(); }

        void mirror(RouteKey key, const Change& change) const {
            if (const auto target = spliceTarget()) {
                const RouteCode path = UIRouter::getRouteCode(pathCode);
                target->apply({UIRouter::joinRoutes(path, key.routeCode), key.keyCode}, change);
            }
        }
    };

    Node& root() {
        Node* top = this;
        while (top->parent)
            top = top->parent.get();
        return *top;
    }

    /// Routes are worked out on the first access after the tree above has grown.
    void refreshRoute() {
        Node* const top = &root();
        if (cachedRoot == top)
            return;
        if (parent) {
            parent->refreshRoute();
            routeCode = UIRouter::getRouteCode(parent->routeCode, pathCode);
        }
        cachedRoot = top;
    }

    /// Turns a key relative to this element into one of the root's map.
    RouteKey refreshedRouteKey(RouteKey key) {
        refreshRoute();
        return {UIRouter::joinRoutes(routeCode, key.routeCode), key.keyCode};
    }

    const std::shared_ptr<Properties>& map() {
        auto& shared = root().properties;
        if (!shared)
            shared = Properties::create();
        return shared;
    }

    std::vector<Properties::Entry> ownEntries() const {
        return properties ? properties->entries().toList() : std::vector<Properties::Entry>();
    }

    void apply(RouteKey relativeKey, const Change& change) {
        const RouteKey key = refreshedRouteKey(relativeKey);
        const auto top = cachedRoot->shared_from_this();  // a watcher may destroy the whole tree
        if (change)
            top->map()->upsert(key, *change);
        else if (top->properties && top->properties->ContainsKey(key))
            top->properties->remove(key);
        top->mirror(key);
    }

    /// Passes on what the map holds now, because a watcher may have written the key again.
    void mirror(RouteKey key) {
        std::erase_if(spliceTargets, std::mem_fn(&SpliceReference::isExpired));
        for (std::size_t i = 0; i < spliceTargets.size(); ++i)
            SpliceReference(spliceTargets[i]).mirror(key, map()->TryGetValue(key));
    }

    void withdrawFrom(const SpliceReference& splice) const {
        for (const auto& [key, value] : ownEntries())
            splice.mirror(key, std::nullopt);
    }

    void requireSpliced() const {
        if (mode != Mode::Splice)
            throw InvalidOperationException("NOT IN SPLICE MODE");
    }

    void pinUpwards(Pins& pins) {
        if (element)
            pins.push_back(element->weak_from_this().lock());
        if (parent)
            parent->pinUpwards(pins);
        for (const SpliceReference& splice : spliceTargets)
            if (const auto target = splice.spliceTarget())
                target->pinUpwards(pins);
    }

    UIElement* element = nullptr;  // null once it is destroyed
    std::shared_ptr<Node> parent;
    Node* cachedRoot = nullptr;              // the root that routeCode belongs to
    std::shared_ptr<Properties> properties;  // only a root has any
    std::vector<SpliceReference> spliceTargets;
    RouteCode routeCode = 0;
    NameToken pathCode = 0;
    Mode mode = Mode::None;
};

namespace {

RouteKey ownKey(std::string_view name) {
    return {0, UIRouter::tokenize(name)};
}

}  // namespace

UIElement::UIElement() : node(std::make_shared<Node>()) {
    node->element = this;
}

UIElement::~UIElement() {
    node->element = nullptr;
}

bool UIElement::enabled() const {
    return getProperty(BinderProperty::enable, true);
}

void UIElement::setEnabled(bool enabled) {
    setProperty(BinderProperty::enable, enabled);
}

void UIElement::setProperty(std::string_view key, Value value) {
    node->apply(ownKey(key), Node::Change(std::in_place, std::move(value)));
}

Value UIElement::getProperty(std::string_view key) const {
    const auto& properties = node->root().properties;
    return properties ? properties->getOrDefault(node->refreshedRouteKey(ownKey(key))) : Value();
}

bool UIElement::containsKey(std::string_view key) const {
    return node->map()->ContainsKey(node->refreshedRouteKey(ownKey(key)));
}

void UIElement::removeProperty(std::string_view key) {
    node->apply(ownKey(key), std::nullopt);
}

void UIElement::setCallback(std::string_view key, OnElementCallback callback) {
    setProperty(key, callback ? Value(OnElementCallback(whileAlive(std::move(callback)))) : Value());
}

PropertyMapPtr UIElement::map() const {
    return node->map();
}

void UIElement::attachSubMap(std::shared_ptr<UIElement> subElement, std::string_view pathName) {
    if (!subElement)
        throw ArgumentNullException();
    subElement->attachTo(*this, pathName);
    children.push_back(std::move(subElement));
}

void UIElement::attachTo(UIElement& parentElement, std::string_view pathName) {
    if (node->mode == Node::Mode::Splice)
        throw InvalidOperationException("ALREADY IN SPLICE MODE");
    if (node->parent)
        throw InvalidOperationException("Child already has a parent");
    if (&parentElement.node->root() == node.get())
        throw InvalidOperationException("An element cannot be attached beneath itself.");

    node->pathCode = UIRouter::tokenize(pathName);
    node->parent = parentElement.node;
    node->mode = Node::Mode::Attach;
    if (const auto own = std::exchange(node->properties, nullptr)) {
        for (const auto& [key, value] : own)
            node->apply(key, Node::Change(std::in_place, value));
        own->clear();
        own->unregister();
    }
}

void UIElement::spliceInto(UIElement& target, std::string_view pathName) {
    if (node->mode == Node::Mode::Attach)
        throw InvalidOperationException("ALREADY IN ATTACH MODE");

    const Node::SpliceReference splice{target.node, UIRouter::tokenize(pathName)};
    std::erase_if(node->spliceTargets, std::mem_fn(&Node::SpliceReference::isExpired));
    node->spliceTargets.push_back(splice);
    node->mode = Node::Mode::Splice;
    for (const auto& [key, value] : node->ownEntries())
        splice.mirror(key, node->properties->TryGetValue(key));
}

void UIElement::detachFrom(const UIElement& target) {
    node->requireSpliced();
    auto& splices = node->spliceTargets;
    const auto found = std::ranges::find(splices, target.node, &Node::SpliceReference::spliceTarget);
    if (found == splices.end())
        return;
    const auto splice = *found;
    splices.erase(found);
    node->withdrawFrom(splice);
}

void UIElement::detachAll() {
    if (node->mode == Node::Mode::None)
        return;
    node->requireSpliced();
    const auto splices = std::exchange(node->spliceTargets, {});
    for (auto splice = splices.rbegin(); splice != splices.rend(); ++splice)
        node->withdrawFrom(*splice);
}

UIElement::Pins UIElement::pin(const std::weak_ptr<Node>& owner) {
    const auto alive = owner.lock();
    if (!alive || !alive->element)
        return {};
    Pins pins{alive};
    alive->pinUpwards(pins);
    return pins;
}

}  // namespace ZuStage
