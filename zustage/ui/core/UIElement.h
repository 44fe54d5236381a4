#pragma once

#include "zustage/ui/core/BinderProperty.h"
#include "zustage/ui/core/OnElementCallback.h"
#include "zustage/ui/core/PropertyMap.h"

#include <concepts>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace ZuStage {

/// The base of a screen's model. Elements never touch widgets: they write named properties into the one map of their
/// tree, and the binders of a template watch that map.
///
/// A parent owns its children, and declares each in one line:
///     ButtonElement& buy = attach<ButtonElement>("buyButton");
/// Rows of lists live in shared_ptr. A callback given to an element may capture that element and its ancestors by
/// `this`: it is not called once the element has gone, and they outlive a call that drops them.
class UIElement : public std::enable_shared_from_this<UIElement> {
public:
    using Action = std::function<void()>;

    UIElement();
    UIElement(const UIElement&) = delete;
    UIElement& operator=(const UIElement&) = delete;
    virtual ~UIElement();

    /// True until it is first written.
    virtual bool enabled() const;
    virtual void setEnabled(bool enabled);

    // Properties

    /// Every write reaches the watchers, also that of an unchanged value.
    void setProperty(std::string_view key, Value value);
    /// Empty if absent.
    Value getProperty(std::string_view key) const;
    /// `fallback` if absent or empty; otherwise a strict cast.
    template <class T>
    T getProperty(std::string_view key, T fallback) const {
        const Value value = getProperty(key);
        return value.empty() ? std::move(fallback) : value.as<T>();
    }
    bool containsKey(std::string_view key) const;
    /// Watchers are not told, and keep what they show.
    void removeProperty(std::string_view key);

    /// A null callback is written as an empty value.
    void setCallback(std::string_view key, OnElementCallback callback);
    /// The handler takes the event's arguments, or the first of them, by their exact types.
    template <class Handler>
    void setCallback(std::string_view key, Handler handler) {
        setCallback(key, OnElementCallback::unpacking(std::function(std::move(handler))));
    }

    /// The map of the whole tree, which is what a scope binds. It may outlive the elements.
    PropertyMapPtr map() const;

    // Attaching moves an element's properties into the parent's tree, for good. Without a path name, parent and child
    // share their properties.

    /// Makes a child that lives as long as this element.
    template <std::derived_from<UIElement> T = UIElement, class... Args>
    T& attach(std::string_view pathName = {}, Args&&... args) {
        const auto child = std::make_shared<T>(std::forward<Args>(args)...);
        attachSubMap(child, pathName);
        return *child;
    }
    /// Shares in owning the child.
    void attachSubMap(std::shared_ptr<UIElement> subElement, std::string_view pathName = {});
    /// For a child that is a member, or otherwise owned.
    void attachSubMap(UIElement& subElement, std::string_view pathName = {}) { subElement.attachTo(*this, pathName); }
    void attachTo(UIElement& parentElement, std::string_view pathName = {});

    // Splicing leaves an element the root of its own tree and mirrors that tree into any number of others.

    void spliceSubMap(UIElement& subMap, std::string_view pathName = {}) { subMap.spliceInto(*this, pathName); }
    void spliceInto(UIElement& target, std::string_view pathName = {});
    void detachFrom(const UIElement& target);
    void detachAll();

    /// Makes a deferred callback (a continuation, a scheduled task) safe to capture `this`: it is skipped once the
    /// element has gone, and keeps the element alive while it runs.
    template <class Callback>
    auto whileAlive(Callback callback) const {
        return [ owner = std::weak_ptr(node), callback = std::move(callback) ]<class... Args>(
            Args && ... args) requires std::invocable<const Callback&, Args...> {
            if (const Pins pins = pin(owner); !pins.empty())
                callback(std::forward<Args>(args)...);
        };
    }

protected:
    /// What keeps this element alive through a call that may drop its row.
    using Pins = std::vector<std::shared_ptr<const void>>;
    [[nodiscard]] Pins pin() const { return pin(node); }

private:
    struct Node;

    /// Empty if the element has gone.
    static Pins pin(const std::weak_ptr<Node>& owner);

    std::shared_ptr<Node> node;
    std::vector<std::shared_ptr<UIElement>> children;
};

/// The simplest element: one "value".
template <class T>
class ValueElement : public UIElement {
public:
    void setValue(T value) { setProperty(BinderProperty::value, std::move(value)); }
};

}  // namespace ZuStage
