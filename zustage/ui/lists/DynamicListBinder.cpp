/*
 * Gets each view's object from the subclass, places it among the binder's children and enters it
 * in the base's view list; removal hands the object back.
 */
#include "zustage/ui/lists/DynamicListBinder.h"

#include "platform/scene/Transform.h"

using namespace Platform;

namespace ZuStage {

template <class T>
void DynamicListBinder<T>::onCreate() {
    ListBinderBase<T>::onCreate();
    startingIndex = startInFront ? 0 : this->transform().childCount();
}

template <class T>
ZuScope& DynamicListBinder<T>::createSubUI(int index, const T& entry) {
    SceneObject& instance = getTemplateInstance(index, entry);
    this->adopt(instance);
    // The new view is not yet counted. In reverse order, with startingIndex 2 and three views,
    // index 0 goes to 5 and index 3 to 2.
    instance.transform().setSiblingIndex(startingIndex + (reverseSiblingOrder ? this->viewCount() - index : index));
    instance.setActive(true);
    return this->insertView(index, instance);
}

template <class T>
void DynamicListBinder<T>::removeSubUI(int index) {
    if (const Handle<SceneObject> instance = this->takeView(index))
        returnTemplateInstance(*instance);
}

template class DynamicListBinder<PropertyMapPtr>;
template class DynamicListBinder<KeyedElementEntry>;

}  // namespace ZuStage
