#include "platform/animation/skeleton/SkeletonPose.h"

#include <cmath>

namespace Platform {
namespace {

using Affine = glm::mat3x2;  // the x axis, the y axis and the origin

Affine placedOn(const Affine& parent, const Placement& placement) {
    Vector2 right = parent[0];
    Vector2 up = parent[1];
    if (placement.rotation != 0) {
        const float cosine = std::cos(glm::radians(placement.rotation));
        const float sine = std::sin(glm::radians(placement.rotation));
        right = parent[0] * cosine + parent[1] * sine;
        up = parent[1] * cosine - parent[0] * sine;
    }
    return {right * placement.scale.x, up * placement.scale.y, parent * Vector3(placement.position, 1)};
}

template <class T>
void sample(const Curve<T>& curve, float time, T& value) {
    if (!curve.empty())
        value = curve.evaluate(time);
}

const Sprite* frameOf(const Slot& slot, std::string_view name) {
    if (const auto frame = slot.frames.find(name); frame != slot.frames.end())
        return frame->second.get();
    return name == SkeletonPose::noFrame ? nullptr : slot.sprite.get();
}

}  // namespace

void SkeletonPose::reset(const Skin& skin) {
    this->skin = &skin;
    offsets.assign(skin.bones.size(), {});
    slots.clear();
    for (const Slot& slot : skin.slots)
        slots.push_back({Color::white(), slot.alpha, slot.sprite.get()});
}

void SkeletonPose::apply(const SkeletonAnimation& animation, float time) {
    for (const auto& keys : animation.bones) {
        Placement& offset = offsets[keys.bone];
        sample(keys.position, time, offset.position);
        sample(keys.rotation, time, offset.rotation);
        sample(keys.scale, time, offset.scale);
    }
    for (const auto& keys : animation.slots) {
        SlotState& slot = slots[keys.slot];
        sample(keys.color, time, slot.color);
        sample(keys.alpha, time, slot.alpha);
        if (!keys.frame.empty())
            slot.sprite = frameOf(skin->slots[keys.slot], keys.frame.evaluate(time));
    }
}

void SkeletonPose::blendTo(const SkeletonPose& other, float share) {
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        Placement& from = offsets[i];
        const Placement& to = other.offsets[i];
        from.position = glm::mix(from.position, to.position, share);
        from.rotation += std::remainder(to.rotation - from.rotation, 360.f) * share;
        from.scale = glm::mix(from.scale, to.scale, share);
    }
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const SlotState& to = other.slots[i];
        slots[i] = {lerp(slots[i].color, to.color, share), glm::mix(slots[i].alpha, to.alpha, share), to.sprite};
    }
}

std::span<const SkeletonPose::Piece> SkeletonPose::pieces() {
    boneToFigure.clear();
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        const Bone& bone = skin->bones[i];
        const Placement posed{bone.rest.position + offsets[i].position, bone.rest.rotation + offsets[i].rotation,
                              bone.rest.scale * offsets[i].scale};
        boneToFigure.push_back(placedOn(bone.parent ? boneToFigure[*bone.parent] : Affine(1), posed));
    }

    pieces_.clear();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const Slot& slot = skin->slots[i];
        const Sprite* sprite = slots[i].sprite;
        Color color = slot.tint * slots[i].color;
        color.a *= slots[i].alpha;
        if (!sprite || color.a <= 0)
            continue;
        const Affine place = placedOn(boneToFigure[slot.bone], slot.placement);
        const Vector2 size = sprite->size();
        const Vector2 across = place[0] * size.x;
        const Vector2 up = place[1] * size.y;
        const Vector2 low = place[2] - across * sprite->pivot().x - up * sprite->pivot().y;
        pieces_.push_back({sprite, {low, low + up, low + up + across, low + across}, color, slot.additive});
    }
    return pieces_;
}

Rect SkeletonPose::reach(const Skin& skin, std::span<const SkeletonAnimation> animations) {
    constexpr int samples = 32;
    constexpr float margin = 0.15f;  // of the size: for the poses between samples, and for mixed ones

    SkeletonPose pose;
    Vector2 low(0), high(0);
    const auto include = [&] {
        for (const Piece& piece : pose.pieces()) {
            for (const Vector2 corner : piece.corners) {
                low = glm::min(low, corner);
                high = glm::max(high, corner);
            }
        }
    };
    pose.reset(skin);
    include();
    for (const SkeletonAnimation& animation : animations) {
        pose.reset(skin);
        for (int i = 0; i <= samples; ++i) {
            pose.apply(animation, animation.duration * static_cast<float>(i) / samples);
            include();
        }
    }
    const Vector2 room = (high - low) * margin;
    return Rect::fromCorners(low - room, high + room);
}

}  // namespace Platform
