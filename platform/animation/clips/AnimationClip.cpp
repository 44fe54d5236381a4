/*
 * Reads animation clips from markup and applies them to a tree of nodes. The constructor turns
 * each written attribute into a track, which names its node by path; a BoundClip then looks up the
 * component for each track once, notes its value at that moment, and can be posed at any time and
 * weight. Sprites go a separate way, because they cannot be packed into numbers: their tracks have
 * no property.
 */
#include "platform/animation/clips/AnimationClip.h"

#include "platform/animation/ElementReader.h"
#include "platform/animation/clips/AnimatedProperty.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/canvas/graphics/Image.h"
#include "platform/render/SpriteRenderer.h"

#include <fmt/format.h>

namespace Platform {
namespace {

// The unchecked cast relies on findOwner, which returns nothing but an Image or a SpriteRenderer
// for a sprite track.
void showSprite(Component& owner, std::shared_ptr<Sprite> sprite) {
    if (auto* image = dynamic_cast<Image*>(&owner))
        image->setSprite(std::move(sprite));
    else
        static_cast<SpriteRenderer&>(owner).setSprite(std::move(sprite));
}

}  // namespace

ZU_REGISTER(ComponentRegistry::add("AnimationClip", [](const Field& document) -> std::shared_ptr<Asset> {
    return std::make_shared<AnimationClip>(document);
}));

Component* AnimationClip::Track::findOwner(const SceneObject& root) const {
    // An empty path means the root itself.
    const Transform* found = node.empty() ? &root.transform() : root.transform().find(node);
    if (!found)
        return nullptr;
    if (property)
        return property->owner(found->sceneObject());
    // A node that has both shows the sprite in its Image.
    if (auto* image = found->getComponent<Image>())
        return image;
    return found->getComponent<SpriteRenderer>();
}

AnimationClip::AnimationClip(const Field& document) {
    // Players keep their clips by name, so one that is written without a name needs one of its own.
    static int clipsRead = 0;
    setName(fmt::format("clip {}", ++clipsRead));

    ElementReader clip(document);
    Easing easing = Easing::Linear;
    // Read before the children, because it is handed to the curves of each of them.
    clip.read("ease", easing);
    clip.read("loop", loops_);
    for (const Field& child : clip.children("animate")) {
        ElementReader keys(child);
        std::string node;
        // Without the attribute the name stays empty, and the element animates the root.
        keys.read("node", node);
        for (const AnimatedProperty& property : AnimatedProperty::all()) {
            // Looking up every property also marks its name as known, so finishLeaf refuses just
            // those names that no property, "sprite" or "node" accounts for.
            if (const auto written = keys.find(property.name))
                tracks_.push_back({node, &property, property.readKeys(*written, easing)});
        }
        if (const auto written = keys.find("sprite"))
            tracks_.push_back({node, nullptr, {}, readCurve<std::shared_ptr<Sprite>>(*written)});
        keys.finishLeaf();
    }
    // The longest track sets the length: tracks of 0.5 and 2 seconds give 2. A written length can
    // then only extend it.
    for (const Track& track : tracks_)
        length_ = std::max({length_, track.values.duration(), track.sprites.duration()});
    clip.readLength(length_);
    clip.finish();
}

void AnimationClip::sample(SceneObject& root, float time) const {
    // Looks up all nodes anew on each call; to play a clip over many frames, keep a BoundClip
    // instead.
    BoundClip(*this, root).pose(time);
}

// Binding silently passes over tracks that find no owner, so this is the way to learn of a wrong
// path or a missing component. It throws at the first one.
void AnimationClip::checkFits(const SceneObject& root) const {
    for (const Track& track : tracks_) {
        if (!track.findOwner(root)) {
            throw ZuEngine::KeyNotFoundException(
                fmt::format("a clip animates \"{}\" of the node \"{}\", which is missing or has no such thing",
                            track.property ? track.property->name : "sprite", track.node));
        }
    }
}

// Bindings point at the clip's own tracks, so the clip must outlive them. The value noted here is
// where a cross-fade starts, so bind at the moment the fade begins.
BoundClip::BoundClip(const AnimationClip& clip, const SceneObject& root) {
    for (const auto& track : clip.tracks()) {
        if (Component* owner = track.findOwner(root))
            bindings.push_back({&track, owner, track.property ? track.property->get(*owner) : Vector4(0)});
    }
}

void BoundClip::pose(float time, float weight) const {
    for (const auto& [track, owner, first] : bindings) {
        // Only owners that were found are bound, so an empty one has gone since then.
        if (!owner)
            continue;
        if (const AnimatedProperty* property = track->property) {
            // Below full weight the result lies between the value noted at binding and that of the
            // curve, not the one last shown. An alpha bound at 0.2 with a curve at 1 shows 0.4 at
            // a weight of 0.25.
            const Vector4 value = track->values.evaluate(time);
            property->set(*owner, weight < 1 ? property->blend(first, value, weight) : value);
        } else {
            // A sprite cannot be blended, so it changes at once whatever the weight.
            showSprite(*owner, track->sprites.evaluate(time));
        }
    }
}

}  // namespace Platform
