#pragma once

#include "platform/assets/SceneTemplate.h"
#include "platform/scene/FrameLoop.h"
#include "zustage/ui/core/UIElement.h"
#include "zustage/ui/core/ZuScope.h"

#include <string>
#include <string_view>

namespace Testing {

/// An instance of a template given as XML, bound to an element as a panel would be, with its binders started. The root
/// gets a ZuScope if it has none. The instance is destroyed with this object.
class BoundTemplate {
public:
    BoundTemplate(const ZuStage::UIElement& element, std::string_view xml, Platform::Transform* parent = nullptr)
        : root_(Platform::SceneTemplate::fromXml(xml)->instantiateInactive(parent)) {
        if (!root_->getComponent<ZuStage::ZuScope>())
            root_->addComponent<ZuStage::ZuScope>();
        root_->setActive(true);
        bind(element);
        Platform::FrameLoop::runFrame();
    }
    BoundTemplate(const BoundTemplate&) = delete;
    BoundTemplate& operator=(const BoundTemplate&) = delete;
    ~BoundTemplate() {
        if (root_)
            root_->destroyNow();
    }

    /// Shows another element, as a recycled row does.
    void bind(const ZuStage::UIElement& element) const { scope().setProperty(element.map()); }

    Platform::SceneObject& root() const { return *root_; }
    ZuStage::ZuScope& scope() const { return *root_->getComponent<ZuStage::ZuScope>(); }

    /// The first object, active or not, whose path ends in `path`.
    Platform::SceneObject& object(std::string_view path) const {
        for (Platform::SceneObject* candidate : root_->subtree())
            if (("/" + candidate->path()).ends_with("/" + std::string(path)))
                return *candidate;
        throw ZuEngine::KeyNotFoundException("No object at " + std::string(path));
    }

    /// The first T at or beneath that object, or in the whole instance.
    template <class T>
    T& get(std::string_view path = {}) const {
        return *Platform::Handle<T>((path.empty() ? root() : object(path)).template getComponentInChildren<T>(true));
    }

private:
    Platform::Handle<Platform::SceneObject> root_;
};

}  // namespace Testing
