/*
 * Holds three tables from names to component types, data asset readers and methods. Static
 * initialisers in the registering files fill them through add, and loaders look up the names of
 * elements and calls in them. Components and data assets need a unique name, while a method name
 * can belong to several classes and is settled by the component at hand.
 */
#include "platform/assets/ComponentRegistry.h"

#include "platform/assets/FieldScope.h"

#include <fmt/format.h>

#include <map>
#include <ranges>

namespace Platform::ComponentRegistry {
namespace {

template <class Entry>
auto& entries() {
    // Made on first use, because registrations in other files may run before this file's own
    // statics are set up. Never deleted, so it also outlasts static destruction.
    static auto& all = *new std::map<std::string, Entry, std::less<>>;
    return all;
}

auto& methods() {
    static auto& all = *new std::multimap<std::string, Method, std::less<>>;
    return all;
}

template <class Entry>
bool addOnce(std::string_view name, Entry entry) {
    // Content uses the bare class name: "Game::Door" is stored as "Door", so two classes that
    // differ only in namespace collide.
    if (const auto qualifier = name.rfind(':'); qualifier != name.npos)
        name.remove_prefix(qualifier + 1);
    if (!entries<Entry>().emplace(name, entry).second)
        throw ZuEngine::DuplicateKeyException(fmt::format("Two classes are registered as {}.", name));
    return true;
}

template <class Entry>
const Entry& find(const Markup& element, std::string_view what) {
    const auto& all = entries<Entry>();
    if (const auto found = all.find(element.name); found != all.end())
        return found->second;
    const auto names = all | std::views::keys;
    element.fail(
        fmt::format("unknown {} <{}>{}", what, element.name, suggestion(element.name, {names.begin(), names.end()})));
}

const AssetKind dataKind("data", [](const AssetData& data) { return readDataAsset(Markup::decode(data.bytes)); });

}  // namespace

bool add(std::string_view name, ComponentType type) {
    return addOnce(name, type);
}

bool add(std::string_view name, DataAssetReader reader) {
    return addOnce(name, reader);
}

bool add(std::string_view name, Method method) {
    methods().emplace(name, std::move(method));
    return true;
}

const ComponentType& componentType(const Markup& element) {
    return find<ComponentType>(element, "component");
}

std::shared_ptr<Asset> readDataAsset(const Markup& element) {
    const auto read = find<DataAssetReader>(element, "kind of asset");
    Markup fields = element;
    // The name belongs to the asset itself. Left in, it would be looked up among the fields of the
    // class.
    std::erase_if(fields.attributes, [](const Markup& attribute) { return attribute.name == "name"; });
    FieldScope scope;
    std::shared_ptr<Asset> asset;
    element.location.blame([&] { asset = read(Field(fields, scope)); });
    asset->setName(element.attributeOr("name", asset->name()));
    return asset;
}

// Entries of one name keep their order of registration, so the first whose class the component is
// or derives from wins.
const Method* findMethod(Component& component, std::string_view name) {
    for (auto [entry, end] = methods().equal_range(name); entry != end; ++entry) {
        if (entry->second.appliesTo(component))
            return &entry->second;
    }
    return nullptr;
}

}  // namespace Platform::ComponentRegistry
