#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Geometry.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Platform {

/// An object's place in the hierarchy, and its position, rotation and scale within its parent.
class Transform : public Component {
public:
    Transform* parent() const { return parent_; }
    Transform& root();
    /// Appends this to the parent's children; null makes it a root. With `keepWorldPose` the local position, rotation
    /// and scale change so that the object stays where it is.
    void setParent(Transform* parent, bool keepWorldPose = true);
    /// True for itself too.
    bool isChildOf(const Transform& ancestor) const;

    /// Walk a copy if the walk runs other code.
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform& child(int index) const;
    /// The descendant at a path of names joined by '/', or null.
    Transform* find(std::string_view path) const;

    int siblingIndex() const;
    /// An index out of range means the nearer end.
    void setSiblingIndex(int index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling() { setSiblingIndex(INT32_MAX); }

    Vector3 localPosition() const { return localPosition_; }
    virtual void setLocalPosition(Vector3 position);
    Quaternion localRotation() const { return localRotation_; }
    void setLocalRotation(Quaternion rotation);
    Vector3 localEulerAngles() const { return eulerOf(localRotation_); }
    void setLocalEulerAngles(Vector3 degrees) { setLocalRotation(rotationFromEuler(degrees)); }
    Vector3 localScale() const { return localScale_; }
    void setLocalScale(Vector3 scale);

    Vector3 position() const { return Vector3(localToWorld()[3]); }
    void setPosition(Vector3 position);
    Quaternion rotation() const;
    void setRotation(Quaternion rotation);
    Vector3 eulerAngles() const { return eulerOf(rotation()); }
    void setEulerAngles(Vector3 degrees) { setRotation(rotationFromEuler(degrees)); }
    /// The product of the scales down from the root; exact unless a rotation skews it.
    Vector3 worldScale() const;

    const Matrix& localToWorld() const;
    /// An axis that is scaled to nothing maps to zero.
    Matrix worldToLocal() const;
    Vector3 transformPoint(Vector3 local) const { return Platform::transformPoint(localToWorld(), local); }
    Vector3 inverseTransformPoint(Vector3 world) const { return Platform::transformPoint(worldToLocal(), world); }
    /// Changes whenever localToWorld does, so that what is derived from it can be kept.
    std::uint32_t worldVersion() const;

    /// This as a RectTransform, or null.
    virtual RectTransform* asRect() { return nullptr; }
    const RectTransform* asRect() const { return const_cast<Transform*>(this)->asRect(); }

protected:
    /// The parent, or the parent's rectangle, has changed.
    virtual void followParent() {}
    void makeChildrenFollow();

private:
    friend class SceneObject;

    void unlink();
    void markMoved();

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_{0};
    Quaternion localRotation_ = noRotation;
    Vector3 localScale_{1};

    mutable Matrix world{1};
    mutable std::uint32_t version = 0;
    mutable bool worldIsStale = true;  // then so are those of all descendants
};

}  // namespace Platform
