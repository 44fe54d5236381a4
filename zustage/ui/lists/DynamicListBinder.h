#pragma once

#include "zustage/ui/lists/ListBinderBase.h"

namespace ZuStage {

/// The base of the lists that make their views from templates, as children of their own object in the entries' order.
template <class T>
class DynamicListBinder : public ListBinderBase<T> {
protected:
    void onCreate() override;
    ZuScope& createSubUI(int index, const T& entry) override;
    void removeSubUI(int index) override;

    virtual Platform::SceneObject& getTemplateInstance(int index, const T& entry) = 0;
    virtual void returnTemplateInstance(Platform::SceneObject& instance) = 0;

    using ListBinderBase<T>::releaseOnDisable;
    bool startInFront = false;  // of the children that the template has put there
    int startingIndex = 0;      // the sibling index of the first view

private:
    bool reverseSiblingOrder = false;

    DESCRIBE_FIELDS(DynamicListBinder, (WidgetBinder), releaseOnDisable, startInFront, reverseSiblingOrder)
};

extern template class DynamicListBinder<PropertyMapPtr>;
extern template class DynamicListBinder<KeyedElementEntry>;

}  // namespace ZuStage
