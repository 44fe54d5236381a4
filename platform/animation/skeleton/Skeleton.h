#pragma once

#include "platform/animation/skeleton/SkeletonData.h"
#include "platform/scene/Fields.h"
#include "zuengine/events/SmartEvent.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

class DrawList;
class Material;
class SkeletonPose;

/// An animation as it was put on a track.
struct TrackEntry {
    std::shared_ptr<const SkeletonAnimation> animation;
    bool loop = false;
    float time = 0;  // seconds into the present pass
    bool finished = false;
};

/// What the animated figures have in common, in the world and on a canvas: getComponent<Skeleton>() finds either.
///
/// A frame only moves the tracks' clocks and reports their ends. The figure is posed when it is drawn, always starting
/// from rest, so an animation leaves nothing behind and there is no pose to reset.
class Skeleton {
public:
    const std::shared_ptr<SkeletonData>& data() const { return data_; }
    /// Clears the tracks and returns to the default skin.
    void setData(std::shared_ptr<SkeletonData> data);

    const std::string& skin() const { return skin_; }
    /// The empty name is the default skin. An unknown one throws KeyNotFoundException.
    void setSkin(std::string name);

    virtual Color color() const = 0;
    virtual void setColor(Color color) = 0;

    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale; }

    /// What track 0 plays when the component is created; may be empty.
    const std::string& startingAnimation() const { return animation_; }
    /// Whether the starting animation loops.
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }

    /// Replaces what the track plays, mixing over from it. Higher tracks override the lower where they have keys. An
    /// animation that does not loop holds its last pose. An unknown name throws KeyNotFoundException.
    std::shared_ptr<const TrackEntry> setAnimation(int track, std::string_view name, bool loop);
    /// Null for an empty track.
    std::shared_ptr<const TrackEntry> current(int track) const;
    /// Returns to the rest pose at once. What is set next starts without mixing.
    void clearTracks();

    /// Track 0, for event lists.
    void playLooping(const std::string& name) { setAnimation(0, name, true); }
    void playOnce(const std::string& name) { setAnimation(0, name, false); }

    /// With the animation's name, when it ends and at the end of every loop. A replaced animation reports nothing.
    const ZuEngine::Event<std::string>& onComplete() const { return completed; }

    /// Refuses a template that names a skin or an animation which the data lacks.
    void checkFields() const;

protected:
    Skeleton() = default;
    ~Skeleton() = default;

    void playStartingAnimation();
    void advance();

    /// Around every pose, in canvas units.
    Rect reach() const;
    void drawFigure(DrawList& list, const Matrix& figureToWorld, Color tint, const Material* material) const;

private:
    struct Track {
        std::shared_ptr<TrackEntry> entry;
        std::optional<TrackEntry> fading;  // held at the moment when it was replaced
        float mixed = 0;                   // seconds since then
    };

    void advance(std::size_t track, float seconds);
    const Skin& wornSkin() const;
    Vector2 figureScale() const;
    SkeletonPose& pose() const;

    std::shared_ptr<SkeletonData> data_;
    std::string skin_;
    std::string animation_;
    bool loop_ = true;
    bool flipX = false;
    bool useUnscaledTime = false;
    float timeScale_ = 1;

    std::vector<Track> tracks;
    mutable const Skin* worn = nullptr;
    ZuEngine::SmartEvent<std::string> completed;

    DESCRIBE_FIELDS(Skeleton, (), data_, skin_, animation_, loop_, flipX, useUnscaledTime, timeScale_)
};

}  // namespace Platform
