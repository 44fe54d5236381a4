#pragma once

#include "platform/animation/skeleton/SkeletonData.h"

#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace Platform {

/// How far the bones and slots of a skin are from rest at one moment, and the pictures that this makes. Nothing keeps
/// a pose: it is worked out afresh whenever a figure is drawn.
class SkeletonPose {
public:
    /// The frame that shows nothing.
    static constexpr std::string_view noFrame = "none";

    struct Piece {
        const Sprite* sprite;
        std::array<Vector2, 4> corners;  // bottom left, top left, top right, bottom right
        Color color;
        bool additive;
    };

    /// Goes to the skin's rest pose. The skin must outlive the use of the pose.
    void reset(const Skin& skin);
    /// Sets what the animation has keys for, and leaves the rest.
    void apply(const SkeletonAnimation& animation, float time);
    /// Moves that share of the way to another pose of the same skin. Frames change at once.
    void blendTo(const SkeletonPose& other, float share);

    /// What is visible, back to front. It lasts until the next call.
    std::span<const Piece> pieces();

    /// A rectangle around the rest pose and every pose of the animations.
    static Rect reach(const Skin& skin, std::span<const SkeletonAnimation> animations);

private:
    struct SlotState {
        Color color;
        float alpha;
        const Sprite* sprite;
    };

    const Skin* skin = nullptr;
    std::vector<Placement> offsets;
    std::vector<SlotState> slots;
    std::vector<glm::mat3x2> boneToFigure;
    std::vector<Piece> pieces_;
};

}  // namespace Platform
