/*
 * Turns a document of nodes into scene objects, as often as wanted. The constructor of
 * SceneTemplate makes a Plan, which lists nodes, components and fields, and builds the prototype
 * from it at once. That first build reads and checks all fields, so a broken template fails in its
 * constructor. Each build makes all objects, then all components, and only then sets fields,
 * because a field may refer to any node of the copy.
 */
#include "platform/assets/SceneTemplate.h"

#include "platform/assets/ComponentRegistry.h"
#include "platform/assets/FieldScope.h"
#include "platform/assets/templates/Kit.h"
#include "platform/assets/templates/NodeSettings.h"
#include "platform/assets/templates/NodeTree.h"

#include <fmt/format.h>

namespace Platform {

/// A template worked out for copying. The first copy reads every field from its text; later ones are handed the
/// values, and read again only the fields that refer to nodes.
class SceneTemplate::Plan final : public FieldScope {
public:
    explicit Plan(Markup document) : root(std::move(document)) { addNode(root, NodeTree::none); }

    const NodeSettings& rootSettings() const { return nodes.front(); }

    SceneObject& build(const std::string& name, Transform* parent) {
        std::vector<SceneObject*> made;
        made.reserve(nodes.size());
        // The root starts inactive whatever the template says; instantiate() applies the
        // template's own flag once the build is complete.
        made.push_back(&nodes.front().create(name, parent, false));
        try {
            // Parents come first in `nodes`, so the parent of node i has already been made.
            for (std::size_t i = 1; i < nodes.size(); ++i)
                made.push_back(&nodes[i].create(nodes[i].name, &made[tree.parentOf(i)]->transform(), nodes[i].active));
            std::vector<void*> components;
            components.reserve(parts.size());
            for (const auto& part : parts)
                components.push_back(part.type->add(*made[part.node]));
            // A view of the local vector, so findObject works only while this build runs.
            objects = made;
            for (std::size_t i = 0; i < parts.size(); ++i)
                setFields(parts[i], components[i]);
            // The count stays in the plan, so later copies skip the checks. They run after the
            // fields of all parts are set.
            for (; checkedParts < parts.size(); ++checkedParts) {
                const Part& part = parts[checkedParts];
                part.source->location.blame([&] { part.type->check(components[checkedParts]); });
            }
        } catch (...) {
            made.front()->destroyNow();
            throw;
        }
        return *made.front();
    }

    // Looks the reference up from the node whose component is being set, and tells setFields that
    // the value belongs to this copy alone.
    SceneObject& findObject(const Field& field, std::string_view reference) override {
        refersToNode = true;
        return *objects[tree.find(currentNode, reference, field)];
    }

private:
    struct Setting {
        const Detail::FieldInfo* field;
        const Markup* source;
        // Empty until the field has been read once, and for good if its value involves a node.
        Detail::FieldInfo::Assignment assign;
    };

    struct Part {
        std::size_t node;
        const ComponentRegistry::ComponentType* type;
        const Markup* source;
        std::vector<Setting> settings;
    };

    void addNode(const Markup& element, std::size_t parent) {
        if (element.name != "node")
            element.fail(fmt::format("expected a <node> or a kit piece, not <{}>", element.name));
        nodes.push_back(NodeSettings::read(Field(element, *this), parent == NodeTree::none ? 0 : nodes[parent].layer));
        // `nodes` and `tree` grow together, so one index serves both.
        const auto index = tree.add(nodes.back().name, parent);
        // The node's own components are listed before those of its children, so `parts` also has
        // parents first.
        for (const auto& child : element.children) {
            if (child.namesClass())
                addPart(child, index);
        }
        for (const auto& child : element.children) {
            if (!child.namesClass())
                addNode(child, index);
        }
    }

    void addPart(const Markup& element, std::size_t node) {
        Part part{node, &ComponentRegistry::componentType(element), &element};
        if (!element.text.empty())
            element.fail(fmt::format("<{}> takes fields, not a text", element.name));
        // Attributes are set before child elements, wherever a field appears in both forms.
        for (const auto* written : {&element.attributes, &element.children}) {
            for (const auto& field : *written)
                part.settings.push_back({&Detail::findField(part.type->fields, field, *part.type->type), &field});
        }
        // One component that needs it is enough. This is settled before the first build creates
        // the object.
        nodes[node].hasRect |= part.type->needsRect;
        parts.push_back(std::move(part));
    }

    void setFields(Part& part, void* component) {
        currentNode = part.node;
        std::vector<const Detail::FieldInfo*> linked;
        for (auto& setting : part.settings) {
            if (setting.assign) {
                setting.assign(component);
                continue;
            }
            refersToNode = false;
            setting.source->location.blame([&] { setting.field->read(Field(*setting.source, *this), component); });
            // A struct can be set in several steps, and then carries the references of the earlier ones.
            if (refersToNode)
                linked.push_back(setting.field);
            // A snapshot holds the whole field. If an earlier setting of the same field put a node
            // of this copy into it, later copies would receive that node, so such a setting is
            // read anew each time.
            if (std::ranges::find(linked, setting.field) == linked.end())
                setting.assign = setting.field->snapshot(component);
        }
    }

    // Parts and settings point into this tree, and inline assets are keyed by addresses in it, so
    // it must neither change nor move.
    const Markup root;
    std::vector<NodeSettings> nodes;  // parents first
    NodeTree tree;
    std::vector<Part> parts;
    std::size_t checkedParts = 0;

    // The copy whose fields are being read.
    std::span<SceneObject* const> objects;
    std::size_t currentNode = 0;
    bool refersToNode = false;
};

namespace {

// The decoded tree goes straight to the constructor, so its kit pieces must have been expanded
// before it was encoded.
const AssetKind templateKind("template", [](const AssetData& data) {
    return std::make_shared<SceneTemplate>(Markup::decode(data.bytes));
});

/// The inactive parent of all prototypes.
Transform& shelf() {
    // The handle is never freed, so it stays usable while other statics are destroyed. If the
    // object is gone, a new one is made.
    static auto& holder = *new Handle<SceneObject>;
    if (!holder) {
        holder = SceneObject::create("Templates", nullptr, false);
        holder->keepAcrossScenes();
    }
    return holder->transform();
}

}  // namespace

SceneTemplate::SceneTemplate(Markup root) : plan(std::make_unique<Plan>(std::move(root))) {
    // The name must be set first, since the build gives it to the copy.
    setName(plan->rootSettings().name);
    prototype();
}

SceneTemplate::~SceneTemplate() {
    if (prototype_)
        prototype_->destroyNow();
}

std::shared_ptr<SceneTemplate> SceneTemplate::fromXml(std::string_view xml, std::string file) {
    return std::make_shared<SceneTemplate>(Kit().expand(Markup::parse(xml, std::move(file))));
}

SceneObject& SceneTemplate::instantiate(Transform* parent) const {
    SceneObject& copy = instantiateInactive(parent);
    copy.setActive(plan->rootSettings().active);
    return copy;
}

// The plan changes during a build even though this method is const, so two builds of one template
// must not overlap.
SceneObject& SceneTemplate::instantiateInactive(Transform* parent) const {
    return plan->build(name(), parent);
}

SceneObject& SceneTemplate::prototype() const {
    if (!prototype_)
        prototype_ = instantiate(&shelf());
    // Set on each call, since the asset may have been renamed after the copy was made.
    prototype_->setName(name());
    return *prototype_;
}

}  // namespace Platform
