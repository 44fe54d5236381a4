/*
 * Expands templates written with pieces, parameters, slots, conditions, repeats and includes into
 * plain nodes and components. A Kit holds the definitions; an Expansion works through one body
 * with its own parameter values and slot contents, and starts another Expansion for each piece or
 * include that it meets. A use is resolved in the scope of its user before its body is expanded in
 * the scope of the definition, so names do not leak either way. Lookups go from a file's own
 * definitions outwards to the shared ones, so definitions have to be added before expansion
 * starts.
 */
#include "platform/assets/templates/Kit.h"

#include "zuengine/foundation/core/Numbers.h"
#include "zuengine/foundation/core/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace Platform {
namespace {

// The document itself has depth 0 and each nested piece or include adds 1, so the 41st level
// fails. This is what ends a piece that uses itself.
constexpr int deepestUse = 40;
constexpr int longestRepeat = 1000;
constexpr std::string_view reservedTags[] = {"node", "item", "slot", "repeat", "include", "define", "template"};

bool isDefinition(const Markup& element) {
    return element.name == "define" || element.name == "constants";
}

// Looks at every depth, so a slot inside a nested element counts too.
bool hasSlot(const Markup& element) {
    return element.name == "slot" || std::ranges::any_of(element.children, hasSlot);
}

bool isNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Decides an "if" or "unless" after its values are filled in. "3 == 3" and "a != b" hold, with
// spaces around each side ignored. Without a comparison, empty text and "false" do not hold and
// other text does, so "0" holds.
bool holds(std::string_view condition) {
    for (const std::string_view comparison : {"==", "!="}) {
        if (const auto at = condition.find(comparison); at != condition.npos) {
            const bool equal =
                ZuEngine::trimmed(condition.substr(0, at)) == ZuEngine::trimmed(condition.substr(at + 2));
            return equal == (comparison == "==");
        }
    }
    return !ZuEngine::trimmed(condition).empty() && condition != "false";
}

void eraseNamed(std::vector<Markup>& list, std::string_view name) {
    std::erase_if(list, [&](const Markup& entry) { return entry.name == name; });
}

/// The child of that name, added if there is none.
Markup& childNamed(Markup& parent, const std::string& name, const SourceLocation& location) {
    const auto found = std::ranges::find(parent.children, name, &Markup::name);
    return found != parent.children.end() ? *found
                                          : parent.children.emplace_back(Markup{.name = name, .location = location});
}

/// Sets or replaces an attribute. "a.b" is the attribute b of the child a: a component's field, or a struct's.
void assign(Markup& target, Markup attribute) {
    // Only the first dot is split off and the rest is handled by the recursive call: "a.b.c" sets
    // c on the child b of the child a, and adds the children that are not there yet.
    if (const auto dot = attribute.name.find('.'); dot != std::string::npos) {
        Markup& child = childNamed(target, attribute.name.substr(0, dot), attribute.location);
        attribute.name.erase(0, dot + 1);
        return assign(child, std::move(attribute));
    }
    eraseNamed(target.attributes, attribute.name);
    // A component's field can be written as an attribute or as a child element. The other form has
    // to go, or the field would be there twice.
    if (target.namesClass())
        eraseNamed(target.children, attribute.name);
    target.attributes.push_back(std::move(attribute));
}

void overrideFields(Markup& component, Markup changes) {
    for (auto& attribute : changes.attributes)
        assign(component, std::move(attribute));
    for (auto& field : changes.children) {
        eraseNamed(component.attributes, field.name);
        if (field.attributes.empty())  // a struct's fields add to those that it has; anything else is replaced
            eraseNamed(component.children, field.name);
        component.children.push_back(std::move(field));
    }
}

/// A component changes the piece's own one of that class; everything else is added.
void addToRoot(Markup& root, std::vector<Markup> additions) {
    if (root.namesClass())
        return overrideFields(root, Markup{.children = std::move(additions)});
    // Only the children that the root had at the start are searched. Two additions of a class that
    // the root lacks therefore both become components, and the second does not change the first.
    const auto ownCount = std::ssize(root.children);
    for (auto& addition : additions) {
        // Worked out anew in each turn, because push_back can move the children and invalidate
        // iterators.
        const auto ownEnd = root.children.begin() + ownCount;
        const auto own = std::ranges::find(root.children.begin(), ownEnd, addition.name, &Markup::name);
        if (addition.namesClass() && own != ownEnd)
            overrideFields(*own, std::move(addition));
        else
            root.children.push_back(std::move(addition));
    }
}

}  // namespace

/// The expansion of one body: a document, or one use of a piece.
class Kit::Expansion {
public:
    /// What an element is a child of, which decides what its name can mean.
    enum class Place { Node, Class, Field };

    Expansion(const Kit& kit, const IncludeReader& readInclude, const Expansion* user, const Markup* use)
        : kit(kit), readInclude(readInclude), depth(user ? user->depth + 1 : 0) {
        // The use is located by its user, whose own use is part of that location. An error deep
        // inside a piece can thus be followed back through each use to the document.
        if (user)
            usedAt = std::make_shared<const SourceLocation>(user->locate(*use));
    }

    /// Expands a <define> or <template>, with the arguments and children of its use.
    void expandBody(const Markup& definition, Markup use, std::vector<Markup>& out) {
        if (depth > deepestUse)
            SourceLocation{use.location.file, use.location.line}.fail("this piece or include uses itself without end");
        takeArguments(definition, use);
        auto components = takeSlots(std::move(use.children));

        const auto first = out.size();
        for (const auto& element : definition.children) {
            if (!isDefinition(element))
                expand(element, Place::Node, out);
        }
        // A body can come to nothing, such as when the condition on its only element fails. There
        // is then no root to take the rest of the use.
        if (out.size() == first)
            return;

        // When a body gives several elements, the first one is the root that receives everything
        // from the use.
        Markup& root = out[first];
        // A piece's unnamed root node is called after its tag. A "name" written at the use is
        // still among the attributes below and replaces this one.
        if (root.name == "node" && !root.attribute("name") && definition.name == "define")
            assign(root, {.name = "name", .text = use.name, .location = use.location});
        addToRoot(root, std::move(components));
        for (auto& [name, content] : slots) {
            if (filledSlots.contains(name))
                continue;
            // Content for a named slot that the body never reached is an error, also when a
            // condition left that slot out. Unnamed content goes to the root instead.
            if (!name.empty())
                content.front().fail(fmt::format("<{}> has no slot \"{}\"", use.name, name));
            addToRoot(root, std::move(content));
        }
        for (auto& attribute : use.attributes)
            assign(root, std::move(attribute));
    }

    /// The same for a whole file, which may have definitions of its own.
    static void expandFile(const Kit& shared, const IncludeReader& readInclude, const Markup& document,
                           const Expansion* user, Markup use, std::vector<Markup>& out) {
        // A file whose root is not <template> is treated as a template with that one element and
        // no parameters.
        const Markup wrapped = document.name == "template" ? document : Markup{.children = {document}};
        Kit own;
        own.outer = &shared;
        // All definitions are taken before the body is expanded, so a piece can be used above the
        // place where it is defined.
        for (const auto& element : wrapped.children)
            own.tryDefine(element);
        Expansion expansion(own, readInclude, user, &use);
        expansion.expandBody(wrapped, std::move(use), out);
    }

private:
    // Moves the arguments from the use into the values, so that they do not end up as attributes
    // of the root as well.
    void takeArguments(const Markup& definition, Markup& use) {
        const auto take = [&](const std::string& name) {
            const auto* given = use.attribute(name);
            if (given) {
                values[name] = given->text;
                eraseNamed(use.attributes, name);
            }
            return given != nullptr;
        };
        const auto required = definition.attributeOr("required");
        for (const auto name : splitWords(required)) {
            if (!take(std::string(name)))
                use.fail(fmt::format("<{}> needs \"{}\"", use.name, name));
        }
        for (const auto& parameter : definition.attributes) {
            // Defaults are worked out in the order written and may use the required parameters and
            // those before them. With width="10" height="$width", a use that gives only width="20"
            // gets a height of 20.
            if (parameter.name != "tag" && parameter.name != "required" && !take(parameter.name))
                values[parameter.name] = substitute(parameter);
        }
    }

    /// Keeps the children for the slots, and returns the components, which are for the root.
    std::vector<Markup> takeSlots(std::vector<Markup> children) {
        std::vector<Markup> components;
        for (auto& child : children) {
            const auto slot = child.attributeOr("slot");
            // The attribute has done its work here and must not remain on the expanded element.
            eraseNamed(child.attributes, "slot");
            (slot.empty() && child.namesClass() ? components : slots[slot]).push_back(std::move(child));
        }
        return components;
    }

    // Appends what the element comes to, which may be nothing, one element or several. Conditions
    // are decided first, so nothing inside an element that is left out is looked at and errors
    // there stay unreported. The special names come next, then the pieces, and what remains is
    // kept as a plain element.
    void expand(const Markup& element, Place place, std::vector<Markup>& out) {
        const auto* condition = element.attribute("if");
        const auto* exception = element.attribute("unless");
        if ((condition && !holds(substitute(*condition))) || (exception && holds(substitute(*exception))))
            return;

        if (element.name == "repeat")
            return expandRepeat(element, place, out);
        // Directly inside a component a child's name is a field name, so "slot", "include" and the
        // names of pieces have no special meaning there. Inside a field they do, except that
        // "slot" in a document at depth 0 stays an ordinary element.
        if (element.name == "slot" && (place == Place::Node || (place == Place::Field && depth > 0)))
            return expandSlot(element, out);
        if (element.name == "include" && place != Place::Class)
            return expandInclude(element, out);
        if (place != Place::Class) {
            // The innermost file comes first, so a file's own piece hides a shared one with the
            // same tag.
            for (const Kit* owner = &kit; owner; owner = owner->outer) {
                if (const auto piece = owner->pieces.find(element.name); piece != owner->pieces.end())
                    return expandPiece(*owner, piece->second, element, out);
            }
        }
        if (place == Place::Node && element.name != "node" && !element.namesClass()) {
            locate(element).fail(
                fmt::format("unknown kit piece <{}>{}", element.name, suggestion(element.name, namesIn(&Kit::pieces))));
        }

        const auto inside = element.name == "node" ? Place::Node : element.namesClass() ? Place::Class : Place::Field;
        // The attributes are set again one by one after the children are expanded. A dotted name
        // then changes the child that is already there, where it would otherwise add a second one.
        Markup& result = out.emplace_back(resolve(element, inside));
        for (auto& attribute : std::exchange(result.attributes, {}))
            assign(result, std::move(attribute));
    }

    /// The element with its values filled in and its children expanded.
    Markup resolve(const Markup& element, Place inside) {
        Markup result{.name = element.name, .text = substitute(element), .location = locate(element)};
        for (const auto& attribute : element.attributes) {
            // Both were already decided in expand, before the element got this far.
            if (attribute.name == "if" || attribute.name == "unless")
                continue;
            // A parameter that was left empty leaves the field's default alone.
            if (auto text = substitute(attribute); !text.empty() || attribute.text.empty())
                result.attributes.push_back({attribute.name, std::move(text), {}, {}, locate(attribute)});
        }
        for (const auto& child : element.children)
            expand(child, inside, result.children);
        return result;
    }

    void expandPiece(const Kit& owner, const Markup& definition, const Markup& use, std::vector<Markup>& out) {
        // The children of a piece that is a component are its fields, unless it has a slot for them.
        const bool isComponent =
            !definition.children.empty() && definition.children.front().namesClass() && !hasSlot(definition);
        // The body is expanded with the kit that defines the piece, so a shared piece never picks
        // up a piece or constant from the file that uses it. The use is resolved here, with the
        // values of this expansion.
        Expansion(owner, readInclude, this, &use)
            .expandBody(definition, resolve(use, isComponent ? Place::Class : Place::Node), out);
    }

    void expandInclude(const Markup& element, std::vector<Markup>& out) {
        Markup use = resolve(element, Place::Node);
        const auto path = use.requiredAttribute("template");
        // Removed so that the path is not passed on as an argument or set on the included root.
        eraseNamed(use.attributes, "template");
        const auto document = readInclude ? readInclude(path) : std::nullopt;
        if (!document)
            use.fail(fmt::format("unknown template \"{}\"", path));
        const Kit* shared = &kit;
        // An included file builds on the shared kit alone and does not see the definitions of the
        // file that includes it.
        while (shared->outer)
            shared = shared->outer;
        const auto first = out.size();
        expandFile(*shared, readInclude, *document, this, std::move(use), out);
        // For "UI/Menu" the name is "Menu". Without a slash, rfind gives npos, which becomes 0
        // when 1 is added, so the whole path is the name.
        if (out.size() > first && out[first].name == "node" && !out[first].attribute("name"))
            assign(out[first], {.name = "name", .text = path.substr(path.rfind('/') + 1), .location = locate(element)});
    }

    void expandSlot(const Markup& element, std::vector<Markup>& out) {
        // The slot's own children are its default content, which is replaced if the use gave any.
        Markup slot = resolve(element, Place::Node);
        const auto name = slot.attributeOr("name");
        if (const auto given = slots.find(name); given != slots.end())
            slot.children = given->second;
        filledSlots.insert(name);
        for (auto& child : slot.children) {
            // A slot with a "slot" attribute hands its content on. When it stands inside the use
            // of another piece, the content is marked for the slot of that name there.
            if (const auto* onward = slot.attribute("slot"))
                assign(child, *onward);
            out.push_back(std::move(child));
        }
    }

    // Turns either form into a list of words first: count="3" gives 0, 1 and 2, and each="a b"
    // gives a and b. "each" wins if both are written, and a count of 0 produces nothing.
    void expandRepeat(const Markup& element, Place place, std::vector<Markup>& out) {
        std::vector<std::string> turns;
        if (const auto* each = element.attribute("each")) {
            const auto list = substitute(*each);
            for (const auto word : splitWords(list))
                turns.emplace_back(word);
        } else {
            const auto* written = element.attribute("count");
            const auto count = written ? ZuEngine::tryParseInt(substitute(*written)) : std::nullopt;
            if (!count || *count < 0 || *count > longestRepeat)
                locate(element).fail(fmt::format("<repeat> needs \"each\", or a \"count\" up to {}", longestRepeat));
            for (int turn = 0; turn < *count; ++turn)
                turns.push_back(std::to_string(turn));
        }
        // Restored at the end, so an inner repeat with the same variable name gives the outer one
        // its value back.
        const auto outerValues = values;
        for (const auto& turn : turns) {
            values[element.attributeOr("as", "i")] = turn;
            for (const auto& child : element.children)
                expand(child, place, out);
        }
        values = outerValues;
    }

    /// The text with each $name or ${name} replaced. "$$" is a dollar sign, and so is one before anything but a name.
    std::string substitute(const Markup& written) const {
        std::string result;
        // What is inserted is not searched again, so a dollar sign inside a value stays as it is.
        for (std::string_view rest = written.text;;) {
            const auto dollar = rest.find('$');
            result += rest.substr(0, dollar);
            if (dollar == rest.npos)
                return result;
            rest.remove_prefix(dollar + 1);
            const bool braced = rest.starts_with('{');
            const auto tail = rest.substr(braced);
            // Takes as many name characters as it can: "$width2" means width2, and "${width}2" is
            // needed for width followed by 2.
            const std::string_view name(tail.begin(), std::ranges::find_if_not(tail, isNameCharacter));
            if (braced && !tail.substr(name.size()).starts_with('}'))
                locate(written).fail("expected ${name}");
            if (!braced && (name.empty() || (name.front() >= '0' && name.front() <= '9'))) {
                result += '$';
                // Drops the second sign of "$$", so "$$x" gives "$x". In "$5" there is none to
                // drop and the text stays "$5".
                rest.remove_prefix(rest.starts_with('$'));
                continue;
            }
            result += valueOf(name, written);
            rest.remove_prefix(name.size() + (braced ? 2 : 0));
        }
    }

    const std::string& valueOf(std::string_view name, const Markup& written) const {
        // Parameters and repeat variables hide constants, and a file's constants hide the shared
        // ones. A constant's text is used as written, without replacing names in it.
        if (const auto value = values.find(name); value != values.end())
            return value->second;
        for (const Kit* owner = &kit; owner; owner = owner->outer) {
            if (const auto constant = owner->constants.find(name); constant != owner->constants.end())
                return constant->second.text;
        }
        auto names = namesIn(&Kit::constants);
        for (const auto& [parameter, value] : values)
            names.push_back(parameter);
        locate(written).fail(fmt::format("unknown parameter or constant ${}{}", name, suggestion(name, names)));
    }

    std::vector<std::string> namesIn(std::map<std::string, Markup, std::less<>> Kit::*table) const {
        std::vector<std::string> names;
        for (const Kit* owner = &kit; owner; owner = owner->outer) {
            for (const auto& [name, definition] : owner->*table)
                names.push_back(name);
        }
        return names;
    }

    SourceLocation locate(const Markup& written) const {
        return {written.location.file, written.location.line, usedAt};
    }

    const Kit& kit;
    const IncludeReader& readInclude;
    int depth;
    std::shared_ptr<const SourceLocation> usedAt;
    std::map<std::string, std::string, std::less<>> values;
    std::map<std::string, std::vector<Markup>> slots;  // what the use put into each; "" is the default slot
    std::set<std::string> filledSlots;
};

void Kit::add(const Markup& kit) {
    if (kit.name != "kit")
        kit.fail("the root of a kit file is <kit>");
    for (const auto& element : kit.children) {
        if (!tryDefine(element))
            element.fail("a kit holds only <define> and <constants>");
    }
}

bool Kit::tryDefine(const Markup& element) {
    const auto addOnce = [](auto& table, const std::string& name, const Markup& definition) {
        // Only this kit's own table is checked, so a file may define a name that the shared kit
        // also has.
        if (const auto [entry, added] = table.emplace(name, definition); !added) {
            const auto& other = entry->second.location;
            definition.fail(fmt::format("\"{}\" is already defined at {}:{}", name, *other.file, other.line));
        }
    };
    if (element.name == "constants") {
        for (const auto& constant : element.attributes)
            addOnce(constants, constant.name, constant);
    } else if (element.name == "define") {
        const auto& tag = element.requiredAttribute("tag");
        // A piece with a class name could not be told from a component, and expand handles names
        // such as "repeat" before it looks for pieces.
        if (tag.empty() || Markup{tag}.namesClass() || std::ranges::count(reservedTags, tag) > 0)
            element.fail(fmt::format("a piece cannot be called \"{}\"", tag));
        addOnce(pieces, tag, element);
    }
    return isDefinition(element);
}

Markup Kit::expand(const Markup& document, const IncludeReader& readInclude) const {
    std::vector<Markup> roots;
    Expansion::expandFile(*this, readInclude, document, nullptr, {.name = "template", .location = document.location},
                          roots);
    // A false condition or an empty repeat can leave no root, and a repeat or a slot can leave
    // several.
    if (roots.size() != 1)
        document.fail("a template has exactly one root");
    return std::move(roots.front());
}

}  // namespace Platform
