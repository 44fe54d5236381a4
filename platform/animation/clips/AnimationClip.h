#pragma once

#include "platform/animation/curves/Curve.h"
#include "platform/assets/Asset.h"
#include "platform/render/Sprite.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Platform {

struct AnimatedProperty;

/// Keys for properties of an object and of the nodes beneath it. docs/animation.md has the format.
class AnimationClip final : public Asset {
public:
    struct Track {
        std::string node;                  // a path down from the animated object; empty for that object
        const AnimatedProperty* property;  // null for a track of sprites
        Curve<Vector4> values;
        Curve<std::shared_ptr<Sprite>> sprites;

        /// The component that the track drives; null if there is none.
        Component* findOwner(const SceneObject& root) const;
    };

    /// Reads an <AnimationClip> element. Throws ContentException.
    explicit AnimationClip(const Field& document);

    float length() const { return length_; }
    bool loops() const { return loops_; }
    /// A clip that is only a length is not empty: it is a wait.
    bool empty() const { return tracks_.empty() && length_ == 0; }
    std::span<const Track> tracks() const { return tracks_; }

    /// Gives the object the pose of that moment, without looping. Tracks whose node has gone are passed over.
    void sample(SceneObject& root, float time) const;

    /// Throws KeyNotFoundException if a track has nothing to drive on this object.
    void checkFits(const SceneObject& root) const;

private:
    std::vector<Track> tracks_;
    float length_ = 0;
    bool loops_ = false;
};

/// A clip tied to the nodes that it drives. Posing can switch objects on and off, and so run any code: keep this alive
/// for the call.
class BoundClip {
public:
    /// The clip must outlive this. The values that the nodes have now are what a fade starts from.
    BoundClip(const AnimationClip& clip, const SceneObject& root);

    /// With a weight below 1 the nodes go only that share of the way from their first values.
    void pose(float time, float weight = 1) const;

private:
    struct Binding {
        const AnimationClip::Track* track;
        Handle<Component> owner;
        Vector4 first;
    };

    std::vector<Binding> bindings;
};

}  // namespace Platform
