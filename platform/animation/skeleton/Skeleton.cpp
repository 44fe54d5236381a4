/*
 * Runs the animation tracks and draws the figure they describe. setAnimation() looks up the name
 * and keeps what it replaces as fading; advance() moves the clocks and fires completed;
 * drawFigure() has pose() rebuild the figure, lower tracks first, and batches its pieces. The
 * cached worn skin points into data_, so setData() drops it along with the tracks.
 */
#include "platform/animation/skeleton/Skeleton.h"

#include "platform/animation/skeleton/SkeletonPose.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/render/DrawList.h"
#include "platform/scene/Time.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

namespace Platform {
namespace {

constexpr int trackCount = 8;
/// However fast an animation runs, a frame reports no more of its loops than this.
constexpr float mostLoopsInAFrame = 16;

void addPiece(Mesh& mesh, const SkeletonPose::Piece& piece) {
    const Vector2 low = piece.sprite->uvAt({0, 0});
    const Vector2 high = piece.sprite->uvAt({1, 1});
    mesh.addQuad({piece.corners[0], low, piece.color}, {piece.corners[1], {low.x, high.y}, piece.color},
                 {piece.corners[2], high, piece.color}, {piece.corners[3], {high.x, low.y}, piece.color});
}

}  // namespace

REGISTER_METHODS(Skeleton, playLooping, playOnce, setSkin, setTimeScale);

void Skeleton::setData(std::shared_ptr<SkeletonData> data) {
    clearTracks();
    data_ = std::move(data);
    skin_.clear();
    animation_.clear();
    worn = nullptr;
}

void Skeleton::setSkin(std::string name) {
    // Looked up before anything is stored, so an unknown name leaves the old skin on. Without data
    // the name waits for wornSkin() to look it up.
    worn = data_ ? &data_->skin(name) : nullptr;
    skin_ = std::move(name);
}

std::shared_ptr<const TrackEntry> Skeleton::setAnimation(int track, std::string_view name, bool loop) {
    if (!data_)
        throw ZuEngine::NullReferenceException("The skeleton has no data.");
    if (track < 0 || track >= trackCount)
        throw ZuEngine::ArgumentOutOfRangeException("A skeleton has no such track.");
    // Points at the animation but shares ownership of the whole data, so that an entry still held
    // by a caller outlives a setData().
    auto entry = std::make_shared<TrackEntry>(TrackEntry{{data_, &data_->animation(name)}, loop});

    const auto index = static_cast<std::size_t>(track);
    tracks.resize(std::max(tracks.size(), index + 1));
    Track& changed = tracks[index];
    // An entry that has not run yet was never seen, so there is nothing of it to mix from.
    if (changed.entry && changed.mixed > 0)
        changed.fading = *changed.entry;
    // If the replaced entry had not run, an earlier fading is kept: two changes within a frame mix
    // from the animation that was seen.
    changed.mixed = 0;
    return changed.entry = std::move(entry);
}

std::shared_ptr<const TrackEntry> Skeleton::current(int track) const {
    return track >= 0 && track < std::ssize(tracks) ? tracks[static_cast<std::size_t>(track)].entry : nullptr;
}

void Skeleton::clearTracks() {
    tracks.clear();
}

void Skeleton::checkFields() const {
    if (!data_)
        return;
    data_->skin(skin_);
    if (!animation_.empty())
        data_->animation(animation_);
}

void Skeleton::playStartingAnimation() {
    if (data_ && !animation_.empty() && !current(0))
        setAnimation(0, animation_, loop_);
}

void Skeleton::advance() {
    const float seconds = (useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()) * timeScale_;
    for (std::size_t track = 0; seconds > 0 && track < tracks.size(); ++track)
        advance(track, seconds);
}

void Skeleton::advance(std::size_t index, float seconds) {
    Track& track = tracks[index];
    track.mixed += seconds;
    // Comes before the check for a finished entry, because a mix can outlast a short animation.
    if (track.fading && track.mixed >= data_->mixTime())
        track.fading.reset();
    if (!track.entry || track.entry->finished)
        return;

    const float duration = track.entry->animation->duration;
    const float time = track.entry->time += seconds;
    if (time < duration)
        return;

    const auto entry = track.entry;  // a handler may replace it, or clear the tracks
    const bool repeats = entry->loop && duration > 0;
    // A time of 5 in a loop of 2 goes back to 1 and reports two ends. A loop without length
    // reports one end a frame.
    entry->time = repeats ? std::fmod(time, duration) : duration;
    entry->finished = !entry->loop;
    auto ends = static_cast<int>(repeats ? std::min(time / duration, mostLoopsInAFrame) : 1);
    // Asks by index, since a handler may have moved the tracks from under the reference.
    while (ends-- > 0 && current(static_cast<int>(index)) == entry)
        completed.fire(entry->animation->name);
}

const Skin& Skeleton::wornSkin() const {
    return *(worn ? worn : worn = &data_->skin(skin_));
}

Vector2 Skeleton::figureScale() const {
    return Vector2(flipX ? -1 : 1, 1) * data_->scale();
}

Rect Skeleton::reach() const {
    if (!data_)
        return {};
    const Vector2 a = wornSkin().bounds.min() * figureScale();
    const Vector2 b = wornSkin().bounds.max() * figureScale();
    // A flip swaps left and right: at a scale of 1, -10 to 30 becomes 10 to -30, which is sorted
    // here into -30 to 10.
    return Rect::fromCorners(glm::min(a, b), glm::max(a, b));
}

SkeletonPose& Skeleton::pose() const {
    static auto& pose = *new SkeletonPose;  // shared for their memory: figures are drawn one at a time
    static auto& next = *new SkeletonPose;

    pose.reset(wornSkin());
    for (const Track& track : tracks) {
        if (track.fading && track.mixed < data_->mixTime()) {
            // Both poses start from what the lower tracks made; one gets the old animation, the
            // other the new. At 0.05 of a 0.2 second mix the weight is a quarter. With a mix time
            // of 0 the condition fails, so nothing is divided by it.
            next = pose;
            next.apply(*track.entry->animation, track.entry->time);
            pose.apply(*track.fading->animation, track.fading->time);
            pose.blendTo(next, track.mixed / data_->mixTime());
        } else if (track.entry) {
            pose.apply(*track.entry->animation, track.entry->time);
        }
    }
    return pose;
}

void Skeleton::drawFigure(DrawList& list, const Matrix& figureToWorld, Color tint, const Material* material) const {
    if (!data_ || tint.a <= 0)
        return;
    static auto& mesh = *new Mesh;
    const Matrix placement = glm::scale(figureToWorld, Vector3(figureScale(), 1));
    const auto pieces = pose().pieces();
    for (auto piece = pieces.begin(); piece != pieces.end();) {
        const Paint paint{piece->sprite->texture(), tint, material, piece->additive};
        mesh.clear();
        // Joins only neighbours, so that the drawing order holds: textures A, A, B, A make three
        // batches.
        while (piece != pieces.end() && piece->sprite->texture() == paint.texture && piece->additive == paint.additive)
            addPiece(mesh, *piece++);
        list.add(mesh, placement, paint);
    }
}

}  // namespace Platform
