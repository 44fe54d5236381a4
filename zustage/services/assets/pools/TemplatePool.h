#pragma once

#include "platform/assets/SceneTemplate.h"
#include "zuengine/foundation/core/Exceptions.h"
#include "zustage/services/assets/pools/ComponentPool.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace ZuStage {

/// Any template pool. It ages while nobody uses it, and in the end throws its spare copies away.
class ITemplatePool : public virtual ZuEngine::IObjectPool<>, public std::enable_shared_from_this<ITemplatePool> {
public:
    /// The number of ageing passes since the pool was last used.
    int age() const { return age_; }
    void setAge(int age) { age_ = age; }
    bool canExpire() const { return canExpire_; }

    void incrementAndFlushAgeGreaterThan(int ageLimit);

    /// Stops the ageing until the returned action is called, which counts only once. When the last suspension ends
    /// the pool ages, even if it did not before.
    std::function<void()> suspendExpiry();

protected:
    explicit ITemplatePool(bool canExpire) : canExpire_(canExpire) {}

private:
    bool canExpire_;
    int age_ = 0;
    int suspendCount = 0;
};

/// The spare copies of one template, handed out by the V on their root. It must live in a shared_ptr, through which
/// the copies find their way back.
template <class V>
class TemplatePool final : public ComponentPool<V>, public ITemplatePool {
public:
    /// Throws InvalidCastException if the template's root has no V.
    TemplatePool(std::string poolName, std::shared_ptr<const Platform::SceneTemplate> template_, bool canExpire)
        : ComponentPool<V>(std::move(poolName)), ITemplatePool(canExpire), template_(std::move(template_)) {
        getTemplate();
    }

    /// For looking at; changing it changes no copy.
    V& getTemplate() const {
        if (!template_)
            throw ZuEngine::InvalidOperationException("The pool has been disposed.");
        if (V* component = template_->prototype().getComponent<V>())
            return *component;
        throw ZuEngine::InvalidCastException("The template " + template_->name() + " has no " +
                                             ZuEngine::typeName(typeid(V)) + ".");
    }

    Platform::Handle<V> getTemplateInstance() {
        setAge(0);
        return this->pop();
    }

    void preload(int size) override {
        ComponentPool<V>::preload(size);
        setAge(0);
    }

    void flush() override {
        ComponentPool<V>::flush();
        setAge(0);
    }

    void dispose() override {
        template_ = nullptr;
        ComponentPool<V>::dispose();
    }

private:
    Platform::Handle<V> create() override {
        const Platform::Handle<V> copy = template_->instantiate().getComponent<V>();
        copy->assignPool(shared_from_this());
        return copy;
    }

    std::shared_ptr<const Platform::SceneTemplate> template_;
};

}  // namespace ZuStage
