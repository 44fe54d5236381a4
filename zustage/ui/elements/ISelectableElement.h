#pragma once

namespace ZuStage {

/// An element that a selection handler marks.
class ISelectableElement {
public:
    virtual bool isSelected() const = 0;
    virtual void setIsSelected(bool selected) = 0;

protected:
    ~ISelectableElement() = default;
};

}  // namespace ZuStage
