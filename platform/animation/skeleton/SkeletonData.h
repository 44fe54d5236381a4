#pragma once

#include "platform/animation/curves/Curve.h"
#include "platform/assets/Asset.h"
#include "platform/render/Sprite.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

/// Where a bone sits on its parent, or a picture on its bone. Lengths are in canvas units.
struct Placement {
    Vector2 position{0};
    float rotation = 0;  // degrees, anticlockwise
    Vector2 scale{1};
};

struct Bone {
    std::string name;
    std::optional<std::size_t> parent;  // always an earlier bone
    Placement rest;
};

/// A place for one picture on a bone.
struct Slot {
    std::string name;
    std::size_t bone = 0;
    Placement placement;
    std::shared_ptr<Sprite> sprite;
    /// Pictures that an animation can ask for by name. Where one is missing, the sprite stays.
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> frames;
    Color tint;
    float alpha = 1;
    bool additive = false;
};

/// One look of a skeleton. All its skins have the same bones and slots, in the same order.
struct Skin {
    std::string name;
    std::vector<Bone> bones;
    std::vector<Slot> slots;  // back to front
    Rect bounds;              // around every pose of every animation
};

/// Keys that count from the rest pose, so that one animation fits every build.
struct SkeletonAnimation {
    struct BoneKeys {
        std::size_t bone = 0;
        Curve<Vector2> position;  // added
        AnimationCurve rotation;  // added
        Curve<Vector2> scale;     // multiplied
    };

    struct SlotKeys {
        std::size_t slot = 0;
        Gradient color;        // multiplies the tint
        AnimationCurve alpha;  // replaces the slot's
        Curve<std::string> frame;
    };

    std::string name;
    float duration = 0;
    std::vector<BoneKeys> bones;
    std::vector<SlotKeys> slots;
};

/// A cut-out figure: bones, pictures in slots, skins and animations. docs/animation.md has the format.
class SkeletonData final : public Asset {
public:
    /// Reads a <SkeletonData> element. Throws ContentException.
    explicit SkeletonData(const Field& document);

    /// Null if there is none of that name.
    const SkeletonAnimation* findAnimation(std::string_view name) const;
    /// The empty name and "default" mean the figure as it is written outside any skin. Null for an unknown name.
    const Skin* findSkin(std::string_view name) const;

    /// These throw KeyNotFoundException for an unknown name.
    const SkeletonAnimation& animation(std::string_view name) const;
    const Skin& skin(std::string_view name) const;

    /// The seconds over which one animation gives way to the next.
    float mixTime() const { return mixTime_; }
    /// Of the whole figure, about its origin.
    float scale() const { return scale_; }

private:
    class Reader;

    std::vector<std::shared_ptr<const Markup>> sources;  // of the skeletons that this extends, and then its own
    std::vector<Skin> skins;
    std::vector<SkeletonAnimation> animations;
    float mixTime_ = 0.1f;
    float scale_ = 1;
};

}  // namespace Platform
