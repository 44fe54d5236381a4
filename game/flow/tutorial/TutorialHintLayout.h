#pragma once

#include "game/Prelude.h"
#include "platform/scene/Component.h"
#include "platform/scene/Geometry.h"

#include <limits>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace Kestin::Orvale {

/// Places the hint's pointer and the guide's speech around the thing to tap, where they hide the least of what else
/// the screen shows: its texts and whatever answers taps. Neither ever lies over the thing to tap, nor over the picture
/// that the step shows while there is any other room.
class TutorialHintLayout final : public Component {
public:
    enum class Side { Above, Below, Left, Right };

    /// The pointer's measures, in screen pixels.
    struct Pointer {
        float size = 0;       // of its square
        float distance = 0;   // from the target's edge to its middle
        float ring = 0;       // drawn around the target
        float clearance = 0;  // kept free around the ring and the arrow, which bobs
    };

    /// The guide with its bubble, and the heights at which its foot may stand, in screen pixels.
    struct Speech {
        std::vector<Rect> parts;  // as they stand at height 0
        float lowest = 0, highest = 0;
        float preferred = 0;    // taken among places that hide as little
        float bubbleLeast = 0;  // the bubble's height that its words need at their own size
    };

    /// What the screen shows around the thing to tap, in screen pixels.
    struct View {
        std::vector<Rect> obstacles;  // whatever answers taps: the less of them hidden, the better
        std::vector<Rect> texts;      // texts in front: the fewer hidden, the better, and those whole, never in bits
        std::vector<Rect> pictures;   // what the step shows the player, hidden only where nothing else will do
        std::vector<Rect> dimmed;     // texts of a window beneath a popup: hidden whole or not at all, never in bits
        std::vector<Rect> windows;    // the popup's window that holds the target: the speech stands off its rim
        float cutWhole = 0;           // an obstacle of at most this area that is hidden in part is lost whole
    };

    /// Where the speech stands, and how tall: a share of its full height.
    struct Placement {
        Side side = Side::Above;
        float height = 0;
        float scale = 1;  // of the guide
        float lost = 0;   // of the bubble's height, in screen pixels
    };

    static Rect pointerArea(const Rect& target, const Pointer& pointer, Side side);

    /// The side that the pointer points at `target` from, and the height of the speech: together they hide the least
    /// of what `view` shows, and the speech none of the pointer and its target; among equals, the first side in the
    /// order of `Side`. The pointer always stays within `screen`. All rectangles are in screen pixels.
    static std::pair<Side, float> pointAndSpeak(const Rect& target, const Pointer& pointer, const Rect& screen,
                                                const Speech& speech, const View& view);
    /// As `pointAndSpeak`, or `speechHeight` without a target, for a speech that may stand shorter where it finds no
    /// room at its full height: its guide shrinks and its bubble loses room above the words, which keep their size.
    /// The tallest that lies over none of the target, the picture and the window wins, or else the full height. The
    /// bubble keeps at least `speech.bubbleLeast` of its height, while the guide shrinks all the same.
    /// `speech.parts` are the guide, then the bubble, at full height, and a shorter speech may stand as much higher as
    /// it is shorter.
    static Placement fit(const Rect* target, const Pointer& pointer, const Rect& screen, const Speech& speech,
                         const View& view);
    /// The height at which the speech hides the least of `view`, and of `keepClear` far less still, with how much it
    /// hides.
    static std::pair<float, float> speechHeight(const Speech& speech, std::span<const Rect> keepClear,
                                                const View& view);

private:
    void onLateUpdate() override;

    void place(SceneObject& hint);
    enum class Shown { InFront, Dimmed, Hidden };

    View look(const Rect& screen, const Rect* target) const;
    std::optional<Rect> windowAround(Vector2 point, const Rect& screen) const;
    /// The bottom of the bars that span the top of the screen, of those that lie wholly above `above`.
    float ceiling(const Rect& screen, float above = -std::numeric_limits<float>::infinity()) const;
    Shown shownAt(const SceneObject& object, Vector2 point, const Rect& screen) const;
    void turnPointer(SceneObject& arrow, Side side) const;

    std::string placedHint;
    Rect placedTarget;
    double placedAt = 0;
    bool settled = false;
    float speechUnits = 0;  // the speech's full height, in the overlay's units
};

}  // namespace Kestin::Orvale
