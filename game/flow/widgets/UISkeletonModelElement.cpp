#include "game/flow/widgets/UISkeletonModelElement.h"

namespace Kestin::Orvale {

void UISkeletonModelElement::playAnimation(std::string name, bool loop) {
    // A binder that starts later would be given both properties, and could not tell which came last.
    removeProperty(loop ? BinderProperty::unloopAnimationState : BinderProperty::animatorState);
    setProperty(loop ? BinderProperty::animatorState : BinderProperty::unloopAnimationState, std::move(name));
}

}  // namespace Kestin::Orvale
