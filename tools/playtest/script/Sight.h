#pragma once

#include "platform/scene/SceneObject.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {
class Canvas;
class Label;
}  // namespace Platform

/// What a player would see. A path is the tail of a scene path, in whole names: "close" or "options_panel/close".
namespace Playtest::Sight {

/// Active, not faded or shrunk to nothing, and at least in part on the screen and inside its masks. It may be covered.
bool isShown(const Platform::SceneObject& object);

/// In the order of the hierarchy.
std::vector<Platform::SceneObject*> allShown();
std::vector<Platform::SceneObject*> shownAt(std::string_view path);

/// The same, but fails with the reason if there is none.
std::vector<Platform::SceneObject*> requireShownAt(std::string_view path);

/// Whether at some point of the object nothing is drawn over it that takes taps or shields them, such as a popup's
/// panel or the dimmer behind it: covered as a player sees it, for what takes no taps itself, such as a text.
bool isUncovered(const Platform::SceneObject& object);

/// The shown texts on and beneath the object, without their tags.
std::vector<std::string> textsOf(const Platform::SceneObject& object);

/// Fails unless a shown text on or beneath the shown objects at the path reads exactly so, less its tags, and says what
/// they read instead.
void requireTextAt(std::string_view path, const std::string& wanted);

/// The shown texts on and beneath the object that do not fit their boxes: ended in "…" or spilling out. "path \"text\""
/// each.
std::vector<std::string> cutTextsOf(const Platform::SceneObject& object);

/// The shown texts on and beneath the object that had to shrink below their size to fit their boxes:
/// "path \"text\" at SIZE of SIZE" each.
std::vector<std::string> shrunkTextsOf(const Platform::SceneObject& object);

/// The shown texts on and beneath the object that take more than one line: "path \"text\" on COUNT lines" each.
std::vector<std::string> wrappedTextsOf(const Platform::SceneObject& object);

/// Every shown text on the screen that a screenshot must not show: cut short as `cutTextsOf` finds, or drawn below
/// nine tenths of its own size, unless it lies on or beneath an object whose path `mayShrink` holds for.
/// "path \"text\" cut short" or "path \"text\" at SIZE of SIZE" each.
std::vector<std::string> misfitTexts(const std::function<bool(const Platform::SceneObject&)>& mayShrink);

/// Every fault of layering that a screenshot must not show, beneath popups too, but on or beneath an object that
/// `mayOverlap` holds for: two texts whose glyphs overlap or stand closer than 4 px on one line; a text that reaches
/// out of the picture that frames it further than an `Overhang` lets it, or off the screen; a text, ribbon or control
/// beneath something drawn over it; a text cut by a mask that scrolls nothing, with lines dropped, or with a word
/// broken; a ribbon's title that wraps though the ribbon could grow; a popup's window, its title ribbon or a close
/// button closer than 10 px to the screen's edge, or over or under the top bar. "path \"text\" FAULT" each.
std::vector<std::string> overlapFaults(const std::function<bool(const Platform::SceneObject&)>& mayOverlap);

/// Pixels by which a layout's rounding may put anything off where it was meant to be: what lies closer counts as
/// touching, and what reaches no further out counts as inside.
inline constexpr float layoutRounding = 0.5f;

/// The pieces of the game's kit that the checks of a shot know by name. The game's own commands give them; where one
/// is empty, nothing counts as that piece.
struct Pieces {
    std::string topBar;      // the path of the bar across the top of the screen that popups must keep off
    std::string window;      // the sprite of a popup's cream window
    std::string plaque;      // the sprite of a title ribbon, and the name of its node
    std::string ribbon;      // the name of the node that holds the plaque and gives it the room that it may grow to
    std::string closeGlyph;  // the sprite of the cross that makes a control a close button
};

/// Gives the pieces, and returns those given before, to be put back.
Pieces setPieces(Pieces pieces);

/// The shown texts that stand for a text key that was missing, as "ERR: KEY" does: "path \"text\"" each.
std::vector<std::string> missingTexts();

/// The name of the game's state, for `dump`. The game's own commands set it.
void setStateReader(std::function<std::string()> reader);

/// The state, the shown texts and the paths that can be tapped.
std::string describeScreen();

bool hasPath(const Platform::SceneObject& object, std::string_view path);

/// The object's text, if it has one that is enabled.
const Platform::Label* enabledLabelOf(const Platform::SceneObject& object);

/// The canvas that places the object's graphics among all others: the outermost, or the nearest that sorts itself.
const Platform::Canvas* sortingCanvasOf(const Platform::SceneObject& object);

}  // namespace Playtest::Sight
