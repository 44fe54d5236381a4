/*
 * Answers what a player could see on the screen at this moment: which objects show, what their
 * texts read and whether those texts fit. Searches walk the subtree of every scene root through
 * objectsWhere and filter by isShown, which hands over to a canvas test or a world test. The
 * checks of a text's fit take their labels from shownTextsOf and then measure each label's layout.
 * requireShownAt and requireTextAt build on the same searches and turn a miss into a ScriptFailure
 * with the reason. The state reader is the one thing kept between calls.
 */
#include "tools/playtest/script/Sight.h"

#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/Graphic.h"
#include "platform/canvas/graphics/RectMask.h"
#include "platform/canvas/input/HitTest.h"
#include "platform/device/Screen.h"
#include "platform/text/Label.h"
#include "tools/playtest/script/Playthrough.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <iterator>

namespace Playtest::Sight {
namespace {

using namespace Platform;

// A local static is built at the first call, so a reader can be set during static initialisation
// too. The reference lets setStateReader assign through it.
std::function<std::string()>& stateReader() {
    static std::function<std::string()> reader;
    return reader;
}

/// Unlike Rect::overlaps, this holds for a rectangle without area, as that of a mere container is.
bool touches(const Rect& area, const Rect& window) {
    // The test below relies on a negative width or height for rectangles that lie apart. In a
    // window from x 0 to 10, a point at x 5 gives width 0 and touches, while one at x 12 gives 10
    // - 12 = -2 and does not.
    Rect common = area.intersection(window);
    return area.isEmpty() ? common.width >= 0 && common.height >= 0 : !common.isEmpty();
}

bool isShownOnCanvas(const SceneObject& object, const Canvas& canvas) {
    const Camera* camera = canvas.camera();
    if ((!camera && !canvas.isOverlay()) || CanvasGroup::effectOn(&object).alpha <= 0)
        return false;
    const auto* graphic = object.getComponent<Graphic>();
    // A disabled graphic with children still counts, since it may serve as the container of things
    // that do draw.
    if (graphic && !graphic->enabled() && object.transform().childCount() == 0)
        return false;

    // The window has to be in the same space as the world bounds that it is compared with, so a
    // canvas with a camera takes the camera's area and an overlay its pixels.
    Rect window = camera ? camera->visibleArea() : canvas.pixelRect();
    bool isMaskable = true;
    // The walk starts at the object itself and goes on to the root even when masks no longer
    // apply, because a disabled canvas further up still hides everything beneath it.
    for (const SceneObject* above = &object; above; above = above->parentObject()) {
        if (const auto* mask = above->getComponent<RectMask>(); mask && mask->enabled() && isMaskable)
            window = window.intersection(mask->rectTransform().worldBounds());
        if (const auto* holder = above->getComponent<Canvas>()) {
            if (!holder->enabled())
                return false;
            // A canvas that sorts itself escapes the masks above it. Its own object's mask has
            // been read by now and still clips, so the mask has to be looked at before the canvas.
            isMaskable = isMaskable && !holder->overrideSorting();
        }
    }
    const RectTransform* rect = object.transform().asRect();
    return !rect || touches(rect->worldBounds(), window);
}

// An overlay renderer needs no camera. Any other must be on a layer that some camera sees and
// overlap that camera's area; without bounds, the layer alone decides.
bool isShownInWorld(const Renderer& renderer) {
    std::optional<Rect> bounds = renderer.worldBounds();
    auto sees = [&](const Camera* camera) {
        return camera->seesLayer(renderer.sceneObject().layer()) &&
               (!bounds || bounds->overlaps(camera->visibleArea()));
    };
    return renderer.enabled() && (renderer.isOverlay() || std::ranges::any_of(Camera::all(), sees));
}

// Keeps the order of the roots and of each subtree. The pointers are not owned, so use them before
// the scene destroys what they point to.
std::vector<SceneObject*> objectsWhere(bool includeInactive, const std::function<bool(const SceneObject&)>& suits) {
    std::vector<SceneObject*> found;
    for (const SceneObject* root : SceneObject::roots()) {
        for (SceneObject* object : root->subtree(includeInactive)) {
            if (suits(*object))
                found.push_back(object);
        }
    }
    return found;
}

/// The ellipsis is the one placement that stands for no character.
bool isCut(const Label& label) {
    constexpr float tolerance = layoutRounding;
    const TextLayout& layout = label.layout();
    const Vector2 box(label.textArea().width, label.textArea().height);
    // Laid out from the box's top left corner, y up. A box that is a point, as a world text's is by default, holds one
    // unwrapped line of any length, so nothing spills out of it.
    const bool isPoint = box.x <= 0 && box.y <= 0;
    // For a box of 100 by 20 the layout may reach from -0.5 to 100.5 across and from -20.5 to 0.5
    // up before it counts as spilling.
    const bool spills = !isPoint && (glm::any(glm::lessThan(layout.bounds.min(), Vector2(0, -box.y) - tolerance)) ||
                                     glm::any(glm::greaterThan(layout.bounds.max(), Vector2(box.x, 0) + tolerance)));
    return spills || std::ranges::any_of(layout.placements, [](const TextLayout::Placement& placement) {
               return placement.cluster.characterCount == 0 && placement.cluster.glyphCount > 0;
           });
}

/// The one walk that the checks of texts share: each shown text on and beneath the object, with where it stands.
std::vector<std::pair<const SceneObject*, const Label*>> shownTextsOf(const SceneObject& object) {
    std::vector<std::pair<const SceneObject*, const Label*>> shown;
    for (const SceneObject* part : object.subtree(false)) {
        // Each part is tested by itself, so a hidden part does not rule out a shown text beneath
        // it.
        if (const Label* label = enabledLabelOf(*part); label && isShown(*part))
            shown.emplace_back(part, label);
    }
    return shown;
}

/// Depth first, as a canvas draws: an object before its descendants, and those before its later siblings.
bool comesBefore(const Transform& first, const Transform& second) {
    // The path runs from the object up to its root, which is why the comparison below reads it
    // backwards.
    const auto rootward = [](const Transform& from) {
        std::vector<const Transform*> path;
        for (const Transform* at = &from; at; at = at->parent())
            path.push_back(at);
        return path;
    };
    const std::vector<const Transform*> a = rootward(first), b = rootward(second);
    auto fromA = a.rbegin(), fromB = b.rbegin();
    // Skips the shared ancestors. The first two that differ have the same parent, which is what
    // makes their sibling indexes comparable.
    for (; fromA != a.rend() && fromB != b.rend() && *fromA == *fromB; ++fromA, ++fromB) {
    }
    // An object compared with itself exhausts both paths and gives false.
    if (fromA == a.rend() || fromB == b.rend())
        return fromA == a.rend() && fromB != b.rend();  // an ancestor comes first
    if (fromA == a.rbegin())
        return false;  // two roots, which no one canvas draws
    return (*fromA)->siblingIndex() < (*fromB)->siblingIndex();
}

/// Whether what a tap there would hit is drawn over the object, which may take no hits itself. Off the canvases only
/// its own parts leave it uncovered.
bool isDrawnOver(const SceneObject& hit, const SceneObject& object) {
    if (hit.transform().isChildOf(object.transform()))
        return false;
    const Canvas* below = sortingCanvasOf(object);
    const Canvas* above = sortingCanvasOf(hit);
    if (!below)
        return true;
    if (!above)
        return !below->isOverlay();  // a collider in the world lies beneath every overlay
    // On one canvas the hierarchy alone sets the order of drawing; between two, their sorting
    // does.
    if (above == below)
        return comesBefore(object.transform(), hit.transform());
    return Renderer::isBehind(*below, *above);
}

}  // namespace

const Label* enabledLabelOf(const SceneObject& object) {
    const Label* label = object.getComponent<Label>();
    // The flag is read through Component; the cast to a reference throws std::bad_cast if the
    // label is not one.
    return label && dynamic_cast<const Component&>(*label).enabled() ? label : nullptr;
}

const Canvas* sortingCanvasOf(const SceneObject& object) {
    const Canvas* canvas = object.getComponentInParent<Canvas>(true);
    // Climbs from canvas to canvas until one sorts itself or none is left above. Each search
    // starts at the parent object, as one from the canvas's own object would find the same canvas
    // again and never end. The result is null for an object under no canvas.
    while (canvas && !canvas->overrideSorting()) {
        const SceneObject* parent = canvas->sceneObject().parentObject();
        const Canvas* outer = parent ? parent->getComponentInParent<Canvas>(true) : nullptr;
        if (!outer)
            break;
        canvas = outer;
    }
    return canvas;
}

bool isUncovered(const SceneObject& object) {
    // Five shares each way make 25 points, the middle first, so an object with a clear centre
    // needs a single hit test.
    constexpr std::array shares{0.5f, 0.3f, 0.7f, 0.1f, 0.9f};
    const Rect area = HitTest::screenAreaOf(object);
    const Rect screen = Rect::fromCorners(Vector2(0), Screen::size());
    for (const float y : shares) {
        for (const float x : shares) {
            // An area at (100, 200) of size (50, 20) is first probed at (125, 210).
            const Vector2 point = area.min() + area.size() * Vector2(x, y);
            // Points off the screen prove nothing, so an object wholly outside it ends up as
            // covered.
            if (!screen.contains(point))
                continue;
            if (const SceneObject* hit = HitTest::at(point).object; !hit || !isDrawnOver(*hit, object))
                return true;
        }
    }
    return false;
}

// The slash put before both sides keeps the match to whole names. For the path "close", an object
// named "lose" passes the first test, but "/panel/lose" does not end in "/close".
bool hasPath(const SceneObject& object, std::string_view path) {
    // Only the object's own name is looked at first, since `until` asks every object in every frame.
    return path.ends_with(object.name()) && ('/' + object.path()).ends_with(fmt::format("/{}", path));
}

bool isShown(const SceneObject& object) {
    if (!object.activeInHierarchy())
        return false;
    // Depth is left out, since a zero there does not flatten what is seen from the front.
    if (Vector3 scale = object.transform().worldScale(); scale.x == 0 || scale.y == 0)
        return false;
    if (const auto* canvas = object.getComponentInParent<Canvas>())
        return isShownOnCanvas(object, *canvas);
    const auto* renderer = object.getComponent<Renderer>();
    // Without a canvas or a renderer there is nothing to test, so an active plain node counts as
    // shown.
    return !renderer || isShownInWorld(*renderer);
}

std::vector<SceneObject*> allShown() {
    return objectsWhere(false, isShown);
}

std::vector<SceneObject*> shownAt(std::string_view path) {
    return objectsWhere(false, [&](const SceneObject& object) { return hasPath(object, path) && isShown(object); });
}

std::vector<SceneObject*> requireShownAt(std::string_view path) {
    if (std::vector<SceneObject*> shown = shownAt(path); !shown.empty())
        return shown;

    // Reached only on failure: a second search, now with inactive objects, finds out why nothing
    // was shown.
    auto existing = objectsWhere(true, [&](const SceneObject& object) { return hasPath(object, path); });
    if (existing.empty())
        throw ScriptFailure(fmt::format("no object's path ends in \"{}\"", path));
    // An active match is preferred for the message. Inactivity is blamed only if every match is
    // inactive, and then the first is named.
    auto active = std::ranges::find_if(existing, &SceneObject::activeInHierarchy);
    if (active == existing.end())
        throw ScriptFailure(fmt::format("{} is inactive", existing.front()->path()));
    throw ScriptFailure(fmt::format("{} is off the screen, masked or invisible", (*active)->path()));
}

std::vector<std::string> textsOf(const SceneObject& object) {
    std::vector<std::string> texts;
    for (const auto& [part, label] : shownTextsOf(object))
        texts.push_back(label->plainText());
    return texts;
}

void requireTextAt(std::string_view path, const std::string& wanted) {
    std::vector<std::string> found;
    // Pools the texts of all the matches, so one exact reading among them is enough. If nothing is
    // shown at the path, requireShownAt throws first.
    for (const SceneObject* object : requireShownAt(path))
        std::ranges::move(textsOf(*object), std::back_inserter(found));
    if (std::ranges::find(found, wanted) == found.end())
        throw ScriptFailure(found.empty()
                                ? fmt::format("it shows no text, not \"{}\"", wanted)
                                : fmt::format("it reads \"{}\", not \"{}\"", fmt::join(found, "\", \""), wanted));
}

std::vector<std::string> cutTextsOf(const SceneObject& object) {
    std::vector<std::string> cut;
    for (const auto& [part, label] : shownTextsOf(object)) {
        if (isCut(*label))
            cut.push_back(fmt::format("{} \"{}\"", part->path(), label->plainText()));
    }
    return cut;
}

std::vector<std::string> shrunkTextsOf(const SceneObject& object) {
    constexpr float tolerance = 0.25f;
    std::vector<std::string> shrunk;
    for (const auto& [part, label] : shownTextsOf(object)) {
        if (label->plainText().empty())
            continue;
        const TextFormat format = label->format();
        // With auto sizing the text's own size is the largest it may take, otherwise its fixed
        // size. At 40, a drawn size of 39.8 is within the tolerance and 39.5 is listed.
        const float full = format.autoSize ? format.fontSizeMax : format.fontSize;
        if (const float size = label->layout().fontSize; size < full - tolerance)
            shrunk.push_back(fmt::format("{} \"{}\" at {} of {}", part->path(), label->plainText(), size, full));
    }
    return shrunk;
}

std::vector<std::string> wrappedTextsOf(const SceneObject& object) {
    std::vector<std::string> wrapped;
    for (const auto& [part, label] : shownTextsOf(object)) {
        // Only the count matters, so line breaks written into the text are listed as well.
        if (const int lines = label->layout().lineCount; lines > 1)
            wrapped.push_back(fmt::format("{} \"{}\" on {} lines", part->path(), label->plainText(), lines));
    }
    return wrapped;
}

// The predicate is asked about every shown text that is neither empty nor cut, whatever its size,
// so it must not be an empty function: calling that throws std::bad_function_call.
std::vector<std::string> misfitTexts(const std::function<bool(const SceneObject&)>& mayShrink) {
    constexpr float least = 0.9f;  // of the text's own size; less is seen as a text squeezed into its box
    std::vector<std::string> found;
    for (const SceneObject* root : SceneObject::roots()) {
        for (const auto& [part, label] : shownTextsOf(*root)) {
            if (label->plainText().empty())
                continue;
            // Comes before the check of size, so a text is reported once at most and mayShrink
            // cannot excuse a cut one.
            if (isCut(*label)) {
                found.push_back(fmt::format("{} \"{}\" cut short", part->path(), label->plainText()));
                continue;
            }
            const TextFormat format = label->format();
            const float full = format.autoSize ? format.fontSizeMax : format.fontSize;
            const float size = label->layout().fontSize;
            bool allowed = false;
            // Asks about the text's own object first and then each ancestor, stopping at the first
            // that allows it.
            for (const Transform* at = &part->transform(); at && !allowed; at = at->parent())
                allowed = mayShrink(at->sceneObject());
            // A text of size 40 may go down to about 36: 37 passes, 35 is reported.
            if (size < full * least && !allowed)
                found.push_back(fmt::format("{} \"{}\" at {} of {}", part->path(), label->plainText(), size, full));
        }
    }
    return found;
}

std::vector<std::string> missingTexts() {
    std::vector<std::string> found;
    for (const SceneObject* object : allShown()) {
        const Label* label = enabledLabelOf(*object);
        if (!label)
            continue;
        const std::string text = label->plainText();
        // Only the start of the text counts, so one that mentions an error further on is not
        // listed.
        if (text.starts_with("ERR: ") || text.starts_with("ERROR: "))
            found.push_back(fmt::format("{} \"{}\"", object->path(), text));
    }
    return found;
}

// Replaces the earlier reader; an empty function drops the state line from describeScreen.
void setStateReader(std::function<std::string()> reader) {
    stateReader() = std::move(reader);
}

std::string describeScreen() {
    // The first call fetches the reader, the second runs it.
    std::string text = stateReader() ? fmt::format("state {}\n", stateReader()()) : "";
    for (const SceneObject* object : allShown()) {
        // Tests the raw text, so a label that holds nothing but tags still gets a line, with empty
        // quotes.
        if (const Label* label = enabledLabelOf(*object); label && !label->text().empty())
            text += fmt::format("text  {} \"{}\"\n", object->path(), label->plainText());
    }
    // These come from the hit test and are not filtered by isShown.
    for (const HitTest::Tappable& tappable : HitTest::tappables())
        text += fmt::format("tap   {}\n", tappable.object->path());
    return text;
}

}  // namespace Playtest::Sight
