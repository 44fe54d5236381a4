// The checks of what lies over what in a shot: texts that run into each other or reach out of their frames, what is
// drawn over what it should not be, and popups that crowd the screen's edges or the top bar.

#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/Graphic.h"
#include "platform/canvas/Selectable.h"
#include "platform/canvas/graphics/Image.h"
#include "platform/canvas/graphics/RawImage.h"
#include "platform/canvas/graphics/RectMask.h"
#include "platform/canvas/input/Handlers.h"
#include "platform/canvas/input/HitTest.h"
#include "platform/canvas/layout/Overhang.h"
#include "platform/canvas/scroll/ScrollView.h"
#include "platform/device/Screen.h"
#include "platform/render/Sprite.h"
#include "platform/text/Label.h"
#include "platform/text/fonts/GlyphPages.h"
#include "tools/playtest/script/Sight.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace Playtest::Sight {
namespace {

using namespace Platform;

/// A text, a control or a picture as a shot draws it, in screen pixels.
struct Drawn {
    const SceneObject* object = nullptr;
    const Label* label = nullptr;          // for a text
    std::vector<Rect> lines;               // a text's glyphs as drawn, one rectangle a line
    std::vector<Rect> seen;                // of those, what its masks and the screen let be seen
    Rect visible;                          // within its masks and the screen
    Rect clip;                             // within the masks that scroll nothing: what a text must not reach out of
    const SceneObject* clipper = nullptr;  // the innermost of those masks
    bool scrolls = false;                  // within a scroll view's viewport, which may hold it half out of sight
    Rect scrolled;                         // within the viewports alone: what is out of it is scrolled out of sight
    std::pair<int, int> order;  // of its canvas among all, then in the hierarchy: the later is drawn over the earlier
    bool isOverlay = false;
    bool isControl = false;
    bool hides = false;        // a picture or a text with enough ink to hide what it lies over
    bool takesHits = false;    // and keeps taps off what lies beneath it
    bool fillsScreen = false;  // as a popup's dimmer, or what takes a tap anywhere: nothing covers it
    bool shades = false;       // lets what lies beneath show through, dimmed; or hides the whole screen
    bool exempt = false;       // an `allow overlap` lets it be
    bool isHidden = false;     // wholly beneath pictures drawn over it: no one sees it, so nothing is wrong with it.
                               // `findClashes` finds it, and the checks after it leave such a thing be
};

Rect worldToScreen(const Canvas& canvas, const Rect& world) {
    const Camera* camera = canvas.camera();
    return camera ? world.transformed(camera->worldToScreen()) : world;
}

Rect toScreen(const SceneObject& object, const Canvas& canvas, const Rect& local) {
    return worldToScreen(canvas, local.transformed(object.transform().localToWorld()));
}

/// The rectangle grown by that much on every side.
Rect widened(const Rect& rect, float by) {
    return Rect::fromCorners(rect.min() - by, rect.max() + by);
}

Pieces& pieces() {
    static Pieces given;
    return given;
}

bool isScrollViewport(const SceneObject& masked) {
    const auto scrolls = [&](const SceneObject* holder) {
        const auto* view = holder ? holder->getComponent<ScrollView>() : nullptr;
        return view && &view->viewport().sceneObject() == &masked;
    };
    return scrolls(&masked) || scrolls(masked.parentObject());
}

/// The screen less every mask above the object, and less only the masks that scroll nothing, with the innermost such.
void findWindows(const SceneObject& object, const Canvas& canvas, Drawn& drawn) {
    const Rect screen = Rect::fromCorners(Vector2(0), Screen::size());
    drawn.visible = drawn.clip = drawn.scrolled = screen;
    bool isMaskable = true;
    for (const SceneObject* above = &object; above; above = above->parentObject()) {
        if (const auto* mask = above->getComponent<RectMask>(); mask && mask->enabled() && isMaskable) {
            const Rect window = worldToScreen(canvas, mask->rectTransform().worldBounds());
            drawn.visible = drawn.visible.intersection(window);
            if (isScrollViewport(*above)) {
                drawn.scrolls = true;
                drawn.scrolled = drawn.scrolled.intersection(window);
            } else {
                drawn.clip = drawn.clip.intersection(window);
                drawn.clipper = drawn.clipper ? drawn.clipper : above;
            }
        }
        if (const auto* holder = above->getComponent<Canvas>())
            isMaskable = isMaskable && !holder->overrideSorting();
    }
}

/// The glyphs as the text mesh places them, from their rasters, and the sprites among them.
std::vector<Rect> glyphLines(const SceneObject& object, const Canvas& canvas, const Label& label) {
    const TextLayout& layout = label.layout();
    const Rect area = label.textArea();
    const Vector2 topLeft(area.x, area.max().y);
    const float scale = std::max(toScreen(object, canvas, Rect{0, 0, 100, 100}).width / 100, 0.01f);
    const float em = layout.fontSize;
    std::vector<Rect> lines;
    std::optional<float> baseline;
    std::optional<Rect> line;
    const auto add = [&](const Rect& ink) { line = line ? line->united(ink) : ink; };
    for (const auto& [cluster, position] : layout.placements) {
        if (!baseline || std::abs(*baseline - position.y) > 0.01f) {
            if (line)
                lines.push_back(*line);
            line.reset();
            baseline = position.y;
        }
        if (cluster.glyphCount == 0 && cluster.characterCount > 0 && !cluster.isSpace) {
            add(Rect{position.x + ShapedText::spriteMargin * em, position.y + ShapedText::spriteBottom * em,
                     (cluster.advance - 2 * ShapedText::spriteMargin) * em, ShapedText::spriteHeight * em});
            continue;
        }
        if (cluster.isSpace)
            continue;
        for (int i = 0; i < cluster.glyphCount; ++i) {
            const ShapedText::Glyph& glyph = label.shaped().glyphs[cluster.firstGlyph + i];
            const Vector2 pen = position + glyph.offset * em;
            const auto& image = GlyphPages::instance().find(*glyph.face, glyph.index, {em * scale, 0, 0});
            if (!image.page)
                continue;
            // The region has a clear pixel all round.
            const Vector2 size(image.region.width - 2, image.region.height - 2);
            const Vector2 corner(image.left + 1, image.top - 1 - size.y);
            add(Rect{pen.x + corner.x / scale, pen.y + corner.y / scale, size.x / scale, size.y / scale});
        }
    }
    if (line)
        lines.push_back(*line);
    for (Rect& each : lines)
        each = toScreen(object, canvas, Rect{topLeft.x + each.x, topLeft.y + each.y, each.width, each.height});
    return lines;
}

std::string describe(const Drawn& drawn) {
    return drawn.label ? fmt::format("{} \"{}\"", drawn.object->path(), drawn.label->plainText())
                       : drawn.object->path();
}

bool isControl(const SceneObject& object) {
    auto* self = const_cast<SceneObject*>(&object);
    return object.getComponent<Selectable>() && (Handlers::nearest<IPointerClickHandler>(self) == self ||
                                                 Handlers::nearest<IPointerDownHandler>(self) == self);
}

/// Every shown text, control and picture on the canvases, in the order in which they are drawn.
std::vector<Drawn> drawnThings(const std::function<bool(const SceneObject&)>& mayOverlap) {
    constexpr float leastInk = 0.05f;  // of opacity: less is no more than a haze
    constexpr float opaque = 0.9f;     // less lets what lies beneath show through, as a dimmer does
    const Rect screen = Rect::fromCorners(Vector2(0), Screen::size());
    std::vector<Drawn> found;
    std::vector<const Canvas*> canvases;
    int index = 0;
    for (const SceneObject* root : SceneObject::roots()) {
        for (const SceneObject* object : root->subtree(false)) {
            ++index;
            const auto* canvas = object->getComponentInParent<Canvas>();
            const auto* graphic = object->getComponent<Graphic>();
            if (!canvas || !graphic || !graphic->enabled() || !isShown(*object))
                continue;
            Drawn drawn{object};
            drawn.label = enabledLabelOf(*object);
            if (drawn.label && drawn.label->plainText().empty())
                drawn.label = nullptr;
            drawn.isControl = isControl(*object);
            const bool isPicture =
                !drawn.label && (dynamic_cast<const Image*>(graphic) || dynamic_cast<const RawImage*>(graphic));
            const float alpha = CanvasGroup::effectOn(object).alpha * graphic->color().a * graphic->tint().a;
            if (drawn.label && alpha < leastInk)
                continue;  // a text faded out, or yet to fade in
            drawn.hides = (isPicture || drawn.label) && alpha >= leastInk;
            drawn.shades = isPicture && alpha >= leastInk && alpha < opaque;
            drawn.takesHits = graphic->raycastTarget() && CanvasGroup::effectOn(object).blocksRaycasts;
            if (!drawn.hides && !drawn.isControl && !drawn.takesHits)
                continue;
            findWindows(*object, *canvas, drawn);
            const Rect area = HitTest::screenAreaOf(*object);
            drawn.visible = drawn.visible.intersection(area);
            if (drawn.visible.isEmpty())
                continue;
            drawn.lines = drawn.label ? glyphLines(*object, *canvas, *drawn.label) : std::vector<Rect>{area};
            for (const Rect& line : drawn.lines)
                if (const Rect part = line.intersection(drawn.visible); !part.isEmpty())
                    drawn.seen.push_back(part);
            drawn.isOverlay = canvas->isOverlay() && !canvas->camera();
            drawn.fillsScreen = drawn.visible.width >= screen.width - 1 && drawn.visible.height >= screen.height - 1;
            drawn.shades = drawn.shades || (drawn.fillsScreen && drawn.hides);
            for (const Transform* at = &object->transform(); at && !drawn.exempt; at = at->parent())
                drawn.exempt = mayOverlap(at->sceneObject());
            const Canvas* sorting = sortingCanvasOf(*object);
            if (std::ranges::find(canvases, sorting) == canvases.end())
                canvases.push_back(sorting);
            drawn.order = {0, index};
            found.push_back(std::move(drawn));
        }
    }
    std::ranges::stable_sort(canvases, [](const Canvas* a, const Canvas* b) { return Renderer::isBehind(*a, *b); });
    for (Drawn& drawn : found) {
        const Canvas* sorting = sortingCanvasOf(*drawn.object);
        drawn.order.first = static_cast<int>(std::ranges::find(canvases, sorting) - canvases.begin());
    }
    std::ranges::stable_sort(found, {}, &Drawn::order);
    return found;
}

constexpr float leastBetweenTexts = 4;  // pixels between two texts on one line

/// Where two texts run into each other: their glyphs overlap, or they stand on one line closer than
/// `leastBetweenTexts`.
std::optional<Rect> clashOf(const Drawn& lower, const Drawn& upper) {
    constexpr float least = leastBetweenTexts;
    constexpr float tolerance = layoutRounding;  // of glyphs that merely touch
    for (const Rect& a : lower.seen) {
        for (const Rect& b : upper.seen) {
            const Rect common = a.intersection(b);
            if (common.width > tolerance && common.height > tolerance)
                return common;
            const float sharedHeight = std::min(a.max().y, b.max().y) - std::max(a.y, b.y);
            const float across = std::max(a.x, b.x) - std::min(a.max().x, b.max().x);
            if (sharedHeight > std::min(a.height, b.height) / 2 && across < least)
                return Rect::fromCorners(Vector2(std::min(a.max().x, b.max().x), std::max(a.y, b.y)),
                                         Vector2(std::max(a.x, b.x), std::min(a.max().y, b.max().y)));
        }
    }
    return std::nullopt;
}

const SceneObject* rootOf(const SceneObject& object) {
    const SceneObject* root = &object;
    while (const SceneObject* parent = root->parentObject())
        root = parent;
    return root;
}

bool isPartOf(const Drawn& part, const Drawn& whole) {
    return part.object->transform().isChildOf(whole.object->transform());
}

bool isRibbon(const Drawn& drawn) {
    return !pieces().plaque.empty() && drawn.object->name() == pieces().plaque;
}

/// Whether the thing drawn between two others hides the point: a picture by its area, a text only by its glyphs.
bool hidesPoint(const Drawn& between, Vector2 point) {
    if (!between.label)
        return between.visible.contains(point);
    return std::ranges::any_of(between.seen, [&](const Rect& line) { return line.contains(point); });
}

/// Whether a shade lets the eye through to the lower thing as a dimmer does: over the whole screen, or over the whole
/// of what it shades. A shadow or a glow under part of it dims nothing.
bool dims(const Drawn& shade, const Drawn& lower) {
    const auto holds = [&](const Rect& area) { return shade.visible.intersection(area) == area; };
    return shade.shades && !isPartOf(shade, lower) &&
           (shade.fillsScreen || std::ranges::all_of(lower.label ? lower.seen : std::vector{lower.visible}, holds));
}

/// The texts that stand too close, and what is drawn over a text, ribbon or control that is not part of it. What lies
/// beneath a shade is checked against what lies beneath it too, but not against what is drawn above it.
void findClashes(std::vector<Drawn>& drawn, std::vector<std::string>& found) {
    constexpr float tolerance = 1;  // pixels of overlap that count for nothing, as an outline's
    for (std::size_t low = 0; low < drawn.size(); ++low) {
        const Drawn& lower = drawn[low];
        const bool ribbon = isRibbon(lower);
        const bool mayBeCovered =
            lower.isOverlay && !lower.fillsScreen && (lower.label || (lower.hides && (lower.isControl || ribbon)));
        std::vector<const Drawn*> covers;
        for (std::size_t high = low + 1; high < drawn.size(); ++high) {
            const Drawn& upper = drawn[high];
            if (upper.fillsScreen && upper.shades && !isPartOf(upper, lower))
                break;
            if (lower.exempt || upper.exempt)
                continue;
            // Two texts on one line may stand too close without their boxes meeting.
            if (lower.label && upper.label && !isPartOf(upper, lower) && !isPartOf(lower, upper) &&
                upper.visible.overlaps(widened(lower.visible, leastBetweenTexts))) {
                if (const std::optional<Rect> clash = clashOf(lower, upper)) {
                    const Vector2 middle = clash->center();
                    const bool isHidden =
                        std::any_of(drawn.begin() + low + 1, drawn.begin() + high, [&](const Drawn& between) {
                            return between.hides && !isPartOf(between, lower) && hidesPoint(between, middle);
                        });
                    if (!isHidden)
                        found.push_back(fmt::format("{} runs into {}", describe(lower), describe(upper)));
                }
            }
            if (!upper.visible.overlaps(lower.visible) || !mayBeCovered || isPartOf(upper, lower) || !upper.isOverlay ||
                !upper.hides || upper.shades || upper.label || rootOf(*upper.object) != rootOf(*lower.object))
                continue;  // a text over a text runs into it, or lies on its own image or button; what flies over
                           // the screen from a root of its own, as coins on their way to the purse, is soon gone
            const Rect& cover = upper.visible;
            const auto reaches = [&](const Rect& area) {
                const Rect common = area.intersection(cover);
                return common.width > tolerance && common.height > tolerance;
            };
            const bool isShaded = std::any_of(drawn.begin() + low + 1, drawn.begin() + high,
                                              [&](const Drawn& between) { return dims(between, lower); });
            if (isShaded)
                continue;  // beneath a hint's dimmer, say, which what is drawn over it stands out from
            // A badge may sit on a control's corner; what takes no taps leaves it to be pressed. A text or a ribbon is
            // covered by any picture drawn over it.
            const Rect common = lower.visible.intersection(cover);
            if (lower.label || ribbon
                    ? std::ranges::any_of(lower.seen, reaches)
                    : upper.takesHits && reaches(lower.visible) &&
                          (common.width >= lower.visible.width / 3 && common.height >= lower.visible.height / 3))
                covers.push_back(&upper);
        }
        // What is hidden whole, as a world beyond the player's reach beneath its fog, is not seen at all.
        const auto isHiddenAt = [&](Vector2 point) {
            return std::ranges::any_of(covers, [&](const Drawn* cover) { return cover->visible.contains(point); });
        };
        const auto isHiddenWhole = [&](const Rect& area) {
            constexpr std::array shares{0.02f, 0.25f, 0.5f, 0.75f, 0.98f};
            for (const float y : shares)
                for (const float x : shares)
                    if (!isHiddenAt(area.min() + area.size() * Vector2(x, y)))
                        return false;
            return true;
        };
        if (covers.empty())
            continue;
        if (std::ranges::all_of(lower.label ? lower.seen : std::vector{lower.visible}, isHiddenWhole))
            drawn[low].isHidden = true;
        else
            found.push_back(fmt::format("{} lies under {}", describe(lower), covers.front()->object->path()));
    }
}

/// The nearest picture with a border, such as a card, tile, button, pill or panel, that holds the middle of the text's
/// box.
const SceneObject* frameOf(const SceneObject& text) {
    const Vector2 middle = HitTest::screenAreaOf(text).center();
    for (const SceneObject* above = text.parentObject(); above; above = above->parentObject()) {
        const auto* image = above->getComponent<Image>();
        if (image && image->enabled() && image->shownSprite() && image->shownSprite()->hasBorder() &&
            HitTest::screenAreaOf(*above).contains(middle))
            return above;
    }
    return nullptr;
}

/// Where the text's glyphs may reach within its frame: 2 px inside its rim, but as far beyond an edge as an `Overhang`
/// on the text or between it and the frame lets it hang, in canvas units.
Rect roomIn(const SceneObject& frame, const SceneObject& text) {
    constexpr float rim = 2;  // pixels of a frame's edge that its outline takes
    const Rect bounds = HitTest::screenAreaOf(frame);
    Rect room = Rect::fromCorners(bounds.min() + rim, bounds.max() - rim);
    for (const SceneObject* at = &text; at && at != &frame; at = at->parentObject()) {
        const auto* overhang = at->getComponent<Overhang>();
        if (!overhang || !overhang->enabled())
            continue;
        const auto* canvas = at->getComponentInParent<Canvas>();
        const float scale = canvas ? toScreen(*at, *canvas, Rect{0, 0, 100, 100}).width / 100 : 1;
        const auto reach = [&](float edge, float limit, float units, float outward) {
            return units > 0 ? limit + outward * units * scale : edge;
        };
        room = Rect::fromCorners(
            Vector2(reach(room.x, bounds.x, overhang->left(), -1), reach(room.y, bounds.y, overhang->bottom(), -1)),
            Vector2(reach(room.max().x, bounds.max().x, overhang->right(), 1),
                    reach(room.max().y, bounds.max().y, overhang->top(), 1)));
    }
    return room;
}

bool reachesOut(const std::vector<Rect>& lines, const Rect& bounds) {
    constexpr float tolerance = layoutRounding;
    return std::ranges::any_of(lines, [&](const Rect& line) {
        return line.x < bounds.x - tolerance || line.y < bounds.y - tolerance ||
               line.max().x > bounds.max().x + tolerance || line.max().y > bounds.max().y + tolerance;
    });
}

/// Characters that a layout cut off without "…", as the lines that a box too low for them drops.
bool losesCharacters(const Label& label) {
    const TextLayout& layout = label.layout();
    int placed = 0;
    for (const TextLayout::Placement& placement : layout.placements) {
        if (placement.cluster.characterCount == 0 && placement.cluster.glyphCount > 0)
            return false;  // the ellipsis, which says so
        placed = std::max(placed, placement.cluster.firstCharacter + placement.cluster.characterCount);
    }
    const std::u32string& characters = label.shaped().styled.characters;
    return std::any_of(characters.begin() + std::min<std::size_t>(placed, characters.size()), characters.end(),
                       [](char32_t c) { return c != U' ' && c != U'\n' && c != U'\t'; });
}

/// A line that begins where no line may, inside a word, as a box too narrow for the word makes it.
bool breaksWord(const Label& label) {
    const TextLayout& layout = label.layout();
    const std::u32string& characters = label.shaped().styled.characters;
    const auto startsBadly = [&](const ShapedText::Cluster* start) {
        const int first = start ? start->firstCharacter : 0;
        return first > 0 && !start->mayStartLine && characters[first - 1] != U'\n';
    };
    std::optional<float> baseline;
    const ShapedText::Cluster* start = nullptr;  // of the line, in the order of reading
    for (const TextLayout::Placement& placement : layout.placements) {
        if (baseline && std::abs(*baseline - placement.position.y) > 0.01f) {
            if (startsBadly(start))
                return true;
            start = nullptr;
        }
        baseline = placement.position.y;
        if (placement.cluster.characterCount > 0 &&
            (!start || placement.cluster.firstCharacter < start->firstCharacter))
            start = &placement.cluster;
    }
    return startsBadly(start);
}

/// Whether a ribbon's title takes lines that the ribbon could do without by growing to the room that it has.
bool wrapsOnRibbon(const SceneObject& object, const Label& label) {
    const SceneObject* plaque = object.parentObject();
    const SceneObject* ribbon = plaque ? plaque->parentObject() : nullptr;
    if (!ribbon || pieces().plaque.empty() || plaque->name() != pieces().plaque || ribbon->name() != pieces().ribbon ||
        label.layout().lineCount < 2)
        return false;
    const RectTransform* plaqueRect = plaque->transform().asRect();
    const RectTransform* ribbonRect = ribbon->transform().asRect();
    const RectTransform* ownRect = object.transform().asRect();
    if (!plaqueRect || !ribbonRect || !ownRect)
        return false;
    constexpr float tolerance = layoutRounding;
    const float besideTitle = plaqueRect->rect().width - ownRect->rect().width;
    return label.preferredWidth() + besideTitle <= ribbonRect->rect().width + tolerance;
}

void findMisplacedTexts(const std::vector<Drawn>& drawn, std::vector<std::string>& found) {
    const Rect screen = Rect::fromCorners(Vector2(0), Screen::size());
    for (const Drawn& text : drawn) {
        if (!text.label || text.exempt || text.isHidden)
            continue;
        const std::string name = describe(text);
        // What a scroll view holds out of its viewport is out of sight, and out of the way.
        std::vector<Rect> inView;
        for (const Rect& line : text.lines)
            if (const Rect part = line.intersection(text.scrolled); !part.isEmpty())
                inView.push_back(part);
        if (const SceneObject* frame = frameOf(*text.object); frame && isShown(*frame)) {
            if (reachesOut(inView, roomIn(*frame, *text.object)))
                found.push_back(fmt::format("{} reaches out of {}", name, frame->path()));
        }
        if (text.isOverlay && !text.scrolls && reachesOut(text.lines, screen))
            found.push_back(fmt::format("{} reaches off the screen", name));
        if (text.clipper && reachesOut(inView, text.clip))
            found.push_back(fmt::format("{} is cut by the mask of {}", name, text.clipper->path()));
        if (losesCharacters(*text.label))
            found.push_back(fmt::format("{} drops its last lines", name));
        if (breaksWord(*text.label))
            found.push_back(fmt::format("{} breaks a word", name));
        if (wrapsOnRibbon(*text.object, *text.label))
            found.push_back(fmt::format("{} wraps though its ribbon could grow", name));
    }
}

/// The name of the picture that the object shows, empty if it shows none.
std::string_view spriteOf(const SceneObject& object) {
    const auto* image = object.getComponent<Image>();
    const Sprite* sprite = image && image->enabled() ? image->shownSprite() : nullptr;
    return sprite ? std::string_view(sprite->name()) : std::string_view();
}

bool isCloseButton(const Drawn& drawn) {
    return drawn.isControl && std::ranges::any_of(drawn.object->transform().children(), [](const Transform* child) {
               return child->sceneObject().activeInHierarchy() && !pieces().closeGlyph.empty() &&
                      spriteOf(child->sceneObject()) == pieces().closeGlyph;
           });
}

/// A popup's window, the cream panel that a popup, a result card or a board of found things is drawn on; its title
/// ribbon; and a close button. What fills the screen, and what scrolls in a list, is no popup.
bool isPopupPiece(const Drawn& drawn) {
    if (!drawn.isOverlay || drawn.fillsScreen || drawn.scrolls || drawn.exempt || drawn.isHidden || drawn.label)
        return false;
    const std::string_view sprite = spriteOf(*drawn.object);
    const auto is = [&](const std::string& piece) { return !piece.empty() && sprite == piece; };
    return (drawn.hides && (is(pieces().window) || is(pieces().plaque))) || isCloseButton(drawn);
}

/// A popup keeps clear of the screen's edges, where a thumb that holds the phone would cover it and a rounded corner
/// cut it, and off the top bar, whose purses it must not hide and which must not hide it, whichever is drawn over the
/// other. A close button on a bar across the whole screen, as a screen's header is, belongs to the bar.
void findCrowdedEdges(const std::vector<Drawn>& drawn, std::vector<std::string>& found) {
    constexpr float least = 10;  // pixels between a popup and the screen's edge
    constexpr float tolerance = layoutRounding;
    const Vector2 screen = Screen::size();
    const auto isBar = [&](const Drawn& across) {
        return across.isOverlay && across.hides && across.visible.width >= screen.x - 1 && !across.fillsScreen;
    };
    const auto topBar = std::ranges::find_if(drawn, [](const Drawn& each) {
        return !pieces().topBar.empty() && each.isOverlay && hasPath(*each.object, pieces().topBar);
    });
    for (auto piece = drawn.begin(); piece != drawn.end(); ++piece) {
        if (!isPopupPiece(*piece))
            continue;
        if (isCloseButton(*piece) && std::any_of(drawn.begin(), piece, [&](const Drawn& beneath) {
                return isBar(beneath) && isPartOf(*piece, beneath);
            }))
            continue;
        const Rect& area = piece->visible;
        const float gap = std::min({area.x, area.y, screen.x - area.max().x, screen.y - area.max().y});
        if (gap < least - tolerance)
            found.push_back(fmt::format("{} stands {:.0f} px from the screen's edge", piece->object->path(), gap));
        if (topBar != drawn.end() && !isPartOf(*piece, *topBar)) {
            const Rect common = area.intersection(topBar->visible);
            if (common.width > tolerance && common.height > tolerance)
                found.push_back(
                    fmt::format("{} lies {} the top bar", piece->object->path(), topBar < piece ? "over" : "under"));
        }
    }
}

}  // namespace

Pieces setPieces(Pieces given) {
    return std::exchange(pieces(), std::move(given));
}

std::vector<std::string> overlapFaults(const std::function<bool(const SceneObject&)>& mayOverlap) {
    std::vector<Drawn> drawn = drawnThings(mayOverlap);
    std::vector<std::string> found;
    findClashes(drawn, found);  // first: it marks what is hidden whole, which the two after it leave be
    findMisplacedTexts(drawn, found);
    findCrowdedEdges(drawn, found);
    return found;
}

}  // namespace Playtest::Sight
