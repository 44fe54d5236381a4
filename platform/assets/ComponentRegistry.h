#pragma once

#include "platform/assets/Field.h"

#include <boost/preprocessor/cat.hpp>
#include <boost/preprocessor/seq/for_each.hpp>
#include <boost/preprocessor/stringize.hpp>
#include <boost/preprocessor/variadic/to_seq.hpp>

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

/// Lets templates use a component as <Class .../>, with the fields of its DESCRIBE_FIELDS. Goes in its .cpp. If it has
/// a public `checkFields() const`, that runs once for each template, on a finished copy, and may throw to refuse it.
#define REGISTER_COMPONENT(Class) ZU_REGISTER(::Platform::ComponentRegistry::addComponent<Class>(#Class))

/// Lets event lists call these public methods, on the class and on its subclasses. Each takes at most one argument.
#define REGISTER_METHODS(Class, ...)                                                                                   \
    ZU_REGISTER(true BOOST_PP_SEQ_FOR_EACH(ZU_REGISTER_METHOD, Class, BOOST_PP_VARIADIC_TO_SEQ(__VA_ARGS__)))

/// Lets an Asset with DESCRIBE_FIELDS be written as <Class .../>, in a file of its own or, with a `name` if it needs
/// one, inside a field. If it has a public `onLoaded()`, that runs once the fields are read and may throw to refuse
/// them.
#define REGISTER_DATA_ASSET(Class) ZU_REGISTER(::Platform::ComponentRegistry::addDataAsset<Class>(#Class))

#define ZU_REGISTER(...) [[maybe_unused]] static const bool BOOST_PP_CAT(registered, __COUNTER__) = (__VA_ARGS__)
#define ZU_REGISTER_METHOD(r, Class, method)                                                                           \
    &&::Platform::ComponentRegistry::addMethod<Class>(BOOST_PP_STRINGIZE(method), &Class::method)

/// The classes and methods that content can name. It fills itself before main.
namespace Platform::ComponentRegistry {

struct ComponentType {
    const std::type_info* type;
    /// Adds one to the object and returns the address that `fields` take as their owner.
    void* (*add)(SceneObject& object);
    std::span<const Detail::FieldInfo> fields;
    bool needsRect;  // the class has `static constexpr bool needsRect`: its node always gets a RectTransform
    void (*check)(const void* component);
};

struct Method {
    using Call = std::function<void(Component&)>;

    bool (*appliesTo)(Component& component);
    bool takesArgument;
    std::function<Call(const Field& argument)> bind;
};

using DataAssetReader = std::shared_ptr<Asset> (*)(const Field& document);

/// A name can be registered only once.
bool add(std::string_view name, ComponentType type);
bool add(std::string_view name, DataAssetReader reader);
bool add(std::string_view name, Method method);

/// Fails at the element if it names no component.
const ComponentType& componentType(const Markup& element);

/// Makes the data asset that the element describes.
std::shared_ptr<Asset> readDataAsset(const Markup& element);

/// Null if the component has no registered method of that name.
const Method* findMethod(Component& component, std::string_view name);

template <class T>
concept NeedsRect = T::needsRect;

template <class T>
concept ChecksFields = std::is_member_function_pointer_v<decltype(&T::checkFields)>;

template <std::derived_from<Component> T>
bool addComponent(std::string_view name) {
    const auto addTo = [](SceneObject& object) -> void* { return &object.addComponent<T>(); };
    const auto check = []([[maybe_unused]] const void* component) {
        if constexpr (ChecksFields<T>)
            static_cast<const T*>(component)->checkFields();
    };
    return add(name, ComponentType{&typeid(T), addTo, Detail::fieldsOf<T>(), NeedsRect<T>, check});
}

template <std::derived_from<Asset> T>
bool addDataAsset(std::string_view name) {
    return add(name, DataAssetReader([](const Field& document) -> std::shared_ptr<Asset> {
                   auto asset = std::make_shared<T>();
                   Detail::readFields(document, Detail::fieldsOf<T>(), asset.get(), typeid(T));
                   if constexpr (requires { asset->onLoaded(); })
                       asset->onLoaded();
                   return asset;
               }));
}

template <class T, class Result, class Owner>
bool addMethod(std::string_view name, Result (Owner::*method)()) {
    return add(name, Method{Detail::isA<T>, false, [method](const Field&) -> Method::Call {
                                return [method](Component& target) { (dynamic_cast<T&>(target).*method)(); };
                            }});
}

template <class T, class Result, class Owner, class Argument>
bool addMethod(std::string_view name, Result (Owner::*method)(Argument)) {
    return add(name, Method{Detail::isA<T>, true, [method](const Field& written) -> Method::Call {
                                std::remove_cvref_t<Argument> value{};
                                readField(written, value);
                                return [=](Component& target) { (dynamic_cast<T&>(target).*method)(value); };
                            }});
}

}  // namespace Platform::ComponentRegistry
